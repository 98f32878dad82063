// The one wait of the library. Between checks it sleeps until input for the
// program's own windows arrives or a poll interval passes, and dispatches what is
// pending, so the program's handlers (its minute timer among them) run inside
// the wait while no processor is kept busy.
#pragma once
#include <windows.h>

#include <type_traits>

#include "core/clock.h"
#include "core/limits.h"

namespace ravot {

// The yield: delivers every pending event of the program's own windows. A
// WM_QUIT is not ours to take: it is left in the queue for the loop that owns it.
void YieldToWindows();

// A program whose windows handle some messages before they are dispatched
// (keyboard navigation between controls, say) installs that step here, so it
// applies inside every wait as in the program's own loop. The filter returns true
// when it took the message.
using YieldFilter = bool (*)(MSG& message);
void SetYieldFilter(YieldFilter filter);

// Sleeps until input for the program's windows arrives or `seconds` pass
// (whichever is first), without dispatching anything. When the last yield left
// a WM_QUIT in the queue, input cannot end the sleep (the quit would end every
// sleep at once).
void SleepUntilInput(double seconds);

// The milliseconds of one sleep of `seconds`: rounded up, 0 for zero, negative
// and NaN, and at most limits::kLongestSleepSeconds.
DWORD SleepSliceMilliseconds(double seconds);

namespace wait_detail {
bool WaitUntil(bool (*ready)(void* context), void* context, double limitSeconds);
}

// Waits for `ready()` to hold: each pass yields, then checks. Gives up after
// `limitSeconds` and returns false (at once for a limit that is NaN or not
// positive, after one check); returns true as soon as ready() holds. Between
// passes it sleeps until input for the program's windows, a window event, or
// the next poll (limits::kPollSeconds, growing). The window events: a wait
// wakes as soon as a program creates a window (and, where the system reports
// them across processes, shows, renames or destroys one); each wait listens for
// them while it lasts.
template <class Ready>
bool WaitFor(Ready&& ready, double limitSeconds = limits::ClientWindowSeconds()) {
  using Callable = std::remove_reference_t<Ready>;
  return wait_detail::WaitUntil([](void* c) { return static_cast<bool>((*static_cast<Callable*>(c))()); },
                                const_cast<void*>(static_cast<const void*>(&ready)), limitSeconds);
}

// Waits the given time while the program's windows stay responsive. A duration
// of 0 or less, or NaN, returns at once without yielding; a huge or infinite one
// waits in slices (for ever, for infinity).
void WaitSeconds(double seconds);

}  // namespace ravot
