#include "app/tests/app_harness.h"

#include <gtest/gtest.h>

using standin::Eventually;

void App::SetUp() {
  WithStandin::SetUp();
  client.OpenRoom("Lobby");
  Launch();
}

void App::TearDown() {
  if (!process_.hProcess) return;
  if (Running()) TerminateProcess(process_.hProcess, 1);
  WaitForSingleObject(process_.hProcess, 5000);
  CloseHandle(process_.hProcess);
  CloseHandle(process_.hThread);
  process_ = {};
}

void App::Launch() {
  std::wstring commandLine = L"\"" + standin::ProgramBeside(L"ravot-idle.exe") + L"\"";
  STARTUPINFOW si{};
  si.cb = sizeof si;
  ASSERT_TRUE(CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &process_));
  ASSERT_TRUE(Eventually([&] { return Splash() && IsWindowVisible(Splash()); }));
  WaitForInputIdle(process_.hProcess, 5000);
}

bool App::Running() const { return WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT; }

DWORD App::ExitCode() const {
  DWORD code = 0;
  GetExitCodeProcess(process_.hProcess, &code);
  return code;
}

void App::ToIdleWindow() {
  standin::ClickWindowCentre(Splash());
  ASSERT_TRUE(Eventually([&] { return Idle() && IsWindowVisible(Idle()); }));
  ASSERT_EQ(SaidWhen(1), std::vector<std::string>{expected::kLoad});
}

std::wstring App::TextIn(HWND edit) {
  wchar_t text[512] = {};
  SendMessageW(edit, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text));
  return text;
}

void App::TypeInto(HWND edit, const std::wstring& text) {
  standin::ClickWindowCentre(edit);
  standin::TypeText(text);
  ASSERT_TRUE(Eventually([&] { return TextIn(edit).size() >= text.size(); }, 5));
}

void App::Choose(MenuEntry entry, int subEntry) {
  Click(Idle(), L"&opt");
  ASSERT_TRUE(Eventually([] {
    HWND menu = FindWindowW(L"#32768", nullptr);
    return menu && IsWindowVisible(menu);
  }));
  for (int i = 0; i <= static_cast<int>(entry); ++i) standin::PressKey(VK_DOWN);
  if (subEntry >= 0) {
    standin::PressKey(VK_RIGHT);  // opens the submenu on its first entry
    for (int i = 0; i < subEntry; ++i) standin::PressKey(VK_DOWN);
  }
  standin::PressKey(VK_RETURN);
}

std::vector<std::string> App::SaidWhen(size_t n, double seconds) {
  Eventually([&] { return Said().size() >= n; }, seconds);
  return Said();
}

std::vector<double> App::EnterTimes() {
  std::vector<double> times;
  for (const auto& r : client.Record("room:Lobby/input", {WM_CHAR}))
    if (r.wParam == 13) times.push_back(r.time);
  return times;
}
