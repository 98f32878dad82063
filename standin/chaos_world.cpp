// The world of a soak, as it starts and as each step finds it (see
// standin/chaos_world.h).
#include "standin/chaos_world.h"

#include <algorithm>
#include <functional>

#include "standin/chaos_draws.h"
#include "standin/registry.h"
#include "standin/state.h"
#include "standin/frame.h"

namespace standin::chaos {

std::vector<std::pair<std::string, HWND>> WindowsOfClass(const char* className) {
  std::vector<std::pair<std::string, HWND>> found;
  for (const auto& [tag, window] : TrackedWindows()) {
    char cls[64] = {};
    GetClassNameA(window, cls, sizeof cls);
    if (lstrcmpiA(cls, className) == 0) found.emplace_back(tag, window);
  }
  return found;
}

void OpenConversation() { Run({"conversation", Name()}); }

namespace {

// At most this many windows of the client besides the world's own.
constexpr int kMostChildren = 14;
// A room whose view holds more than this is opened anew: the room's view is the
// client's, and a view of megabytes makes every client slow.
constexpr int kLongestView = 64 * 1024;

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

}  // namespace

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
  std::string out = std::string(chaos::kSizeMembers) + " " + std::to_string(members) + "\n" + chaos::kSizeMails + " " +
                    std::to_string(mails) + "\n";
  if (Broken()) out += std::string(chaos::kBroken) + "\n";
  return out;
}

}  // namespace standin::chaos
