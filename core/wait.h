// The one wait of the library. Between checks it sleeps until input for the
// program's own windows arrives or a poll interval passes, and dispatches what is
// pending, so the program's handlers (its minute timer among them) run inside
// the wait while no processor is kept busy.
//
// A program that is closing goes free: when a yield finds a WM_QUIT in the
// calling thread's queue it leaves it there for the program's own loop, and
// from then on, while the quit waits there, every wait ends at once as it does
// at its limit (WaitFor gives false, WaitSeconds returns) and nothing more goes
// to the client (client/send.h asks QuitPending). So an operation ends at its
// next wait, with its "not found" answer, as the window system's own modal
// loops end at a WM_QUIT. The state behind this, like the waits' window-event
// hooks, belongs to one thread at a time: the thread of the program's windows.
#pragma once
#include <windows.h>

#include <type_traits>

#include "core/clock.h"
#include "core/limits.h"

namespace ravot {

// The yield: delivers every pending event of the program's own windows. A
// WM_QUIT is not ours to take: it is left in the queue for the loop that owns
// it, and noted (QuitPending).
void YieldToWindows();

// The yield of a run of work that has no wait of its own (messages sent to the
// client one after another): yields when the last yield is
// limits::kYieldEverySeconds or more ago, else does nothing.
void YieldWhenDue();

// For a caller that wants a closing program to go free before the first wait
// (ravot.dll asks at the start of every call): the next QuitPending before a
// yield looks at the queue itself, taking nothing from it and dispatching
// nothing posted. It costs nothing until something is to be sent (a look at
// the queue is a round trip to the window system, some 20 us under Wine).
void LookForQuitBeforeSending();

// Whether the program is closing: the last yield found a WM_QUIT that still
// waits in the queue, or the look asked for above finds one. Costs nothing
// while no quit was found and no look is asked for.
bool QuitPending();

// A program whose windows handle some messages before they are dispatched
// (keyboard navigation between controls, say) installs that step here, so it
// applies inside every wait as in the program's own loop. The filter returns true
// when it took the message.
using YieldFilter = bool (*)(MSG& message);
void SetYieldFilter(YieldFilter filter);

// Sleeps until input for the program's windows arrives, `signal` (an event,
// when given) is set, or `seconds` pass, whichever is first, without
// dispatching anything.
void SleepUntilInput(double seconds, HANDLE signal = nullptr);

// The milliseconds of one sleep of `seconds`: rounded up, 0 for zero, negative
// and NaN, and at most limits::kLongestSleepSeconds.
DWORD SleepSliceMilliseconds(double seconds);

// A time limit that runs from the moment it is made, on the one clock: how
// much of it is left, and whether it is over. A limit that is NaN or not
// positive is over at once; an infinite one never ends.
class Deadline {
 public:
  explicit Deadline(double limitSeconds = limits::ClientWindowSeconds())
      : start_(MonotonicSeconds()), limit_(limitSeconds) {}
  // The seconds left: 0 or less once the limit has passed (NaN for a NaN limit).
  double Left() const { return limit_ - (MonotonicSeconds() - start_); }
  bool Over() const { return !(Left() > 0); }

 private:
  double start_;
  double limit_;
};

// How a wait passes the time between two checks. Each pass yields to the
// program's windows, except in the wait for a popup menu of the client: while
// the client's menu opens, the program's windows wait with it, so that wait
// only sleeps a poll interval between looks, dispatching nothing, and has a
// short limit of its own (limits::kPopupMenuSeconds).
enum class Yielding { EachPass, Never };

namespace wait_detail {
enum class Polling { Growing, QuickFirst };
bool WaitUntil(bool (*ready)(void* context), void* context, double limitSeconds, Yielding yielding,
               HANDLE signal = nullptr, Polling polling = Polling::Growing);
bool RepeatUntil(bool (*pass)(void* context), void* context, double limitSeconds);
template <class Callable>
bool Call(void* callable) {
  return static_cast<bool>((*static_cast<Callable*>(callable))());
}
template <class Callable>
void* Context(Callable& callable) {
  return const_cast<void*>(static_cast<const void*>(&callable));
}
}  // namespace wait_detail

// Waits for `ready()` to hold: each pass yields, then checks. Gives up after
// `limitSeconds` and returns false (at once for a limit that is NaN or not
// positive, after one check), and so it does, without checking, at a yield that
// finds a WM_QUIT; returns true as soon as ready() holds. Between
// passes it sleeps until input for the program's windows, a window event, or
// the next poll (limits::kPollSeconds, growing). The window events: a wait
// wakes as soon as a program creates a window (and, where the system reports
// them across processes, shows, renames or destroys one); a wait listens for
// them from its first failed check to its end, so a wait that is over at its
// first check costs that check alone (a window made while the listening is
// being set up is found at the first poll). With Yielding::Never a pass checks
// without yielding and sleeps limits::kPollSeconds between checks; a closing
// program (QuitPending) ends that wait too.
template <class Ready>
bool WaitFor(Ready&& ready, double limitSeconds = limits::ClientWindowSeconds(),
             Yielding yielding = Yielding::EachPass) {
  using Callable = std::remove_reference_t<Ready>;
  return wait_detail::WaitUntil(wait_detail::Call<Callable>, wait_detail::Context(ready), limitSeconds, yielding);
}

// WaitFor for a wait that mostly ends when a window of the client goes, which
// the window system does not report across processes here (no window event):
// for its first limits::kQuickPollingSeconds it looks again every
// limits::kQuickPollSeconds, for a client closes a window within milliseconds
// of the press that closes it; then its polls grow as WaitFor's do.
template <class Ready>
bool WaitForGone(Ready&& ready, double limitSeconds = limits::ClientWindowSeconds()) {
  using Callable = std::remove_reference_t<Ready>;
  return wait_detail::WaitUntil(wait_detail::Call<Callable>, wait_detail::Context(ready), limitSeconds,
                                Yielding::EachPass, nullptr, wait_detail::Polling::QuickFirst);
}

// WaitFor for what another thread of the program does: that thread sets
// `signal` (an event) once `ready()` may hold, and the wait wakes at once for
// it instead of at its next poll; ready() is looked at each time it wakes.
// While no yield is due (limits::kYieldEverySeconds since the last, as between
// two messages sent to the client) it waits for the signal alone, without a
// look at the queue, for such a wait is mostly over within a millisecond; then
// each pass yields as WaitFor's do, and a yield that finds a WM_QUIT ends it.
// It listens for no window events (their hooks cost more than such a wait
// lasts). The other thread is not ours to wait for beyond the limit: it may
// still be at its work when the wait gives up.
template <class Ready>
bool WaitForSignalled(HANDLE signal, Ready&& ready, double limitSeconds) {
  using Callable = std::remove_reference_t<Ready>;
  return wait_detail::WaitUntil(wait_detail::Call<Callable>, wait_detail::Context(ready), limitSeconds,
                                Yielding::EachPass, signal);
}

// The wait of a loop that acts and pauses inside each pass (a click, a pause
// for the client to answer it, a look), and so has no sleep between passes of
// its own: each pass yields, then runs `pass`. True as soon as a pass returns
// true; false once `limitSeconds` have passed at the end of a pass (so one
// pass always runs), and false, without running the pass, at a yield that
// finds a WM_QUIT.
template <class Pass>
bool RepeatPasses(Pass&& pass, double limitSeconds = limits::ClientWindowSeconds()) {
  using Callable = std::remove_reference_t<Pass>;
  return wait_detail::RepeatUntil(wait_detail::Call<Callable>, wait_detail::Context(pass), limitSeconds);
}

// Waits the given time while the program's windows stay responsive. A duration
// of 0 or less, or NaN, returns at once without yielding; a huge or infinite one
// waits in slices (for ever, for infinity, or until a yield finds a WM_QUIT).
void WaitSeconds(double seconds);

}  // namespace ravot
