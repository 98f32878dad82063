#include "core/wait.h"

#include <cmath>
#include <optional>

namespace ravot {

namespace {
YieldFilter g_filter = nullptr;

// Whether the last yield found a WM_QUIT and left it in the queue for its
// owner, and whether the next QuitPending is to look at the queue itself.
bool g_quitLeftInQueue = false;
bool g_lookBeforeSending = false;
double g_lastYield = 0;

bool QuitInQueue() {
  MSG msg;
  return PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE) != FALSE;
}

// Out-of-context window events arrive in this thread's queue, so they end the
// sleep between two passes like input does; the callback itself has nothing
// to do (the next pass looks again).
void CALLBACK WindowEvent(HWINEVENTHOOK, DWORD, HWND, LONG, LONG, DWORD, DWORD) {}

// Listens for window events while at least one wait whose first check failed
// lasts: creation, showing and destruction in one range, renaming on its own
// (the range between holds location changes, which come by the hundred). Wine
// delivers only creations of another process's windows, the event a wait for
// a window needs, and only when the hook names no process (measured: a hook
// for the client's process alone heard nothing), so the events of every
// process are heard; windows are created rarely enough that this costs
// nothing to speak of.
class WindowEvents {
 public:
  WindowEvents() {
    if (depth_++ > 0) return;
    hooks_[0] =
        SetWinEventHook(EVENT_OBJECT_CREATE, EVENT_OBJECT_SHOW, nullptr, WindowEvent, 0, 0, WINEVENT_OUTOFCONTEXT);
    hooks_[1] = SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, nullptr, WindowEvent, 0, 0,
                                WINEVENT_OUTOFCONTEXT);
  }
  ~WindowEvents() {
    if (--depth_ > 0) return;
    for (HWINEVENTHOOK& hook : hooks_) {
      if (hook) UnhookWinEvent(hook);
      hook = nullptr;
    }
  }
  WindowEvents(const WindowEvents&) = delete;
  WindowEvents& operator=(const WindowEvents&) = delete;

 private:
  static inline int depth_ = 0;
  static inline HWINEVENTHOOK hooks_[2] = {};
};

}  // namespace

void SetYieldFilter(YieldFilter filter) { g_filter = filter; }

void LookForQuitBeforeSending() { g_lookBeforeSending = true; }

bool QuitPending() {
  // A quit found before may have been taken by the program's own loop since:
  // look again.
  if (g_lookBeforeSending || g_quitLeftInQueue) g_quitLeftInQueue = QuitInQueue();
  g_lookBeforeSending = false;
  return g_quitLeftInQueue;
}

void YieldToWindows() {
  g_lastYield = MonotonicSeconds();
  g_quitLeftInQueue = false;
  g_lookBeforeSending = false;  // this yield looks
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      // Not ours to take: leave it for the message loop that owns it.
      PostQuitMessage(static_cast<int>(msg.wParam));
      g_quitLeftInQueue = true;
      return;
    }
    if (g_filter && g_filter(msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

void YieldWhenDue() {
  if (MonotonicSeconds() - g_lastYield >= limits::kYieldEverySeconds) YieldToWindows();
}

DWORD SleepSliceMilliseconds(double seconds) {
  if (!(seconds > 0)) return 0;  // NaN too
  if (seconds > limits::kLongestSleepSeconds) seconds = limits::kLongestSleepSeconds;
  return static_cast<DWORD>(std::ceil(seconds * 1000.0));
}

void SleepUntilInput(double seconds, HANDLE signal) {
  const DWORD ms = SleepSliceMilliseconds(seconds);
  if (ms == 0) return;
  MsgWaitForMultipleObjectsEx(signal ? 1 : 0, signal ? &signal : nullptr, ms, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
}

namespace {

double NextPoll(double poll) {
  return poll * limits::kPollGrowth < limits::kLongestPollSeconds ? poll * limits::kPollGrowth
                                                                  : limits::kLongestPollSeconds;
}

// The wait for what a thread of ours does (WaitForSignalled). While no yield
// is due the signal alone is waited for, with no look at the queue: the
// program's windows wait then as they do between two messages sent to the
// client (YieldWhenDue). Once a yield is due each pass yields, checks and
// sleeps until the signal or input, as the waits for the client do.
bool WaitForSignal(bool (*ready)(void*), void* context, const Deadline& deadline, HANDLE signal) {
  for (;;) {
    const double left = deadline.Left();
    const double due = g_lastYield + limits::kYieldEverySeconds - MonotonicSeconds();
    if (!(left > 0) || !(due > 0)) break;
    WaitForSingleObject(signal, SleepSliceMilliseconds(left < due ? left : due));
    if (ready(context)) return true;
  }
  for (double poll = limits::kPollSeconds;; poll = NextPoll(poll)) {
    YieldToWindows();
    if (g_quitLeftInQueue) return false;
    if (ready(context)) return true;
    const double left = deadline.Left();
    if (!(left > 0)) return false;
    SleepUntilInput(left < poll ? left : poll, signal);
  }
}

}  // namespace

bool wait_detail::WaitUntil(bool (*ready)(void*), void* context, double limitSeconds, Yielding yielding, HANDLE signal,
                            Polling polling) {
  const Deadline deadline(limitSeconds);
  if (yielding == Yielding::Never) {
    for (;;) {
      if (QuitPending()) return false;
      if (ready(context)) return true;
      const double left = deadline.Left();
      if (!(left > 0)) return false;
      Sleep(SleepSliceMilliseconds(left < limits::kPollSeconds ? left : limits::kPollSeconds));
    }
  }
  if (signal) return WaitForSignal(ready, context, deadline, signal);
  // The window events are listened for once the first check has failed, so a
  // wait that is over at once costs its check alone (setting the two hooks up
  // and taking them down costs some 0.3 ms each under Wine, several checks).
  std::optional<WindowEvents> events;
  const double quickUntil = polling == Polling::QuickFirst ? MonotonicSeconds() + limits::kQuickPollingSeconds : 0;
  double poll = limits::kPollSeconds;  // grows once the quick polls are over
  for (;;) {
    YieldToWindows();
    if (g_quitLeftInQueue) return false;  // the program is closing: as at the limit
    if (ready(context)) return true;
    const double left = deadline.Left();
    if (!(left > 0)) return false;
    if (!events) events.emplace();
    const bool quick = MonotonicSeconds() < quickUntil;
    const double sleep = quick ? limits::kQuickPollSeconds : poll;
    SleepUntilInput(left < sleep ? left : sleep);
    if (!quick) poll = NextPoll(poll);
  }
}

bool wait_detail::RepeatUntil(bool (*pass)(void*), void* context, double limitSeconds) {
  const Deadline deadline(limitSeconds);
  for (;;) {
    YieldToWindows();
    if (g_quitLeftInQueue) return false;
    if (pass(context)) return true;
    if (deadline.Over()) return false;
  }
}

void WaitSeconds(double seconds) {
  if (!(seconds > 0)) return;
  const Deadline deadline(seconds);
  for (;;) {
    if (deadline.Over()) return;
    YieldToWindows();
    if (g_quitLeftInQueue) return;
    SleepUntilInput(deadline.Left());
  }
}

}  // namespace ravot
