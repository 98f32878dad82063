// Every time limit, size cap and poll interval of the library, in one place.
#pragma once
#include <cstddef>

namespace ravot::limits {

// A message sent to the client waits at most this long for the client to handle
// it; a hung client then counts as "no answer" instead of freezing our windows.
inline constexpr unsigned kSendMilliseconds = 2000;

// Between two checks for a client window, a wait sleeps at most this long
// (input for the program's own windows wakes it sooner).
inline constexpr double kPollSeconds = 0.010;

// The longest single sleep of a wait: long waits sleep in slices of at most
// this, so no duration overflows the system's millisecond count.
inline constexpr double kLongestSleepSeconds = 60.0;

// How long an operation waits for a client window to appear (or to go away)
// before it gives up quietly, unless a ClientWindowLimit is in force.
inline constexpr double kClientWindowSeconds = 15.0;

// How long the wait for an open popup menu of the client may take; that wait
// does not yield, so its limit is short.
inline constexpr double kPopupMenuSeconds = 2.0;

// The most characters read from one text or list item of the client. A text
// that announces more is read up to this many; a chat view or a mail of a few
// hundred kilobytes still comes back whole.
inline constexpr std::size_t kClientTextCharacters = std::size_t{1} << 20;

// A list item is read into a buffer this much larger than its announced length
// (or twice that length, whichever is more): across processes the item is
// measured again on the client's side and copied back whole, so an item that
// grew between the two messages must still fit.
inline constexpr std::size_t kListItemSlackCharacters = std::size_t{64} << 10;

namespace detail {
inline double clientWindowSeconds = kClientWindowSeconds;
}

// The client-window limit in force now.
inline double ClientWindowSeconds() { return detail::clientWindowSeconds; }

// Sets the client-window limit for its scope (a test, or a caller that cannot
// wait long), and puts the previous one back when it ends.
class ClientWindowLimit {
 public:
  explicit ClientWindowLimit(double seconds) : saved_(detail::clientWindowSeconds) {
    detail::clientWindowSeconds = seconds;
  }
  ~ClientWindowLimit() { detail::clientWindowSeconds = saved_; }
  ClientWindowLimit(const ClientWindowLimit&) = delete;
  ClientWindowLimit& operator=(const ClientWindowLimit&) = delete;

 private:
  double saved_;
};

}  // namespace ravot::limits
