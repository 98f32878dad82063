// The events of a soak, each at its moment of the call (see
// standin/chaos_events.h): a timer of the client's own runs it.
#include "standin/chaos_events.h"

#include <windows.h>

#include "standin/chaos_draws.h"
#include "standin/chaos_world.h"
#include "standin/message_boxes.h"
#include "standin/protocol.h"
#include "standin/registry.h"
#include "standin/state.h"
#include "standin/frame.h"

namespace standin::chaos {

namespace {

// Events happen within this long after the call began.
constexpr int kLatestEventMs = 900;

void CALLBACK EventDue(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  auto& events = TheChaos().events;
  auto it = events.find(id);
  if (it == events.end()) return;
  const std::function<void()> event = std::move(it->second);
  events.erase(it);
  InternalScope internal;
  event();
}

void At(int ms, std::function<void()> event) {
  const UINT_PTR id = SetTimer(nullptr, 0, static_cast<UINT>(ms), EventDue);
  if (id) TheChaos().events[id] = std::move(event);
}

HWND RandomChild() {
  std::vector<HWND> children;
  for (HWND c = FindWindowExA(Client().mdi, nullptr, "AOL Child", nullptr); c;
       c = FindWindowExA(Client().mdi, c, "AOL Child", nullptr))
    children.push_back(c);
  return children.empty() ? nullptr : Pick(children);
}

std::string RandomTree() {
  const auto trees = WindowsOfClass("_AOL_Tree");
  return trees.empty() ? std::string() : Pick(trees).first;
}

}  // namespace

void DrawEvent() {
  Chaos& s = TheChaos();
  const int when = Below(kLatestEventMs);
  switch (Below(12)) {
    case 0: {
      // Busy: within the send limit the client answers late, beyond it not at
      // all (the library's message times out; the client handles it later).
      const int ms = Chance(0.5) ? Below(s.sendMs) : s.sendMs + Below(2500);
      const std::string kind = ms < s.sendMs ? "answers-late" : "answers-not-at-all";
      At(when, [ms, kind] {
        Met(kind);
        Sleep(static_cast<DWORD>(ms));
      });
      break;
    }
    case 1:
      At(when, [] {
        if (HWND child = RandomChild()) {
          Met("window-closes");
          CloseChild(child);
        }
      });
      break;
    case 2:
      At(when, [] {
        Met("window-opens");
        switch (Below(7)) {
          case 0: Run({"readmail", "Plans for Saturday", "See you at eight."}); break;
          case 1: Run({"writemail"}); break;
          case 2: Run({"memberwindow", Name()}); break;
          case 3: OpenConversation(); break;
          case 4: Run({"errorwindow", Hex("Error\r\nThese were refused:\r\npalone - not known")}); break;
          case 5: ShowClientBoxSoon("The client has something to say.", MB_ICONINFORMATION); break;
          case 6: Run({"welcome"}); break;
        }
      });
      break;
    case 3:
    case 4: {
      const std::string tree = RandomTree();
      if (tree.empty()) break;
      s.changed.insert(tree);
      const std::string mail = Hex(MakeMail());
      At(when, [tree, mail] {
        Met("mail-arrives");
        Run({"mailat", tree, Number(Below(4) == 0 ? 0 : Below(kMostMails)), mail});
      });
      break;
    }
    case 5: {
      // A list that changes while it is walked: a mail arrives as the n-th is read.
      for (const auto& [tag, tree] : WindowsOfClass("_AOL_Tree")) s.changed.insert(tag);
      Run({"mailarrives", Number(1 + Below(6)), Hex(MakeMail()), "reads"});
      Met("mail-arrives-while-read");
      break;
    }
    case 6: {
      const std::string tree = RandomTree();
      if (tree.empty()) break;
      s.changed.insert(tree);
      At(when, [tree] {
        Met("mail-goes");
        Run({"dropmail", tree, Number(Below(kMostMails))});
      });
      break;
    }
    case 7:
      At(when, [] {
        Met("member-joins");
        Run({"member", Pick(kRooms), Name()});
      });
      break;
    case 8:
      At(when, [] {
        Met("member-leaves");
        Run({"leave", Pick(kRooms), Number(Below(kMostMembers))});
      });
      break;
    case 9: {
      // Slowly three times in five (a seed for the pauses), else at once.
      const bool slowly = Below(5) < 3;
      Run({"option", "children-slowly", slowly ? Number(1 + Below(1000)) : "0"});
      if (slowly) Met("children-slowly");
      break;
    }
    case 10:
      At(when, [] {
        // A menu of the client that nobody closes stays for ever: the user
        // closes it.
        Met("menu-closed");
        EndMenu();
      });
      break;
    case 11:
      if (Chance(0.05))
        At(when, [] {
          Met("client-ends");
          ExitProcess(7);
        });
      else
        At(when, [] {
          Met("members-churn");
          Run({"churn", Pick(kRooms), Number(30 + Below(200))});
        });
      break;
  }
}

}  // namespace standin::chaos
