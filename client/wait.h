// The one wait of the library. Between checks it sleeps until input for the
// program's own windows arrives or a poll interval passes, and dispatches what is
// pending, so the program's handlers (its minute timer among them) run inside
// the wait while no processor is kept busy.
#pragma once
#include <windows.h>

#include "client/limits.h"

namespace ravot {

// Seconds on a monotonic clock (QueryPerformanceCounter); only differences mean anything.
double MonotonicSeconds();

// The yield: delivers every pending event of the program's own windows.
void YieldToWindows();

// A program whose windows handle some messages before they are dispatched
// (keyboard navigation between controls, say) installs that step here, so it
// applies inside every wait as in the program's own loop. The filter returns true
// when it took the message.
using YieldFilter = bool (*)(MSG& message);
void SetYieldFilter(YieldFilter filter);

// Sleeps until input for the program's windows arrives or `seconds` pass
// (whichever is first), without dispatching anything.
void SleepUntilInput(double seconds);

// Waits for `ready()` to hold: each pass yields, then checks. Gives up after
// `limitSeconds` and returns false; returns true as soon as ready() holds.
template <class Ready>
bool WaitFor(Ready&& ready, double limitSeconds = limits::kClientWindowSeconds) {
  const double start = MonotonicSeconds();
  for (;;) {
    YieldToWindows();
    if (ready()) return true;
    const double left = limitSeconds - (MonotonicSeconds() - start);
    if (left <= 0) return false;
    SleepUntilInput(left < limits::kPollSeconds ? left : limits::kPollSeconds);
  }
}

// Waits the given time while the program's windows stay responsive. A duration
// of 0 or less returns after the first check, without yielding.
void WaitSeconds(double seconds);

}  // namespace ravot
