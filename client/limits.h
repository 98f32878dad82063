// Every time limit and poll interval of the library, in one place.
#pragma once

namespace ravot::limits {

// A message sent to the client waits at most this long for the client to handle
// it; a hung client then counts as "no answer" instead of freezing our windows.
inline constexpr unsigned kSendMilliseconds = 2000;

// Between two checks for a client window, a wait sleeps at most this long
// (input for the program's own windows wakes it sooner).
inline constexpr double kPollSeconds = 0.010;

// How long an operation waits for a client window to appear (or to go away)
// before it gives up quietly.
inline constexpr double kClientWindowSeconds = 15.0;

// How long the wait for an open popup menu of the client may take; that wait
// does not yield, so its limit is short.
inline constexpr double kPopupMenuSeconds = 2.0;

}  // namespace ravot::limits
