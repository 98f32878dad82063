// Toolbar icon menus, the member profile and the mail preferences, against the
// stand-in in its own process (popup menus of another process take posted keys).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "client/client.h"
#include "menus/menu_seen.h"
#include "menus/menus.h"
#include "menus/tests/menus_testing.h"
#include "standin/menus.h"
#include "standin/protocol.h"
#include "testing/fixture.h"
#include "testing/own_window.h"
#include "testing/user_input.h"

namespace {

using menus_testing::AwaitPicks;
using testkit::Expected;
using testkit::MessagesAre;

class ToolbarMenus : public WithStandin {
 protected:
  void SetUp() override {
    WithStandin::SetUp();
    // A menu left open by the test before closes as the stand-in resets.
    ASSERT_TRUE(testkit::Eventually([] { return !menus_testing::VisiblePopupMenu(); }, 5));
  }
  // The tags of the windows that a WM_CLOSE reached, once `count` have.
  std::vector<std::string> Closed(size_t count) {
    std::vector<std::string> tags;
    testkit::Eventually([&] { return client.Record("", {WM_CLOSE}).size() >= count; }, 5);
    for (const auto& r : client.Record("", {WM_CLOSE})) tags.push_back(r.tag);
    return tags;
  }
};

std::vector<Expected> IconClick(const std::string& tag) { return {{tag, WM_LBUTTONDOWN}, {tag, WM_LBUTTONUP}}; }

TEST_F(ToolbarMenus, ThirdIconOperationsChooseTheirEntries) {
  struct Case {
    const char* name;
    bool (*run)();
    unsigned entry;
  };
  const Case cases[] = {
      {"Down5", ravot::PressThirdIconMenuDown5, standin::kThirdFive},
      {"Down4", ravot::PressThirdIconMenuDown4, standin::kThirdFour},
      {"Down2", ravot::PressThirdIconMenuDown2, standin::kThirdTwo},
      {"UpRight", ravot::PressThirdIconMenuUpRight, standin::kThirdMoreOne},  // the last entry's submenu
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    client.Reset();
    EXPECT_TRUE(c.run());
    const auto picks = AwaitPicks(client, 1);
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0].icon, 3);
    EXPECT_EQ(picks[0].id, c.entry);
    EXPECT_TRUE(MessagesAre(client.Record("toolbar/"), IconClick("toolbar/icon3")));
  }
}

// The person types in the room while a pick runs: their key comes as the
// client's menu shows, before ours, and the client takes its time over it, so
// that our keys come meanwhile. Having acted on a key of the input, the menu
// removes from the queue the first key message of that kind, which is then one
// of ours, for posted messages come before input: that key of ours would be
// lost unread, and the pick choose the entry above its own. The pick chooses
// its entry, and says so.
HANDLE g_personsKeyHeld = nullptr;
void PressPersonsKey(HWND) {
  testkit::PressKey('W');  // no entry's access key
  WaitForSingleObject(g_personsKeyHeld, 5000);
}

TEST_F(ToolbarMenus, APersonsKeyInTheMenuTakesNoneOfOurs) {
  client.OpenRoom("Lobby");
  testkit::ClickWindowCentre(client.Window("room:Lobby/input"));  // where the person types
  ASSERT_TRUE(testkit::Eventually([&] { return GetForegroundWindow() == client.Window("frame"); }, 5));
  client.Command({"holdmenukey", std::to_string('W'), "300"});
  g_personsKeyHeld = OpenEventW(SYNCHRONIZE, FALSE, standin::kMenuKeyHeldEvent);
  ASSERT_NE(g_personsKeyHeld, nullptr);
  ravot::menus_detail::WhenMenuSeen(PressPersonsKey);
  const bool done = ravot::PressThirdIconMenuDown2();
  ravot::menus_detail::WhenMenuSeen(nullptr);
  const bool held = WaitForSingleObject(g_personsKeyHeld, 0) == WAIT_TIMEOUT;  // taken by the wait above
  CloseHandle(g_personsKeyHeld);
  EXPECT_TRUE(held);
  EXPECT_TRUE(done);
  const auto picks = AwaitPicks(client, 1);
  ASSERT_EQ(picks.size(), 1u);
  EXPECT_EQ(picks[0].id, standin::kThirdTwo);
}

// What the pick can tell: a menu still showing after the keys chose nothing
// (it is closed), and a flow on top of the pick sees that the window of its
// entry did not follow once the client had handled the choice. Neither is
// reported as done, nothing more is sent, and the flow waits, at the client-
// window limit in force (15 s), for no window that will not come.
TEST_F(ToolbarMenus, APickThatChoseNoEntrySaysSoAndTheFlowsOnItEnd) {
  struct Case {
    const char* name;
    std::pair<std::string, std::string> option;  // of the stand-in, when given
    std::function<bool()> run;
    unsigned picked;  // the entry the client chose (0: none)
  };
  const Case cases[] = {
      {"keys that choose nothing", {}, [] { return ravot::PickToolbarMenuEntry(3, {VK_DOWN}); }, 0},
      {"keys that open a submenu",
       {},
       [] {
         return ravot::PickToolbarMenuEntry(3, {VK_UP, VK_RIGHT});
       },
       0},
      {"the profile request does not follow",
       {"profile-window", "0"},
       [] { return !ravot::ReadMemberProfile(L"Pal One").empty(); },
       standin::kTenthProfile},
      {"the preferences do not follow",
       {"prefs-window", "0"},
       [] { return ravot::ApplyMailPreferences(); },
       standin::kSixthPreferences},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    client.Reset();
    client.Command({"profile", "Pal One", standin::Hex("Name: Pal One")});
    if (!c.option.first.empty()) client.Option(c.option.first, c.option.second);
    const double start = ravot::MonotonicSeconds();
    EXPECT_FALSE(c.run());
    EXPECT_LT(ravot::MonotonicSeconds() - start,
              ravot::limits::kMenuKeysSeconds * 2 + ravot::limits::kEntryWindowSeconds + 0.5);
    const auto picks = AwaitPicks(client, 1);
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0].id, c.picked);
    EXPECT_TRUE(testkit::Eventually([] { return !menus_testing::VisiblePopupMenu(); }, 5));
    EXPECT_TRUE(client.Record("", {WM_SETTEXT, BM_SETCHECK, WM_CLOSE}).empty());
  }
}

// A popup menu of another program (here the test's own) that shows while a
// pick runs gets no key, whether the client's menu comes or not.
TEST_F(ToolbarMenus, APopupMenuOfAnotherProgramGetsNoKey) {
  struct Case {
    const char* name;
    int icon;
    std::vector<unsigned> picked;  // the client's menu entries chosen
  };
  const Case cases[] = {
      {"the client's menu comes", 3, {standin::kThirdTwo}}, {"no menu comes", 1, {}},  // the first icon opens none
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    client.Reset();
    menus_testing::OwnPopupMenu own;  // showing before the call, and during it
    HWND ownMenu = menus_testing::VisiblePopupMenu();
    ravot::PickToolbarMenuEntry(c.icon, {VK_DOWN, VK_DOWN, VK_RETURN});
    const auto picks = AwaitPicks(client, c.picked.size());
    ASSERT_EQ(picks.size(), c.picked.size());
    for (size_t i = 0; i < picks.size(); ++i) EXPECT_EQ(picks[i].id, c.picked[i]);
    if (c.picked.empty()) {
      EXPECT_TRUE(IsWindowVisible(ownMenu));  // not even an Escape reached it
    }
    EXPECT_EQ(own.Chosen(), 0u);
  }
}

// A client too busy to show its menu within the limit shows it once it gets to
// the click: the pick closes it then, and the next pick chooses from the menu
// of its own icon.
TEST_F(ToolbarMenus, AClientMenuThatShowsAfterTheLimitIsClosedForTheNextPick) {
  // Busy past the menu's limit, and answering again before the pick's question
  // whether it does (sent at that limit) gives up.
  client.Hang(static_cast<DWORD>(ravot::limits::kPopupMenuSeconds * 1000 + ravot::limits::kSendMilliseconds * 3 / 4));
  ravot::PressThirdIconMenuDown5();
  ravot::PickToolbarMenuEntry(6, {VK_DOWN, VK_RETURN});
  const auto picks = AwaitPicks(client, 2);
  ASSERT_EQ(picks.size(), 2u);
  EXPECT_EQ(picks[0].icon, 3);
  EXPECT_EQ(picks[0].id, 0u);  // left with Escape
  EXPECT_EQ(picks[1].icon, 6);
  EXPECT_EQ(picks[1].id, standin::kSixthA);
  EXPECT_TRUE(testkit::Eventually([] { return !menus_testing::VisiblePopupMenu(); }, 5));
}

// After the wait for the pick's menu, which does not yield, the look for a
// menu that shows late does: a timer of the program's own ticks in it.
std::vector<double> g_ticks;
LRESULT CALLBACK TickRecorded(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  if (m == WM_TIMER) g_ticks.push_back(ravot::MonotonicSeconds());
  return DefWindowProcW(w, m, wp, lp);
}

TEST_F(ToolbarMenus, TheLookForALateMenuLetsTheProgramsWindowsRun) {
  std::vector<double>& ticks = g_ticks;
  ticks.clear();
  HWND own = testkit::CreateOwnWindow(L"LateMenuTimerWindow", TickRecorded);
  SetTimer(own, 1, 50, nullptr);
  ravot::PickToolbarMenuEntry(1, {VK_DOWN, VK_RETURN});  // the first icon opens no menu
  const double end = ravot::MonotonicSeconds();
  DestroyWindow(own);
  // The question whether the client answers opens the look for a late menu.
  const auto asked = client.Record("toolbar/", {WM_NULL});
  ASSERT_EQ(asked.size(), 1u);
  const auto inLook = std::count_if(ticks.begin(), ticks.end(), [&](double t) { return t > asked[0].time && t < end; });
  EXPECT_GT(inLook, 0);
}

// The cursor is parked beyond the screen's corner (the screen's size in twips:
// 1024 x 768 pixels at 96 dots per inch) while the menu is driven, and put back.
TEST_F(ToolbarMenus, CursorIsParkedAndComesBackOnEveryWayOut) {
  const POINT start{321, 123}, parked{15360, 11520};
  struct Case {
    const char* name;
    int icon;
    std::vector<POINT> moves;
    size_t messages;  // to the toolbar's icons
  };
  const Case cases[] = {
      {"an entry chosen", 3, {parked, start}, 2},
      {"no menu comes (limit)", 1, {parked, start}, 3},  // the click, then whether the client answers
      {"no such icon", 13, {}, 0},                       // the toolbar has 12
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    client.Reset();
    menus_testing::CursorMovesRecorded cursor(start);
    const double begin = ravot::MonotonicSeconds();
    ravot::PickToolbarMenuEntry(c.icon, {VK_DOWN, VK_RETURN});
    EXPECT_LT(ravot::MonotonicSeconds() - begin,
              ravot::limits::kPopupMenuSeconds + ravot::limits::kLateMenuSeconds + 0.5);
    const auto moves = cursor.Moves();
    ASSERT_EQ(moves.size(), c.moves.size());
    for (size_t i = 0; i < moves.size(); ++i) {
      EXPECT_EQ(moves[i].x, c.moves[i].x);
      EXPECT_EQ(moves[i].y, c.moves[i].y);
    }
    EXPECT_EQ(client.Record("toolbar/").size(), c.messages);
  }
  client.Quit();  // no client at all: nothing to click, the cursor stays
  menus_testing::CursorMovesRecorded cursor(start);
  ravot::PressThirdIconMenuDown2();
  EXPECT_TRUE(cursor.Moves().empty());
}

TEST_F(ToolbarMenus, MemberProfileIsReadWhenItsViewIsFirstSeen) {
  const std::string profile = "Name: Pal One\r\nHobbies: chess \xB7 go";
  struct Case {
    const char* name;
    const char* screenName;
    const char* delayMs;  // "Member Profile" shows its text this much later
    std::wstring result;
    std::vector<std::string> closed;
  };
  const Case cases[] = {
      {"a profile", "Pal One", "0", ravot::FromWindows1252(profile), {"profile", "getprofile"}},
      {"its text comes later", "Pal One", "600", L"", {"profile", "getprofile"}},
      {"no such member", "Nobody Here", "0", L"< No Profile >", {"getprofile"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    client.Reset();
    client.Command({"profile", "Pal One", standin::Hex(profile)});
    client.Option("profile-delay", c.delayMs);
    EXPECT_EQ(ravot::ReadMemberProfile(ravot::FromWindows1252(c.screenName)), c.result);
    const auto picks = AwaitPicks(client, 1);
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0].icon, 10);
    EXPECT_EQ(picks[0].id, standin::kTenthProfile);
    EXPECT_TRUE(MessagesAre(client.Record("getprofile/"), {{"getprofile/name", WM_SETTEXT, 0, 0, c.screenName},
                                                           {"getprofile/icon1", WM_LBUTTONDOWN},
                                                           {"getprofile/icon1", WM_LBUTTONUP}}));
    EXPECT_EQ(Closed(c.closed.size()), c.closed);
    if (c.closed.size() == 1) {  // the message box was answered with Space on its OK button
      EXPECT_TRUE(MessagesAre(client.Record("box/"),
                              {{"box/Button1", WM_KEYDOWN, VK_SPACE}, {"box/Button1", WM_KEYUP, VK_SPACE}}));
    }
  }
}

// Windows of each kind that the user has open (or that an earlier call left at
// its limit) are left alone: the answer comes from the windows the call opened.
TEST_F(ToolbarMenus, MemberProfileUsesOnlyTheWindowsItOpened) {
  const std::string profile = "Name: Pal One";
  struct Case {
    const char* name;
    std::vector<std::string> open;  // the command that opens the user's window
    const char* tag;
  };
  const Case cases[] = {
      {"a profile window", {"userprofile", standin::Hex("Name: Old One")}, "userprofile"},
      {"a request window", {"userrequest", "Old One"}, "userrequest"},
      {"a message box", {"userbox", "Your session is about to end."}, "box"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    client.Reset();
    client.Command({"profile", "Pal One", standin::Hex(profile)});
    client.Command(c.open);
    ASSERT_TRUE(testkit::Eventually([&] { return client.Window(c.tag) != nullptr; }, 5));
    client.ClearRecord();
    EXPECT_EQ(ravot::ReadMemberProfile(L"Pal One"), ravot::FromWindows1252(profile));
    EXPECT_EQ(Closed(2), (std::vector<std::string>{"profile", "getprofile"}));
    EXPECT_TRUE(client.Record(c.tag).empty());  // nothing reached the user's window
    EXPECT_TRUE(client.Window(c.tag));
  }
}

TEST_F(ToolbarMenus, MailPreferencesUseOnlyTheWindowsTheyOpened) {
  for (const char* tag : {"userprefs", "usermailprefs"}) {
    SCOPED_TRACE(tag);
    client.Reset();
    client.Command({tag});
    client.ClearRecord();
    ravot::ApplyMailPreferences();
    EXPECT_EQ(client.Command({"mailprefs"}), "010000");
    EXPECT_EQ(Closed(1), std::vector<std::string>{"prefs"});
    EXPECT_TRUE(client.Record(tag).empty());  // nothing reached the user's window
    EXPECT_TRUE(client.Window(tag));
  }
}

// The client answers Save and OK by closing their window, and such a press
// may get no answer: the press did its work, and the steps after it follow.
TEST_F(ToolbarMenus, APressThatClosedItsWindowIsFollowedByTheStepsAfterIt) {
  // The window goes, and the client is busy for longer than a send waits.
  constexpr long kBusyMs = ravot::limits::kSendMilliseconds + 600;
  client.Misbehave("mailprefs/icon1", "die-unanswered", {WM_LBUTTONUP, kBusyMs});
  ravot::ApplyMailPreferences();
  EXPECT_EQ(client.Command({"mailprefs"}), "010000");
  EXPECT_EQ(Closed(1), std::vector<std::string>{"prefs"});

  client.Reset();
  client.Misbehave("box/Button1", "die-unanswered", {WM_KEYUP, kBusyMs});
  EXPECT_EQ(ravot::ReadMemberProfile(L"Nobody Here"), L"< No Profile >");
  EXPECT_EQ(Closed(1), std::vector<std::string>{"getprofile"});
}

// A read of the profile that the client leaves unanswered is no profile: the
// view is read again once the client answers.
TEST_F(ToolbarMenus, AProfileReadLeftUnansweredIsReadAgain) {
  client.Command({"profile", "Pal One", standin::Hex("Name: Pal One")});
  client.Misbehave("profile/view", "hang-after", {WM_GETTEXTLENGTH, ravot::limits::kSendMilliseconds + 600});
  EXPECT_EQ(ravot::ReadMemberProfile(L"Pal One"), L"Name: Pal One");
  EXPECT_EQ(client.Command({"misbehaved"}), "hang-after 1\n");
}

TEST_F(ToolbarMenus, MailPreferencesGetTheSameThreeChecksWhateverTheyShowed) {
  struct Case {
    const char* checks;  // what the six boxes show when the window opens
    const char* clicks;  // the window opens at this click on the third icon
    const char* boxes;   // how many boxes it has
    const char* saved;   // what its icon saved
  };
  const Case cases[] = {
      {"000000", "1", "6", "010000"},
      {"111111", "3", "6", "011110"},
      {"101011", "1", "6", "011010"},
      {"1111", "1", "4", "0111"},  // no sixth box: its message is not sent
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.checks);
    client.Reset();
    client.Option("mailprefs-checks", c.checks);
    client.Option("mailprefs-clicks", c.clicks);
    client.Option("mailprefs-boxes", c.boxes);
    EXPECT_TRUE(ravot::ApplyMailPreferences());
    const auto picks = AwaitPicks(client, 1);
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0].icon, 6);
    EXPECT_EQ(picks[0].id, standin::kSixthPreferences);
    std::vector<Expected> checks = {{"mailprefs/box1", BM_SETCHECK, 0}, {"mailprefs/box2", BM_SETCHECK, 0xFFFFFFFF}};
    if (std::string(c.boxes) == "6") checks.push_back({"mailprefs/box6", BM_SETCHECK, 0});
    EXPECT_TRUE(MessagesAre(client.Record("mailprefs/box", {BM_SETCHECK}), checks));
    // The client opens the window a moment after the click it took: the icon
    // may be clicked once more before the window is seen.
    const auto clicks = client.Record("prefs/icon", {WM_LBUTTONDOWN});
    const size_t wanted = std::stoul(c.clicks);
    EXPECT_TRUE(clicks.size() == wanted || clicks.size() == wanted + 1) << clicks.size() << " clicks";
    for (const auto& click : clicks) EXPECT_EQ(click.tag, "prefs/icon3");
    EXPECT_EQ(client.Command({"mailprefs"}), c.saved);
    EXPECT_EQ(Closed(1), std::vector<std::string>{"prefs"});
  }
}

}  // namespace
