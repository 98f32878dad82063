/*
 * Waiting alternates two steps on the calling thread: dispatch what is queued, then sleep until
 * new input or a timeout. Elapsed time is measured on the monotonic clock, so time spent in
 * handlers counts towards the wait.
 */
#include "client/wait.h"

#include <windows.h>

namespace ravot {

double MonotonicSeconds() {
  static const double ticksPerSecond = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return static_cast<double>(f.QuadPart);
  }();
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) / ticksPerSecond;
}

namespace {
YieldFilter g_filter = nullptr;
}

void SetYieldFilter(YieldFilter filter) { g_filter = filter; }

void YieldToWindows() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      // Not ours to take: leave it for the message loop that owns it.
      PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    if (g_filter && g_filter(msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

void SleepUntilInput(double seconds) {
  if (seconds <= 0) return;
  // Rounds up: 0.0004 s becomes 1 ms, where 0 would make the waiting loop spin.
  const DWORD ms = static_cast<DWORD>(seconds * 1000.0 + 0.999);
  MsgWaitForMultipleObjectsEx(0, nullptr, ms, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
}

void WaitSeconds(double seconds) {
  const double start = MonotonicSeconds();
  for (;;) {
    const double left = seconds - (MonotonicSeconds() - start);
    if (left <= 0) return;
    YieldToWindows();
    // Measured again because the handlers just run may have used up the time; a negative rest
    // returns at once.
    SleepUntilInput(seconds - (MonotonicSeconds() - start));
  }
}

}  // namespace ravot
