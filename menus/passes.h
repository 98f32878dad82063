// The loops of this folder that pause inside each pass (a click, then a pause
// for the client to answer it) and so cannot sleep between passes as WaitFor
// does: each pass yields first, and the loop gives up at the client-window limit.
#pragma once
#include "core/core.h"

namespace ravot::menus_detail {

// Runs `pass` after a yield until it returns true (then true), or until the
// limit in force has passed at the end of a pass (then false).
template <class Pass>
bool RepeatPasses(Pass&& pass) {
  const double start = MonotonicSeconds();
  const double limit = limits::ClientWindowSeconds();
  for (;;) {
    YieldToWindows();
    if (pass()) return true;
    if (!(MonotonicSeconds() - start < limit)) return false;
  }
}

}  // namespace ravot::menus_detail
