// A hook library for the tests: loaded into the program under test by a
// WH_CALLWNDPROCRET hook, it reports every move of the program's windows to the
// test's window of class "RavotPositionSpy" (wParam the window, lParam x and y),
// so that a fast slide can be followed step by step from outside.
#include <windows.h>

extern "C" __declspec(dllexport) LRESULT CALLBACK WatchMoves(int code, WPARAM wp, LPARAM lp) {
  if (code == HC_ACTION) {
    const auto* call = reinterpret_cast<const CWPRETSTRUCT*>(lp);
    if (call->message == WM_WINDOWPOSCHANGED) {
      const auto* pos = reinterpret_cast<const WINDOWPOS*>(call->lParam);
      if (!(pos->flags & SWP_NOMOVE))
        if (HWND test = FindWindowW(L"RavotPositionSpy", nullptr))
          PostMessageW(test, WM_APP, reinterpret_cast<WPARAM>(call->hwnd), MAKELPARAM(pos->x, pos->y));
    }
  }
  return CallNextHookEx(nullptr, code, wp, lp);
}
