// The draw of a window's misbehaviour for a step of a soak (see
// standin/chaos_misbehaviour.h).
#include "standin/chaos_misbehaviour.h"

#include <windows.h>

#include "standin/chaos_draws.h"
#include "standin/registry.h"
#include "standin/state.h"

namespace standin::chaos {

namespace {

// The windows the client's whole being hangs on: destroying one of them ends
// the world until a new start, so only the misbehaviours that leave windows
// alone are drawn for them.
bool Structural(const std::string& tag) {
  return tag == "frame" || tag == "mdi" || tag.rfind("toolbar", 0) == 0 || tag.rfind("keyword", 0) == 0;
}

// Messages that the library sends to the client's windows.
const UINT kLibraryMessages[] = {WM_GETTEXTLENGTH, WM_GETTEXT, WM_SETTEXT,   WM_CHAR,        LB_GETCOUNT,
                                 LB_GETTEXTLEN,    LB_GETTEXT, LB_SETCURSEL, LB_GETITEMDATA, WM_LBUTTONDOWN,
                                 WM_LBUTTONUP,     WM_KEYDOWN, WM_KEYUP,     BM_GETCHECK,    BM_SETCHECK};

// What a misbehaviour is armed for: one window, every window of one of the
// client's windows ("mailbox/*"), or, for one that leaves every window alive,
// every window ("*").
std::string DrawTarget(bool destroys) {
  const auto windows = TrackedWindows();
  const int r = Below(20);
  if (r < 7 && !destroys) return "*";
  if (r < 14) {
    std::vector<std::string> tops;
    for (HWND c = FindWindowExA(Client().mdi, nullptr, "AOL Child", nullptr); c;
         c = FindWindowExA(Client().mdi, c, "AOL Child", nullptr))
      tops.push_back(TagOf(c) + "/*");
    if (!tops.empty()) return Pick(tops);
  }
  std::vector<std::string> tags;
  for (const auto& [tag, window] : windows)
    if (!(destroys && Structural(tag))) tags.push_back(tag);
  return tags.empty() ? std::string() : Pick(tags);
}

}  // namespace

void ArmMisbehaviour() {
  Chaos& s = TheChaos();
  // A window yet to come (made by the call) may be the one: only busy-once-made
  // waits for one.
  if (Chance(0.15)) {
    std::vector<std::string> absent;
    for (const std::string& tag : s.tagsSeen)
      if (!WindowByTag(tag) && !Structural(tag)) absent.push_back(tag);
    if (!absent.empty()) {
      const std::string tag = Pick(absent);
      // Busy inside the step that made the window: when that step is a message
      // sent to the client (Enter in the keyword box), the sender waits for the
      // step to end under Wine whatever its limit, so it stays within the limit.
      Run({"misbehave", tag, "busy-once-made", Number(Below(s.sendMs / 2 + 1))});
      s.armed.insert(tag);
      return;
    }
  }
  const int kind = Below(9);
  const bool destroys = kind >= 5;
  const std::string target = DrawTarget(destroys);
  if (target.empty()) return;
  const std::string m = Number(static_cast<long>(Pick(kLibraryMessages)));
  Words words = {"misbehave", target};
  switch (kind) {
    case 0: words.insert(words.end(), {"huge-length"}); break;
    case 1: words.insert(words.end(), {"huge-count"}); break;
    case 2: {
      static const long lengths[] = {-5, 0, 1, 3, 1000000};
      words.insert(words.end(), {"short-length", Number(Pick(lengths))});
      break;
    }
    case 3:
    case 4: words.insert(words.end(), {"hang-after", m, Number(50 + Below(2500))}); break;
    case 5:
    case 6: words.insert(words.end(), {"die-after", m}); break;
    case 7: words.insert(words.end(), {"die-unanswered", m, Number(Below(100))}); break;
    case 8:
      // The client ends in the middle of a call, now and then.
      words.insert(words.end(), {Chance(0.1) ? "end-after" : "die-after", m});
      break;
  }
  Run(words);
  s.armed.insert(target);
}

}  // namespace standin::chaos
