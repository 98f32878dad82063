// The member window: found by its shape, opened from the member list, its check
// box clicked until it reads checked, closed; and the limits of those waits.
#include <gtest/gtest.h>

#include "client/client.h"
#include "members/members.h"
#include "members/tests/member_test_support.h"
#include "testing/fixture.h"
#include "testing/without_client.h"

namespace {

using membertest::MemberWindows;
using membertest::Responsiveness;
using membertest::Sent;
using testkit::MessagesAre;

class MemberWindow : public WithStandin {
 protected:
  // The room of the tests, the user second in it, and the welcome window.
  void OpenLobby() {
    client.Command({"welcome"});  // "Welcome, Guest Zop!"
    client.OpenRoom("Lobby", {"Pal One", "Guest Zop", "Pal Three"});
  }
  // Waits until the window the stand-in tagged is gone (WM_CLOSE is posted: the
  // client handles it after the operation has returned).
  bool ClosedSoon(const std::string& tag) {
    return ravot::WaitFor([&] { return !client.Window(tag); }, 5);
  }
  std::vector<std::string> OpenedFor() {
    std::vector<std::string> names;
    for (const auto& w : MemberWindows(client)) names.push_back(w.name);
    return names;
  }
};

TEST_F(MemberWindow, IsRecognisedByItsShapeAndTheFrontMostIsTaken) {
  client.OpenRoom("Lobby", {"Pal One"});
  EXPECT_EQ(ravot::LocateMemberWindow(), nullptr);  // a chat room is none
  HWND back = standin::ParseHandle(client.Command({"memberwindow", "Back One"}));
  // Windows in front of it that lack one part of the shape are passed over.
  for (const char* lacking : {"checkbox", "static", "glyph", "icon2"}) {
    client.Command({"memberwindow", "Pal One", lacking});
    EXPECT_EQ(ravot::LocateMemberWindow(), back) << "without " << lacking;
  }
  HWND front = standin::ParseHandle(client.Command({"memberwindow", "Front One"}));
  EXPECT_EQ(ravot::LocateMemberWindow(), front);
  EXPECT_TRUE(Sent(client).empty());  // found by looking, nothing sent
}

TEST_F(MemberWindow, MarkOpensTheEntrysWindowClicksUntilCheckedAndClosesIt) {
  struct Case {
    int clicksToCheck, openDelayMs;
  };
  for (const Case c : {Case{1, 0}, Case{3, 300}}) {
    SCOPED_TRACE(c.clicksToCheck);
    client.Reset();
    client.Option("checkbox-clicks", std::to_string(c.clicksToCheck));
    client.Option("member-window-delay", std::to_string(c.openDelayMs));
    OpenLobby();
    ravot::MarkRoomMemberAt(2);  // the last entry
    // The selection is read before the double click; the person's place (no
    // selection, the view at the top) is posted back behind it.
    EXPECT_TRUE(MessagesAre(Sent(client, "room:Lobby"), {{"room:Lobby/list", LB_GETCOUNT},
                                                         {"room:Lobby/list", LB_GETCURSEL},
                                                         {"room:Lobby/list", LB_GETTOPINDEX},
                                                         {"room:Lobby/list", LB_SETCURSEL, 2},
                                                         {"room:Lobby/list", LB_GETCURSEL},
                                                         {"room:Lobby/list", WM_LBUTTONDBLCLK, 0, 0},
                                                         {"room:Lobby/list", LB_SETCURSEL, static_cast<WPARAM>(-1)},
                                                         {"room:Lobby/list", LB_SETTOPINDEX, 0}}));
    // Each click is a press and a release; once the box reads checked it is
    // not clicked again.
    std::vector<testkit::Expected> clicks;
    for (int i = 0; i < c.clicksToCheck; ++i) {
      clicks.push_back({"member1/check", WM_LBUTTONDOWN, 0, 0});
      clicks.push_back({"member1/check", WM_LBUTTONUP, 0, 0});
    }
    EXPECT_TRUE(MessagesAre(client.Record("member1/check", {WM_LBUTTONDOWN, WM_LBUTTONUP}), clicks));
    EXPECT_TRUE(ClosedSoon("member1"));
    const auto windows = MemberWindows(client);
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0].name, "Pal Three");
    EXPECT_TRUE(windows[0].checked);
    EXPECT_TRUE(MessagesAre(client.Record("member1", {WM_CLOSE}), {{"member1", WM_CLOSE, 0, 0}}));
  }
}

// The user has the window of another member open in front, and the client is
// slow to open the new one: only the window that the double click opened is
// clicked and closed, and the user's is left as it was.
TEST_F(MemberWindow, OnlyTheWindowTheDoubleClickOpenedIsMarkedAndClosed) {
  client.Option("member-window-delay", "400");
  OpenLobby();
  client.Command({"memberwindow", "Someone Else"});
  ravot::MarkRoomMemberAt(0);
  EXPECT_TRUE(ClosedSoon("member2"));
  EXPECT_TRUE(client.Record("member1").empty());  // nothing reached the user's window
  const auto windows = MemberWindows(client);
  ASSERT_EQ(windows.size(), 2u);
  EXPECT_EQ(windows[0].name, "Someone Else");
  EXPECT_FALSE(windows[0].checked);
  EXPECT_TRUE(windows[0].open);
  EXPECT_EQ(windows[1].name, "Pal One");
  EXPECT_TRUE(windows[1].checked);
  EXPECT_EQ(windows[1].clicks, 1);
}

// A box that reads checked at once (the member was marked before, and the
// client shows it) is not clicked off again: the window is closed with the
// member still marked.
TEST_F(MemberWindow, ABoxThatReadsCheckedAtOnceIsLeftCheckedAndTheWindowClosed) {
  OpenLobby();
  client.Command({"memberwindow", "Pal One"});
  HWND box = client.Window("member1/check");
  PostMessageA(box, WM_LBUTTONDOWN, 0, 0);  // marked by hand before
  PostMessageA(box, WM_LBUTTONUP, 0, 0);
  ASSERT_TRUE(ravot::WaitFor([&] { return SendMessageA(box, BM_GETCHECK, 0, 0) != 0; }, 5));
  client.Command({"close", "member1"});
  client.ClearRecord();
  ravot::MarkRoomMemberAt(0);
  EXPECT_TRUE(ClosedSoon("member2"));
  EXPECT_TRUE(client.Record("member2/check", {WM_LBUTTONDOWN, WM_LBUTTONUP}).empty());
  const auto windows = MemberWindows(client);
  ASSERT_EQ(windows.size(), 2u);
  EXPECT_TRUE(windows[1].checked);
}

// A client that is behind with its input acts on a posted click or close a
// second late, while it answers what is sent to it at once. A click posted and
// then read for its settle time would be followed by a second click before the
// client acted on the first, and the close would come behind the second click,
// which undoes the mark. The box is clicked once; the member ends marked, and
// the window is closed after that.
TEST_F(MemberWindow, AClientSlowWithItsInputEndsWithTheMemberMarked) {
  client.Option("member-input-delay", "1000");
  OpenLobby();
  ravot::MarkRoomMemberAt(2);
  EXPECT_TRUE(MessagesAre(client.Record("member1/check", {WM_LBUTTONDOWN, WM_LBUTTONUP}),
                          {{"member1/check", WM_LBUTTONDOWN, 0, 0}, {"member1/check", WM_LBUTTONUP, 0, 0}}));
  EXPECT_TRUE(ClosedSoon("member1"));
  const auto windows = MemberWindows(client);
  ASSERT_EQ(windows.size(), 1u);
  EXPECT_EQ(windows[0].name, "Pal Three");
  EXPECT_TRUE(windows[0].checked);  // as the window closed
  EXPECT_EQ(windows[0].clicks, 1);
}

TEST_F(MemberWindow, AnIndexOutsideTheListOrNoRoomSendsNothingFurther) {
  OpenLobby();
  struct Case {
    int index;
    std::vector<testkit::Expected> sent;
  };
  const Case cases[] = {{3, {{"room:Lobby/list", LB_GETCOUNT}}},
                        {1000, {{"room:Lobby/list", LB_GETCOUNT}}},
                        {-1, {}}};  // below 0 needs no count
  for (const auto& c : cases) {
    client.ClearRecord();
    ravot::MarkRoomMemberAt(c.index);
    EXPECT_TRUE(MessagesAre(Sent(client), c.sent)) << c.index;
  }
  client.Reset();
  client.Command({"welcome"});
  ravot::MarkRoomMemberAt(0);
  ravot::MarkRoomMember(L"Pal One");
  EXPECT_TRUE(Sent(client).empty());
  EXPECT_TRUE(MemberWindows(client).empty());
}

TEST_F(MemberWindow, MarkByNameIgnoresLetterCaseButNeverMarksTheOwnName) {
  struct Case {
    std::wstring asked;
    std::vector<std::string> opened;
  };
  const Case cases[] = {
      {L"pAL tHREE", {"Pal Three"}},
      {L"twin", {"TWIN"}},  // the first in list order of two that differ in case only
      {L"Guest Zop", {}},
      {L"GUEST ZOP", {}},
      {L"Pal", {}},
  };
  for (const auto& c : cases) {
    client.Reset();
    client.Command({"welcome"});
    client.OpenRoom("Lobby", {"Pal One", "Guest Zop", "TWIN", "Pal Three", "Twin"});
    ravot::MarkRoomMember(c.asked);
    EXPECT_EQ(OpenedFor(), c.opened);
    if (!c.opened.empty()) {
      EXPECT_TRUE(ClosedSoon("member1"));
    }
    EXPECT_EQ(client.Record("room:Lobby/list", {WM_LBUTTONDBLCLK}).size(), c.opened.size());
  }
}

// The person has a member selected and the list scrolled: after a mark the
// member list shows the same, whichever entry was marked. A person who clicks
// another member between the operation's selection and its double click (the
// client busy for 0.6 s meanwhile) is not overruled: nobody's window opens, and
// their click stands.
TEST_F(MemberWindow, ThePersonsSelectionAndViewOfTheMemberListComeBack) {
  struct Case {
    const char* name;
    void (*mark)();
    testkit::ListPlace before;
    std::string marked;  // empty: nobody
    bool personClicks = false;
  };
  const Case cases[] = {
      {"the first entry", [] { ravot::MarkRoomMemberAt(0); }, {2, 0}, "Member 1"},
      {"far down", [] { ravot::MarkRoomMemberAt(27); }, {2, 0}, "Member 28"},
      {"by name, the view scrolled", [] { ravot::MarkRoomMember(L"member 4"); }, {20, 12}, "Member 4"},
      {"nothing selected", [] { ravot::MarkRoomMemberAt(25); }, {-1, 5}, "Member 26"},
      {"the person clicks another member", [] { ravot::MarkRoomMemberAt(0); }, {2, 0}, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    client.Reset();
    client.Command({"welcome"});
    client.OpenRoom("Lobby");
    client.Command({"members", "Lobby", "30"});
    client.Select("room:Lobby/list", c.before);
    ASSERT_EQ(client.Selection("room:Lobby/list"), c.before);
    if (c.personClicks) client.Misbehave("room:Lobby/list", "select-after", {LB_SETCURSEL, 5, 600});
    c.mark();
    const auto windows = MemberWindows(client);
    if (c.marked.empty()) {
      EXPECT_TRUE(windows.empty());
      EXPECT_EQ(client.Selection("room:Lobby/list"), (testkit::ListPlace{5, c.before.top}));
      continue;
    }
    EXPECT_TRUE(ClosedSoon("member1"));
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0].name, c.marked);
    EXPECT_TRUE(windows[0].checked);
    EXPECT_EQ(client.Selection("room:Lobby/list"), c.before);
  }
}

// At a limit the operation stops, sends nothing further (no close), and the
// program's own windows were handled meanwhile.
TEST_F(MemberWindow, LimitsEndTheWaitsQuietlyAndTheProgramStaysResponsive) {
  struct Case {
    const char* option;
    const char* value;
  };
  constexpr double kLimit = 1.0;
  for (const Case c : {Case{"member-window", "0"}, Case{"checkbox-clicks", "0"}}) {
    SCOPED_TRACE(c.option);
    client.Reset();
    client.Option(c.option, c.value);
    OpenLobby();
    ravot::limits::ClientWindowLimit limit(kLimit);
    Responsiveness own(200);
    const double start = ravot::MonotonicSeconds();
    ravot::MarkRoomMemberAt(0);
    const double returnedAt = ravot::MonotonicSeconds();
    EXPECT_GE(returnedAt - start, kLimit);
    EXPECT_LT(returnedAt - start, kLimit + 0.5);
    EXPECT_TRUE(own.HandledDuringTheWait(returnedAt));
    EXPECT_TRUE(client.Record("member", {WM_CLOSE}).empty());
    EXPECT_LE(client.Record("member1/check", {WM_LBUTTONUP}).size(),
              static_cast<size_t>(ravot::limits::kCheckBoxClicks));
  }
}

TEST_F(MemberWindow, ABoxThatNeverReadsCheckedIsClickedAFixedNumberOfTimes) {
  client.Option("checkbox-clicks", "0");
  OpenLobby();
  ravot::limits::ClientWindowLimit limit(10);
  const double start = ravot::MonotonicSeconds();
  ravot::MarkRoomMemberAt(1);
  const double took = ravot::MonotonicSeconds() - start;
  constexpr int kClicks = ravot::limits::kCheckBoxClicks;
  EXPECT_LT(took, kClicks * ravot::limits::kCheckBoxSettleSeconds + 1);
  EXPECT_EQ(client.Record("member1/check", {WM_LBUTTONUP}).size(), static_cast<size_t>(kClicks));
  EXPECT_TRUE(client.Record("member1", {WM_CLOSE}).empty());
  const auto windows = MemberWindows(client);
  ASSERT_EQ(windows.size(), 1u);
  EXPECT_EQ(windows[0].name, "Guest Zop");  // by index, the own name too
  EXPECT_TRUE(windows[0].open);
}

TEST_F(MemberWindow, WithoutClientReturnAtOnce) {
  testkit::ExpectEachReturnsAtOnceWithoutClient(
      client, {
                  {"LocateMemberWindow", [] { EXPECT_EQ(ravot::LocateMemberWindow(), nullptr); }},
                  {"MarkRoomMemberAt", [] { ravot::MarkRoomMemberAt(0); }},
                  {"MarkRoomMember", [] { ravot::MarkRoomMember(L"Pal One"); }},
              });
}

}  // namespace
