#include "app/one_program.h"

#include "core/wait.h"

namespace ravot::app {

namespace {

// Named in the session's own namespace: another person's session on the same
// machine runs a program of its own.
constexpr wchar_t kPlaceName[] = L"Local\\ravot idle, one program";

// The running program may have taken the place an instant before its first
// window exists.
constexpr double kFirstWindowSeconds = 5.0;

// A window of the program that runs in another process; 0 when there is none.
HWND RunningProgramsWindow() {
  for (HWND w = FindWindowExW(nullptr, nullptr, L"RavotForm", nullptr); w;
       w = FindWindowExW(nullptr, w, L"RavotForm", nullptr)) {
    DWORD process = 0;
    GetWindowThreadProcessId(w, &process);
    if (process != GetCurrentProcessId()) return w;
  }
  return nullptr;
}

}  // namespace

UINT ComeForwardMessage() {
  static const UINT message = RegisterWindowMessageW(L"ravot idle: come forward");
  return message;
}

bool TakeTheProgramsPlace() {
  // The handle is kept for the program's life; the system lets go of the
  // place when the program ends, however it ends.
  HANDLE place = CreateMutexW(nullptr, FALSE, kPlaceName);
  const DWORD error = GetLastError();
  if (place && error != ERROR_ALREADY_EXISTS) return true;
  // A place that exists but cannot be opened is another program's too.
  if (!place && error != ERROR_ACCESS_DENIED) return true;

  HWND running = nullptr;
  WaitFor([&running] { return (running = RunningProgramsWindow()) != nullptr; }, kFirstWindowSeconds);
  if (running) {
    DWORD process = 0;
    GetWindowThreadProcessId(running, &process);
    // The person started this one: the running program may take the front.
    AllowSetForegroundWindow(process);
    PostMessageW(running, ComeForwardMessage(), 0, 0);
  }
  return false;
}

}  // namespace ravot::app
