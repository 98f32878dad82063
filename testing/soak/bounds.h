// How long a call of ravot.dll may last, as ravot.h states it at the end of the
// function's comment: "Lasts at most TERM, TERM and TERM." Each term is a
// count ("a", "an", "the" or a number) and a unit: "client-window limit",
// "send limit", "popup-menu limit" (the limits in force), "s" (seconds) or
// "seconds given" (the call's own argument); a term that ends in "a member",
// "a mail", "a line", "a key" or "a step" counts once for each of the room's
// members, a list's mails, the text's lines, the keys given or the steps of a
// slide of the window given. The terms after "for each
// mail deleted" count once for each mail the call deleted (a deleting walk
// reads the list again after each deletion). A function without a statement
// never waits for the client: its bound is 0.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace soak {

struct Limits {
  double clientWindow = 0, send = 0, popupMenu = 0;  // seconds
};

// What the call's terms may count.
struct Items {
  int members = 0, mails = 0, lines = 0, keys = 0, steps = 0, deleted = 0;
  double secondsGiven = 0;
};

struct Bound {
  enum class Unit { ClientWindow, Send, PopupMenu, Seconds, SecondsGiven };
  enum class Each { Call, Member, Mail, Line, Key, Step };
  struct Term {
    double count;
    Unit unit;
    Each each;
    bool perDeletion = false;  // counted once for each mail deleted
  };
  std::vector<Term> terms;

  bool WaitsForMenu() const;  // a popup-menu limit among its terms
  double Seconds(const Limits& limits, const Items& items) const;
};

// The bound a comment states; an empty one when it states none. A statement
// that does not read as above is an error: the text of the error, so that a
// header that states a bound the soak cannot read fails the soak at once.
struct ReadBound {
  Bound bound;
  std::string error;
};
ReadBound BoundOf(std::string_view comment);

}  // namespace soak
