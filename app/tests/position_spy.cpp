// A hook library for the tests: loaded into the program under test by a
// WH_CALLWNDPROCRET hook, it reports to the test's window of class
// "RavotWindowSpy" every move of the program's windows (WM_APP: wParam the
// window, lParam x and y) and every change of a window's enabled state
// (WM_APP + 1: wParam the window, lParam 1 enabled or 0 disabled), so that a fast
// slide or the order of two buttons' changes can be followed from outside.
#include <windows.h>

namespace {

void Report(UINT what, HWND window, LPARAM value) {
  if (HWND test = FindWindowW(L"RavotWindowSpy", nullptr))
    PostMessageW(test, what, reinterpret_cast<WPARAM>(window), value);
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK WatchWindows(int code, WPARAM wp, LPARAM lp) {
  if (code == HC_ACTION) {
    const auto* call = reinterpret_cast<const CWPRETSTRUCT*>(lp);
    if (call->message == WM_WINDOWPOSCHANGED) {
      const auto* pos = reinterpret_cast<const WINDOWPOS*>(call->lParam);
      if (!(pos->flags & SWP_NOMOVE)) Report(WM_APP, call->hwnd, MAKELPARAM(pos->x, pos->y));
    } else if (call->message == WM_ENABLE) {
      Report(WM_APP + 1, call->hwnd, call->wParam ? 1 : 0);
    }
  }
  return CallNextHookEx(nullptr, code, wp, lp);
}
