#include "app/tests/idle_program.h"

#include "testing/driver.h"
#include "testing/user_input.h"

#include <vector>

using testkit::Eventually;

IdleProgram::~IdleProgram() { End(); }

void IdleProgram::End() {
  if (!process_.hProcess) return;
  if (Running()) TerminateProcess(process_.hProcess, 1);
  WaitForSingleObject(process_.hProcess, 5000);
  CloseHandle(process_.hProcess);
  CloseHandle(process_.hThread);
  process_ = {};
}

bool IdleProgram::Start() {
  std::wstring commandLine = L"\"" + testkit::ProgramBeside(L"ravot-idle.exe") + L"\"";
  STARTUPINFOW si{};
  si.cb = sizeof si;
  return CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &process_);
}

bool IdleProgram::Launch() {
  if (!Start()) return false;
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

HWND IdleProgram::TopWindowOf(DWORD processId, const wchar_t* className, const wchar_t* caption) {
  for (HWND w = FindWindowExW(nullptr, nullptr, className, caption); w;
       w = FindWindowExW(nullptr, w, className, caption)) {
    DWORD pid = 0;
    GetWindowThreadProcessId(w, &pid);
    if (pid == processId) return w;
  }
  return nullptr;
}

HWND IdleProgram::FocusOf(HWND window) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) ? info.hwndFocus : nullptr;
}

void IdleProgram::Click(HWND form, const wchar_t* button) { testkit::ClickWindowCentre(Button(form, button)); }

bool IdleProgram::TypeInto(HWND edit, const std::wstring& text) {
  testkit::ClickWindowCentre(edit);
  testkit::TypeText(text);
  return Eventually([&] { return TextIn(edit).size() >= text.size(); }, 5);
}

bool IdleProgram::Choose(MenuEntry entry, int subEntry) {
  const DWORD thread = GetWindowThreadProcessId(Idle(), nullptr);
  // The menu opens from the keyboard (Alt+O, at the opt button) with the
  // pointer in the screen's far corner, away from it. A menu that opens under
  // the pointer may get a move from the window system some while after it
  // shows, and a move over the menu sets or clears its selection: coming
  // between two of the keys below (testkit::PressKeys), it would make the walk
  // end on a wrong entry or on none. Away from the menu, moves do nothing to it.
  testkit::MoveMouseTo({GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1});
  SetForegroundWindow(Idle());
  testkit::PressKeyWith(VK_MENU, 'O');
  // The menu takes keys once the program's thread runs its menu loop; its
  // window shows a moment before that.
  if (!Eventually([thread] {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        return GetGUIThreadInfo(thread, &info) && (info.flags & GUI_INMENUMODE) && info.hwndMenuOwner;
      }))
    return false;
  std::vector<WORD> keys(static_cast<size_t>(entry) + 1, VK_DOWN);
  if (subEntry >= 0) {
    keys.push_back(VK_RIGHT);  // opens the submenu on its first entry
    keys.insert(keys.end(), static_cast<size_t>(subEntry), VK_DOWN);
  }
  keys.push_back(VK_RETURN);
  testkit::PressKeys(keys);
  return true;
}
