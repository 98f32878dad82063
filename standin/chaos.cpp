// The stand-in's random misbehaviour for a soak (see standin/chaos.h). Every
// draw comes from the seed and the call's number, so that the same soak meets
// the same misbehaviour, also after the client was started again. What it does
// it does through the stand-in's own commands, as a test would, inside the
// client's own steps (its timers).
#include "standin/chaos.h"

#include <windows.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "standin/commands.h"
#include "standin/message_boxes.h"
#include "standin/modules.h"
#include "standin/protocol.h"
#include "standin/registry.h"
#include "standin/state.h"
#include "standin/windows.h"

namespace standin {

namespace {

using chaos::kMostMails;
using chaos::kMostMembers;
using chaos::kRooms;
using chaos::kScreenNames;

// At most this many windows of the client besides the world's own.
constexpr int kMostChildren = 14;
// A room whose view holds more than this is opened anew: the room's view is the
// client's, and a view of megabytes makes every client slow.
constexpr int kLongestView = 64 * 1024;
// Events happen within this long after the call began.
constexpr int kLatestEventMs = 900;

struct Chaos {
  bool on = false;
  unsigned seed = 0;
  int sendMs = 200;
  std::mt19937 random;
  std::map<std::string, int> met;
  std::set<std::string> armed;     // tags with a misbehaviour of this call
  std::set<std::string> changed;   // lists the client changed itself during the call
  std::set<std::string> tagsSeen;  // every tag the client has had, for windows yet to come
  std::map<UINT_PTR, std::function<void()>> events;
  uint32_t reportedSeq = 0;
  int mailsMade = 0;
};

Chaos& TheChaos() {
  static Chaos c;
  return c;
}

// ---- Draws ----------------------------------------------------------------------

int Below(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(TheChaos().random); }
bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(TheChaos().random) < p; }
template <class T, size_t N>
const T& Pick(const T (&items)[N]) {
  return items[Below(static_cast<int>(N))];
}
template <class T>
const T& Pick(const std::vector<T>& items) {
  return items[Below(static_cast<int>(items.size()))];
}

void Met(const std::string& kind) { ++TheChaos().met[kind]; }

// A command of the stand-in's; one it could not do shows in the report, for
// it is a fault of the chaos.
std::string Run(const Words& words) {
  const std::string answer = RunCommand(words);
  if (answer.rfind(kErrorPrefix, 0) == 0) Met("chaos-failed:" + words.front());
  return answer;
}

std::string Name() { return Pick(kScreenNames); }

// A mail as the client lists it: a date, the sender, the subject (which may
// hold tabs and NULs); now and then one without a sender, and repeats.
std::string MakeMail() {
  static const char* const subjects[] = {"Hello",     "Plans for Saturday", "Re: hello", "Fwd: news",
                                         "Tabs\tin\tit", "",
                                         "A subject that goes on for quite a while, longer than a line"};
  const int n = ++TheChaos().mailsMade;
  std::string subject = Chance(0.1) ? std::string("Hi\0there", 8) : std::string(Pick(subjects));
  if (Chance(0.3)) subject += " " + std::to_string(n % 7);
  const std::string sender = Chance(0.1) ? std::string() : Name();
  return "12/0" + std::to_string(1 + n % 9) + "\t" + sender + "\t" + subject;
}

// ---- The world ------------------------------------------------------------------

std::vector<std::pair<std::string, HWND>> WindowsOfClass(const char* className) {
  std::vector<std::pair<std::string, HWND>> found;
  for (const auto& [tag, window] : TrackedWindows()) {
    char cls[64] = {};
    GetClassNameA(window, cls, sizeof cls);
    if (lstrcmpiA(cls, className) == 0) found.emplace_back(tag, window);
  }
  return found;
}

int CountOf(HWND list) {
  InternalScope internal;
  const LRESULT n = SendMessageA(list, LB_GETCOUNT, 0, 0);
  return n > 0 ? static_cast<int>(n) : 0;
}

void AddMails(const std::string& tree, int count) {
  Words words = {"addmails", tree};
  for (int i = 0; i < count; ++i) words.push_back(Hex(MakeMail()));
  Run(words);
}

void OpenRoomWithMembers(const std::string& room, int members) {
  Words words = {"room", room, Cp1252ToUtf8(Client().screenName)};
  for (int i = 0; i < members; ++i) words.push_back(Name());
  Run(words);
}

void OpenMailbox() {
  Run({"mailbox", "mailbox"});
  AddMails("mailbox/tree1", 8 + Below(8));
  AddMails("mailbox/tree2", 3 + Below(4));
  AddMails("mailbox/tree3", Below(4));
}

void OpenSavedMail() {
  Run({"savedmail", "saved"});
  AddMails("saved/tree", 5 + Below(6));
}

void OpenConversation() { Run({"conversation", Name()}); }

bool Broken() {
  const State& c = Client();
  return !IsWindow(c.mdi) || !IsWindow(c.toolbar) || !IsWindow(c.keywordBox) ||
         !FindWindowExA(c.toolbar, nullptr, "_AOL_Icon", nullptr);
}

// One of the world's windows, opened anew when it is gone or lacks one of its
// parts (a misbehaviour may have destroyed it).
void OpenWhole(const std::string& tag, std::initializer_list<const char*> parts, const std::function<void()>& open) {
  bool whole = WindowByTag(tag) != nullptr;
  for (const char* part : parts) whole = whole && WindowByTag(tag + part);
  if (whole) return;
  if (WindowByTag(tag)) Run({"close", tag});
  open();
}

// The world of a soak as it starts, and as each step finds it: what is missing
// comes back, what grew too big is made small again.
void KeepWorld() {
  InternalScope internal;
  if (Broken()) return;  // only a new start brings it back
  for (const char* room : kRooms) {
    const std::string tag = std::string("room:") + room;
    HWND view = WindowByTag(tag + "/view");
    if (view && GetWindowTextLengthA(view) > kLongestView) Run({"close", tag});
    OpenWhole(tag, {"/view", "/input", "/list", "/static", "/icon1"}, [&] { OpenRoomWithMembers(room, 4 + Below(8)); });
  }
  for (const auto& [tag, list] : WindowsOfClass("_AOL_Listbox"))
    while (CountOf(list) > kMostMembers) SendMessageA(list, LB_DELETESTRING, CountOf(list) - 1, 0);
  OpenWhole("mailbox", {"/tree1", "/tree2", "/tree3", "/icon7"}, OpenMailbox);
  OpenWhole("saved", {"/tree", "/icon4"}, OpenSavedMail);
  for (const auto& [tag, tree] : WindowsOfClass("_AOL_Tree")) {
    const int count = CountOf(tree);
    if (count > kMostMails) Run({"dropmail", tag, std::to_string(count - 1)});
    if (tag == "mailbox/tree1" && count < 4) AddMails(tag, 6);
    if (tag == "saved/tree" && count < 3) AddMails(tag, 4);
  }
  if (FindWindowExA(Client().mdi, nullptr, "AOL Child", ("Welcome, " + Client().screenName + "!").c_str()) == nullptr)
    Run({"welcome"});
  // Windows that came and stayed (read mails, drafts, rooms entered by
  // keyword, profiles): the oldest go first.
  std::vector<HWND> children;
  for (HWND c = FindWindowExA(Client().mdi, nullptr, "AOL Child", nullptr); c;
       c = FindWindowExA(Client().mdi, c, "AOL Child", nullptr))
    children.push_back(c);
  int left = static_cast<int>(children.size());
  for (auto it = children.rbegin(); it != children.rend() && left > kMostChildren; ++it) {
    const std::string tag = TagOf(*it);
    if (tag == "room:Lobby" || tag == "room:Den" || tag == "mailbox" || tag == "saved" || tag.rfind("welcome", 0) == 0)
      continue;
    CloseChild(*it);
    --left;
  }
}

void StartWorld() {
  for (const char* name : {"Pal One", "Zop Fan", "sk8 rat"}) Run({"option", "online", name});
  Run({"option", "refuse", "Quiet One"});
  Run({"profile", "Pal One", Hex("Name: Pal One\r\nHobbies: chat")});
  Run({"profile", "Mary Ann", Hex("Name: Mary Ann")});
  KeepWorld();
  OpenConversation();
  Run({"savedmail", "savedlike", "Incoming/Saved Mail (old)"});
  AddMails("savedlike/tree", 4);
}

std::string Sizes() {
  int members = 0, mails = 0;
  for (const auto& [tag, list] : WindowsOfClass("_AOL_Listbox")) members = std::max(members, CountOf(list));
  for (const auto& [tag, tree] : WindowsOfClass("_AOL_Tree")) mails = std::max(mails, CountOf(tree));
  std::string out = std::string(chaos::kSizeMembers) + " " + std::to_string(members) + "\n" + chaos::kSizeMails +
                    " " + std::to_string(mails) + "\n";
  if (Broken()) out += std::string(chaos::kBroken) + "\n";
  return out;
}

// ---- Misbehaviour of windows ----------------------------------------------------------

// The windows the client's whole being hangs on: destroying one of them ends
// the world until a new start, so only the misbehaviours that leave windows
// alone are drawn for them.
bool Structural(const std::string& tag) {
  return tag == "frame" || tag == "mdi" || tag.rfind("toolbar", 0) == 0 || tag.rfind("keyword", 0) == 0;
}

// Messages that the library sends to the client's windows.
const UINT kLibraryMessages[] = {WM_GETTEXTLENGTH, WM_GETTEXT,    WM_SETTEXT,     WM_CHAR,      LB_GETCOUNT,
                                 LB_GETTEXTLEN,    LB_GETTEXT,    LB_SETCURSEL,   LB_GETITEMDATA, WM_LBUTTONDOWN,
                                 WM_LBUTTONUP,     WM_KEYDOWN,    WM_KEYUP,       BM_GETCHECK,  BM_SETCHECK};

std::string Number(long n) { return std::to_string(n); }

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

// ---- Events at a moment of the call ---------------------------------------------------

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
      // Slowly three times in five (a seed for the pauses), else no longer.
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

// ---- The commands -----------------------------------------------------------------------

std::string Step(unsigned call) {
  Chaos& s = TheChaos();
  std::seed_seq seeds{s.seed, call, 0x50A4u};
  s.random.seed(seeds);
  KeepWorld();
  for (const auto& [tag, window] : TrackedWindows()) s.tagsSeen.insert(tag);
  if (Chance(0.5))
    for (int n = 1 + Below(3); n > 0; --n) ArmMisbehaviour();
  if (Chance(0.35)) DrawEvent();
  if (Chance(0.08)) DrawEvent();
  return Sizes();
}

std::string Report() {
  Chaos& s = TheChaos();
  for (const auto& [id, event] : s.events) KillTimer(nullptr, id);
  s.events.clear();
  for (const std::string& tag : s.armed) Run({"misbehave", tag, "none"});
  s.armed.clear();
  for (const char* room : kRooms) Run({"churn", room, "0"});
  Run({"mailarrives", "0", "", "reads"});

  std::string out;
  for (const auto& line : SplitWords(Run({"misbehaved"}), '\n'))
    if (!line.empty()) out += "met " + line + "\n";
  for (const auto& [kind, n] : s.met) out += "met " + kind + " " + std::to_string(n) + "\n";
  s.met.clear();
  for (const auto& line : SplitWords(Run({"deletions"}), '\n'))
    if (!line.empty()) out += "deleted " + line + "\n";
  for (const std::string& tree : s.changed) out += "changed " + tree + "\n";
  s.changed.clear();
  std::string got;
  for (const Received& r : RecordSince(s.reportedSeq)) {
    char m[8];
    std::snprintf(m, sizeof m, "%X", r.message);
    got += (got.empty() ? "" : ",") + std::string(m);
    s.reportedSeq = r.seq;
  }
  return out + "got " + got + "\n";
}

std::string ChaosCommand(const Words& args) {
  Chaos& s = TheChaos();
  const std::string verb = Arg(args, 0);
  if (verb == "start") {
    s = Chaos{};
    s.on = true;
    s.seed = static_cast<unsigned>(std::stoul(Arg(args, 1)));
    s.sendMs = NumberArg(args, 2);
    s.random.seed(s.seed);
    StartWorld();
    const auto record = RecordSince(0);
    s.reportedSeq = record.empty() ? 0 : record.back().seq;
    return "ok";
  }
  if (!s.on) throw CommandError("chaos has not started");
  if (verb == "step") return Step(static_cast<unsigned>(NumberArg(args, 1)));
  if (verb == "report") return Report();
  throw CommandError("chaos start, step or report");
}

}  // namespace

void InstallChaos() {
  AddCommand("chaos", ChaosCommand);
  AddResetStep([] {
    for (const auto& [id, event] : TheChaos().events) KillTimer(nullptr, id);
    TheChaos() = Chaos{};
  });
}

}  // namespace standin
