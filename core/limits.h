// Every time limit, size cap and poll interval of the library, in one place.
#pragma once
#include <cstddef>

namespace ravot::limits {

// A message sent to the client waits at most this long for the client to handle
// it; a hung client then counts as "no answer" instead of freezing our windows.
// A caller may set another limit within the bounds below (SetSendMilliseconds).
inline constexpr unsigned kSendMilliseconds = 2000;
inline constexpr unsigned kShortestSendMilliseconds = 100;
inline constexpr unsigned kLongestSendMilliseconds = 60000;

// Between two checks for a client window, a wait sleeps at most this long at
// first; each further pass sleeps kPollGrowth times longer, up to
// kLongestPollSeconds. A window that appears wakes the wait at once (see
// wait.h); the polls find what sends no event: a window that goes, a text or a
// list that changes. Most of these happen within the first half second.
inline constexpr double kPollSeconds = 0.010;
inline constexpr double kPollGrowth = 2.0;
inline constexpr double kLongestPollSeconds = 0.5;

// A wait that mostly ends when a window of the client goes, which sends no
// window event here (wait.h, WaitForGone), looks again this often for this
// long first: the client closes a window within a few milliseconds of the
// press that closes it, which polls of kPollSeconds would see at 10 ms.
inline constexpr double kQuickPollSeconds = 0.001;
inline constexpr double kQuickPollingSeconds = 0.100;

// Between two messages sent to the client, the program's windows get theirs
// when the last yield is this long ago: a client that answers every message
// late, but within the send limit, would otherwise keep them waiting for the
// sum of its answers (wait.h, YieldWhenDue). A wait for a thread of ours
// yields from then on too (wait.h, WaitForSignalled).
inline constexpr double kYieldEverySeconds = 0.020;

// The longest single sleep of a wait: long waits sleep in slices of at most
// this, so no duration overflows the system's millisecond count.
inline constexpr double kLongestSleepSeconds = 60.0;

// How long an operation waits for a client window to appear (or to go away)
// before it gives up quietly. A caller may set another limit within the bounds
// below (SetClientWindowSeconds): shorter than the shortest, a healthy client
// would often seem not to answer; longer than the longest, a program would seem
// to hang.
inline constexpr double kClientWindowSeconds = 15.0;
inline constexpr double kShortestClientWindowSeconds = 0.5;
inline constexpr double kLongestClientWindowSeconds = 600.0;

// How long the wait for an open popup menu of the client may take; that wait
// does not yield, so its limit is short.
inline constexpr double kPopupMenuSeconds = 2.0;

// A client too busy to open its popup menu within kPopupMenuSeconds opens it
// once it gets to the click: the pick then waits until the client answers again
// (one send, the send limit at most) and looks this long more for the menu,
// which it closes, so that no later pick's keys reach it. The client shows its
// menu a few milliseconds after it takes the click.
inline constexpr double kLateMenuSeconds = 1.0;

// A menu of the client's that our keys reached goes as soon as the last of
// them has chosen its entry, a few milliseconds after they were posted. One
// still showing this long after the last key chose nothing: it is closed
// (Escape, a level at a time, within as long again), so that no later pick's
// keys reach it.
inline constexpr double kMenuKeysSeconds = 0.5;

// The window that a menu entry opens comes as the client handles the choice:
// once the menu has gone and the client answers again, it is looked for this
// long (or the client-window limit, when that is shorter); when it has not
// come by then, the menu chose something else.
inline constexpr double kEntryWindowSeconds = 1.0;

// A click or key press that got no answer counts as done when its window is
// gone within this time: the client closed the window in answer to it.
inline constexpr double kPressClosedWindowSeconds = 0.5;

// A check box of the client is clicked until it reads checked. Each click is
// sent, so the client has handled it before the box is read; after it the box
// is given this long to read checked before it is clicked again, and it is
// clicked at most this many times; a box that never reads checked is then left
// alone.
inline constexpr double kCheckBoxSettleSeconds = 0.2;
inline constexpr int kCheckBoxClicks = 6;

// A child that a client window may lack (the sixth check box of Mail
// Preferences) is looked for this long once the children the window always
// has are there: a client that builds the window one child at a time has made
// it by then.
inline constexpr double kOptionalChildSeconds = 1.0;

// The most entries a list of the client is taken to hold, far beyond any chat
// room (a few dozen members) or mailbox (a few thousand mails): a count answered
// above it (0x7FFFFFFF, say) counts as this many, unless a MostListItemsLimit
// is in force, so that every scan and walk over a list ends. (Under Wine a
// member scan takes about 2 ms an entry: this many take a few minutes.)
inline constexpr int kMostListItems = 100000;

// The most characters read from one text or list item of the client. A text
// that announces more is read up to this many; a chat view or a mail of a few
// hundred kilobytes still comes back whole.
inline constexpr std::size_t kClientTextCharacters = std::size_t{1} << 20;

// A list item is read into a buffer this much larger than its announced length
// (or twice that length, whichever is more): across processes the item is
// measured again on the client's side and copied back whole, so an item that
// grew between the two messages must still fit.
inline constexpr std::size_t kListItemSlackCharacters = std::size_t{64} << 10;

// A box a person may be typing in (a room's input box, the keyword box, a reply
// box) is read with room for this many characters more than its length
// answered: what they typed between the length's answer and the text's is read
// too, not cut off.
inline constexpr std::size_t kTypedTextSlackCharacters = 256;

// Such a box holds a line or a few (a chat line, a keyword, a reply): its text
// is read into room for at most this many characters (and the slack) first,
// and read again at its whole length only when it filled that room. A box that
// announces a length far beyond its text costs no larger read.
inline constexpr std::size_t kTypedTextCharacters = 4096;

// Once our line has gone into such a box and the client was told to send it
// (Enter, a click of its Send icon), the client takes the line out of the box
// at once, or a moment later when it acts on the click from its queue: the
// box is looked at until it no longer holds our line, for at most this long,
// before the person's text goes back into it.
inline constexpr double kLineTakenSeconds = 1.0;

// A deleting mail walk shows its progress in the caller's window at most once
// in this interval (five times a second): often enough to see it move, seldom
// enough for the eye to follow each figure.
inline constexpr double kProgressCaptionSeconds = 0.2;

// A deleting mail walk that finds the list changed under it (a mail arrived,
// the user deleted one) reads the list again and goes on by its rule; when it
// finds the list changed this many times in a row without a mail deleted in
// between, it stops.
inline constexpr int kMailWalkRereads = 3;

// Forwarding presses the compose window's Send icon once a second until the
// client has sent the mail; it gives up after this many presses, or at the
// client-window limit if that comes first.
inline constexpr int kMailSendPresses = 10;

namespace detail {
inline double clientWindowSeconds = kClientWindowSeconds;
inline unsigned sendMilliseconds = kSendMilliseconds;
inline int mostListItems = kMostListItems;
}  // namespace detail

// The client-window limit in force now.
inline double ClientWindowSeconds() { return detail::clientWindowSeconds; }

// Sets the client-window limit for every wait from now on. A value outside
// kShortestClientWindowSeconds to kLongestClientWindowSeconds (NaN included)
// is refused: false, and the limit stays as it was.
inline bool SetClientWindowSeconds(double seconds) {
  if (!(seconds >= kShortestClientWindowSeconds && seconds <= kLongestClientWindowSeconds)) return false;
  detail::clientWindowSeconds = seconds;
  return true;
}

// Sets the client-window limit for its scope (a test, or an operation of ours
// that cannot wait long), whatever the bounds, and puts the previous one back
// when it ends.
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

// The send limit in force now, and its setter: a value outside
// kShortestSendMilliseconds to kLongestSendMilliseconds is refused (false, the
// limit stays).
inline unsigned SendMilliseconds() { return detail::sendMilliseconds; }
inline bool SetSendMilliseconds(unsigned milliseconds) {
  if (milliseconds < kShortestSendMilliseconds || milliseconds > kLongestSendMilliseconds) return false;
  detail::sendMilliseconds = milliseconds;
  return true;
}

// The cap on a list's count in force now.
inline int MostListItems() { return detail::mostListItems; }

// Sets the cap for its scope (a test, which cannot wait for a scan of
// kMostListItems entries), and puts the previous one back when it ends.
class MostListItemsLimit {
 public:
  explicit MostListItemsLimit(int items) : saved_(detail::mostListItems) { detail::mostListItems = items; }
  ~MostListItemsLimit() { detail::mostListItems = saved_; }
  MostListItemsLimit(const MostListItemsLimit&) = delete;
  MostListItemsLimit& operator=(const MostListItemsLimit&) = delete;

 private:
  int saved_;
};

}  // namespace ravot::limits
