#include "app/tests/idle_program.h"

#include "testing/driver.h"
#include "testing/user_input.h"

using testkit::Eventually;

IdleProgram::~IdleProgram() {
  if (!process_.hProcess) return;
  if (Running()) TerminateProcess(process_.hProcess, 1);
  WaitForSingleObject(process_.hProcess, 5000);
  CloseHandle(process_.hProcess);
  CloseHandle(process_.hThread);
}

bool IdleProgram::Launch() {
  std::wstring commandLine = L"\"" + testkit::ProgramBeside(L"ravot-idle.exe") + L"\"";
  STARTUPINFOW si{};
  si.cb = sizeof si;
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &process_))
    return false;
  const bool shown = Eventually([] { return Splash() && IsWindowVisible(Splash()); });
  WaitForInputIdle(process_.hProcess, 5000);
  return shown;
}

bool IdleProgram::ClickSplash() {
  testkit::ClickWindowCentre(Splash());
  return Eventually([] { return Idle() && IsWindowVisible(Idle()); });
}

bool IdleProgram::Running() const { return WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT; }

bool IdleProgram::WaitForExit(DWORD ms) const { return WaitForSingleObject(process_.hProcess, ms) == WAIT_OBJECT_0; }

DWORD IdleProgram::ExitCode() const {
  DWORD code = 0;
  GetExitCodeProcess(process_.hProcess, &code);
  return code;
}

void IdleProgram::Click(HWND form, const wchar_t* button) { testkit::ClickWindowCentre(Button(form, button)); }

bool IdleProgram::TypeInto(HWND edit, const std::wstring& text) {
  testkit::ClickWindowCentre(edit);
  testkit::TypeText(text);
  return Eventually([&] { return TextIn(edit).size() >= text.size(); }, 5);
}

bool IdleProgram::Choose(MenuEntry entry, int subEntry) {
  Click(Idle(), L"&opt");
  if (!Eventually([] {
        HWND menu = FindWindowW(L"#32768", nullptr);
        return menu && IsWindowVisible(menu);
      }))
    return false;
  for (int i = 0; i <= static_cast<int>(entry); ++i) testkit::PressKey(VK_DOWN);
  if (subEntry >= 0) {
    testkit::PressKey(VK_RIGHT);  // opens the submenu on its first entry
    for (int i = 0; i < subEntry; ++i) testkit::PressKey(VK_DOWN);
  }
  testkit::PressKey(VK_RETURN);
  return true;
}
