// The members module's commands and options, and the welcome window; the
// member lists, their records and the member windows have files of their own.
#include "standin/members.h"

#include "standin/commands.h"
#include "standin/member_lists.h"
#include "standin/member_records.h"
#include "standin/member_windows.h"
#include "standin/members_state.h"
#include "standin/modules.h"
#include "standin/protocol.h"
#include "standin/rooms.h"
#include "standin/state.h"
#include "standin/frame.h"

namespace standin::members {

// A reset assigns over this one object, so a reference to it stays good, but references into its
// containers do not.
MembersState& Members() {
  static MembersState state;
  return state;
}

namespace {

// Looks the room up by its Windows-1252 name; a missing room or list ends the command with a
// CommandError.
HWND MemberListOf(const std::string& roomUtf8) {
  HWND room = FindRoom(Utf8To1252(roomUtf8));
  if (!room) throw CommandError("no room \"" + roomUtf8 + "\"");
  HWND list = FindWindowExA(room, nullptr, "_AOL_Listbox", nullptr);
  if (!list) throw CommandError("the room has no member list");
  return list;
}

}  // namespace

}  // namespace standin::members

namespace standin {

void AddMemberEntry(HWND list, const std::string& name) { members::InsertMember(list, -1, name); }

void InstallMembers() {
  using namespace members;
  // Both calls come before any command can run: AddBadMember computes its addresses from the
  // reserved block, and the check boxes need the button procedure that the registration stores.
  ReserveUnreadableMemory();
  RegisterMemberWindowClasses();

  AddCommand("member", [](const Words& args) {
    HWND list = MemberListOf(Arg(args, 0));
    for (size_t i = 1; i < args.size(); ++i) AddMemberEntry(list, Utf8To1252(args[i]));
    return std::string("ok");
  });
  AddCommand("members", [](const Words& args) {
    HWND list = MemberListOf(Arg(args, 0));
    const int count = NumberArg(args, 1);
    for (int i = 1; i <= count; ++i) AddMemberEntry(list, "Member " + std::to_string(i));
    return std::string("ok");
  });
  AddCommand("badmember", [](const Words& args) {
    AddBadMember(MemberListOf(Arg(args, 0)), Arg(args, 1));
    return std::string("ok");
  });
  AddCommand("leave", [](const Words& args) {
    // For an index outside the list RemoveEntry changes nothing, and the answer is still "ok".
    RemoveEntry(MemberListOf(Arg(args, 0)), NumberArg(args, 1));
    return std::string("ok");
  });
  AddCommand("churn", [](const Words& args) {
    HWND list = MemberListOf(Arg(args, 0));
    const int ms = NumberArg(args, 1);
    if (ms > 0) {
      // Starting again resets the seed and the count of changes, and SetTimer with the same id
      // replaces the running timer. The ticks reach ChurnOnce through MemberListProc, which a list
      // gets with its first entry.
      Members().churns[list] = Churn{};
      SetTimer(list, kChurnTimer, static_cast<UINT>(ms), nullptr);
      return std::string("ok");
    }
    KillTimer(list, kChurnTimer);
    // Zero or less stops the churn and answers with the changes counted since its last start; the
    // entry stays, so asking again gives the same number.
    return std::to_string(Members().churns[list].changes);
  });
  AddCommand("welcome", [](const Words& args) {
    const std::string caption = args.empty() ? "Welcome, " + Client().screenName + "!" : Utf8To1252(args[0]);
    return HandleText(OpenChild("welcome" + std::to_string(++Members().welcomes), caption));
  });
  AddCommand("memberwindow",
             [](const Words& args) { return HandleText(OpenMemberWindow(Utf8To1252(Arg(args, 0)), Arg(args, 1))); });
  AddCommand("memberwindows", [](const Words&) { return MemberWindowsReport(); });
  // The value is wrapped as a one-word list so that NumberArg can parse it. Zero or less opens the
  // window at once, without a timer.
  AddOption("member-window-delay", [](const std::string& v) { Members().behaviour.windowDelayMs = NumberArg({v}, 0); });
  // Any value except "0" turns the opening on.
  AddOption("member-window", [](const std::string& v) { Members().behaviour.windowOpens = v != "0"; });
  AddOption("checkbox-clicks", [](const std::string& v) { Members().behaviour.clicksToCheck = NumberArg({v}, 0); });
  AddOption("member-input-delay", [](const std::string& v) { Members().behaviour.inputDelayMs = NumberArg({v}, 0); });
  // The windows are closed by now; a list that survives (in a room left open)
  // keeps its records but stops changing.
  AddResetStep([] {
    // The timers must go first, since these maps are the only record of which lists have one. The
    // assignment then empties them and puts every option back to its default.
    for (const auto& [list, churn] : Members().churns) KillTimer(list, kChurnTimer);
    for (const auto& [list, name] : Members().pendingOpen) KillTimer(list, kOpenTimer);
    Members() = MembersState{};
  });
}

}  // namespace standin
