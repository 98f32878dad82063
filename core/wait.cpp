#include "core/wait.h"

#include <cmath>

namespace ravot {

namespace {
YieldFilter g_filter = nullptr;

bool QuitWaiting() {
  MSG msg;
  return PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE) != 0;
}
}  // namespace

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

DWORD SleepSliceMilliseconds(double seconds) {
  if (!(seconds > 0)) return 0;  // NaN too
  if (seconds > limits::kLongestSleepSeconds) seconds = limits::kLongestSleepSeconds;
  return static_cast<DWORD>(std::ceil(seconds * 1000.0));
}

void SleepUntilInput(double seconds) {
  const DWORD ms = SleepSliceMilliseconds(seconds);
  if (ms == 0) return;
  // A WM_QUIT left in the queue counts as input and would wake every sleep at
  // once: while one waits there, sleep the whole slice.
  if (QuitWaiting())
    Sleep(ms);
  else
    MsgWaitForMultipleObjectsEx(0, nullptr, ms, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
}

bool wait_detail::WaitUntil(bool (*ready)(void*), void* context, double limitSeconds) {
  const double start = MonotonicSeconds();
  for (;;) {
    YieldToWindows();
    if (ready(context)) return true;
    const double left = limitSeconds - (MonotonicSeconds() - start);
    if (!(left > 0)) return false;
    SleepUntilInput(left < limits::kPollSeconds ? left : limits::kPollSeconds);
  }
}

void WaitSeconds(double seconds) {
  if (!(seconds > 0)) return;
  const double start = MonotonicSeconds();
  for (;;) {
    const double left = seconds - (MonotonicSeconds() - start);
    if (!(left > 0)) return;
    YieldToWindows();
    SleepUntilInput(seconds - (MonotonicSeconds() - start));
  }
}

}  // namespace ravot
