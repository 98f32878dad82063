// Waiting for room entry, Parental Controls, and every limit of the menus
// operations, against the stand-in in its own process.
#include <gtest/gtest.h>

#include <functional>

#include "client/client.h"
#include "menus/menus.h"
#include "menus/tests/menus_testing.h"
#include "testing/fixture.h"
#include "testing/without_client.h"
#include "testing/user_input.h"

namespace {

using testkit::Expected;
using testkit::MessagesAre;

class Dialogs : public WithStandin {
 protected:
  void Options(const std::vector<std::pair<std::string, std::string>>& options) {
    for (const auto& [name, value] : options) client.Option(name, value);
  }
  std::string RoomCaption() { return ravot::ToWindows1252(ravot::ReadWindowCaption(ravot::LocateChatRoom())); }
  bool BoxShowing() { return ravot::LocateClientMessageBox() != nullptr; }
};

std::vector<Expected> SpacePresses(const std::string& tag, int presses) {
  std::vector<Expected> out;
  for (int i = 0; i < presses; ++i) {
    out.push_back({tag, WM_KEYDOWN, VK_SPACE});
    out.push_back({tag, WM_KEYUP, VK_SPACE});
  }
  return out;
}

TEST_F(Dialogs, RoomEntryEndsOnceTheRoomIsEnteredOrItsBoxIsGone) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> options;
    bool roomOpen;           // "Lobby" is open before
    const wchar_t* awaited;  // the name given to AwaitRoomEntry ("Town Square" is typed)
    std::string caption;     // the chat room's caption afterwards
    int passes;              // passes of two Space presses on the stand-in's own box
  };
  const Case cases[] = {
      {"entered later, named otherwise", {{"room-delay", "400"}}, true, L"  town SQUARE ", "Town Square", 0},
      {"a room opens later", {{"room-delay", "400"}}, false, L"townsquare", "Town Square", 0},
      {"refused: two presses a pass", {{"room-refuse", "3"}}, true, L"Town Square", "Lobby", 2},
      {"entered while a box shows",
       {{"room-delay", "300"}, {"room-notice", "1"}},
       true,
       L"Town Square",
       "Town Square",
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    client.Reset();
    if (c.roomOpen) client.OpenRoom("Lobby");
    Options(c.options);
    ravot::EnterChatRoom(L"Town Square");
    ravot::AwaitRoomEntry(c.awaited);
    EXPECT_EQ(RoomCaption(), c.caption);
    EXPECT_FALSE(BoxShowing());
    EXPECT_TRUE(MessagesAre(client.Record("roombox/"), SpacePresses("roombox/Button1", 2 * c.passes)));
  }
}

// The system's own box goes at the first press; the second of the pass may find
// it going or gone, and the wait ends all the same.
TEST_F(Dialogs, RoomEntryAnswersTheSystemsOwnBox) {
  client.OpenRoom("Lobby");
  client.Option("room-refuse", "1");
  ravot::EnterChatRoom(L"Town Square");
  const double start = ravot::MonotonicSeconds();
  ravot::AwaitRoomEntry(L"Town Square");
  EXPECT_LT(ravot::MonotonicSeconds() - start, 2.0);
  EXPECT_FALSE(BoxShowing());
  const auto presses = client.Record("box/Button1");
  ASSERT_GE(presses.size(), 2u);
  EXPECT_TRUE(MessagesAre({presses.begin(), presses.begin() + 2}, SpacePresses("box/Button1", 1)));
  EXPECT_EQ(RoomCaption(), "Lobby");
}

// The person has a box of the client's open (a question of its own) when the
// wait begins: it is never pressed, whether the room is entered, refused (the
// refusal's own box is pressed) or never comes.
TEST_F(Dialogs, RoomEntryNeverPressesABoxThatWasOpenBefore) {
  constexpr double kLimit = 1.0;
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> options;
    const wchar_t* awaited;
    std::string caption;     // the chat room's caption afterwards
    const char* pressedTag;  // the refusal's box, pressed; none when empty
  };
  const Case cases[] = {
      {"entered later", {{"room-delay", "300"}}, L"Town Square", "Town Square", ""},
      {"refused", {{"room-refuse", "1"}}, L"Town Square", "Lobby", "box2/Button1"},
      {"never entered", {}, L"Elsewhere", "Town Square", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    client.Reset();
    client.OpenRoom("Lobby");
    client.Command({"userbox", "Your session is about to end."});
    ASSERT_TRUE(ravot::WaitFor([] { return ravot::LocateClientMessageBox() != nullptr; }, 5));
    HWND own = ravot::LocateClientMessageBox();
    client.ClearRecord();
    Options(c.options);
    ravot::limits::ClientWindowLimit limit(kLimit);
    ravot::EnterChatRoom(L"Town Square");
    ravot::AwaitRoomEntry(c.awaited);
    EXPECT_EQ(RoomCaption(), c.caption);
    EXPECT_TRUE(client.Record("box/").empty());
    EXPECT_TRUE(IsWindowVisible(own));
    if (*c.pressedTag) {
      EXPECT_FALSE(client.Record(c.pressedTag, {WM_KEYDOWN}).empty());
    }
  }
}

TEST_F(Dialogs, ParentalControlsAnswerIsTheModalTextWithoutLineBreaks) {
  struct Case {
    const char* text;
    const char* clicks;  // the modal window opens at this click
    bool canSet;
  };
  const Case cases[] = {
      {"Set Parental Controls", "1", true},      {"Set Parental Controls\r\n", "2", true},
      {"Set Parental\r\n Controls", "1", true},  {"set parental controls", "1", false},
      {"Parental Controls are set", "1", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    client.Reset();
    client.Option("parental-text", c.text);
    client.Option("parental-clicks", c.clicks);
    EXPECT_EQ(ravot::CanSetParentalControls(), c.canSet);
    EXPECT_TRUE(MessagesAre(client.Record("keyword", {WM_SETTEXT}),
                            {{"keyword", WM_SETTEXT, 0, 0, "aol://4344:1580.prntcon.12263709.564517913"}}));
    std::vector<Expected> clicks;
    for (int i = 0; i < std::stoi(c.clicks); ++i)
      clicks.insert(clicks.end(), {{"parental/icon1", WM_LBUTTONDOWN}, {"parental/icon1", WM_LBUTTONUP}});
    EXPECT_TRUE(MessagesAre(client.Record("parental/"), clicks));
    testkit::Eventually([&] { return client.Record("parental", {WM_CLOSE}).size() >= 2; }, 5);
    EXPECT_TRUE(
        MessagesAre(client.Record("parental", {WM_CLOSE}), {{"parental-modal", WM_CLOSE}, {"parental", WM_CLOSE}}));
  }
}

// The user has Parental Controls open from before, with the modal window its
// icon opened still showing; the client opens the new window a moment after
// the keyword, and the new modal window at the second click. Only those two
// are clicked, read and closed.
TEST_F(Dialogs, ParentalControlsActsOnlyOnTheWindowsItsKeywordAndClicksOpened) {
  client.Option("parental-text", "Parental Controls are set");
  ravot::GoToKeyword(L"aol://4344:1580.prntcon.12263709.564517913");
  ravot::ClickWindow(client.Window("parental/icon1"));
  ASSERT_TRUE(ravot::WaitFor([] { return ravot::FindTopWindow("_AOL_Modal") != nullptr; }, 5));
  Options({{"parental-text", "Set Parental Controls"}, {"parental-open-ms", "300"}, {"parental-clicks", "2"}});
  client.ClearRecord();

  EXPECT_TRUE(ravot::CanSetParentalControls());
  EXPECT_TRUE(MessagesAre(client.Record("parental", {WM_LBUTTONUP, WM_CLOSE}), {{"parental2/icon1", WM_LBUTTONUP},
                                                                                {"parental2/icon1", WM_LBUTTONUP},
                                                                                {"parental-modal2", WM_CLOSE},
                                                                                {"parental2", WM_CLOSE}}));
  EXPECT_NE(client.Window("parental"), nullptr);
  EXPECT_NE(client.Window("parental-modal"), nullptr);
}

// The client answers the press of its box's OK by closing the box, and the
// press gets no answer: it did its work, and the wait ends with the box gone.
TEST_F(Dialogs, RoomEntryGoesOnAfterAnOkPressThatClosedTheBoxUnanswered) {
  constexpr long kBusyMs = ravot::limits::kSendMilliseconds + 600;
  client.OpenRoom("Lobby");
  client.Option("room-refuse", "1");  // the system's own box
  client.Misbehave("box/Button1", "die-unanswered", {WM_KEYUP, kBusyMs});
  ravot::EnterChatRoom(L"Town Square");
  const double start = ravot::MonotonicSeconds();
  ravot::AwaitRoomEntry(L"Town Square");
  EXPECT_LT(ravot::MonotonicSeconds() - start, kBusyMs / 1000.0 + 1);
  EXPECT_FALSE(BoxShowing());
  EXPECT_EQ(client.Record("box/Button1", {WM_KEYUP}).size(), 1u);
}

// Every wait gives up at its limit, sends nothing further, and lets the
// program's windows run meanwhile; the popup menu's wait alone holds them (the
// look for a late menu after it lets them run: toolbar_menus_tests.cpp).
TEST_F(Dialogs, EveryLimitEndsInTimeAndOnlyThePopupMenuWaitHoldsThePrograms) {
  constexpr double kLimit = 1.0;
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> options;
    std::function<void()> run;
    double least, most;  // seconds
  };
  const double popup = ravot::limits::kPopupMenuSeconds;
  // A menu that did not come is looked for once more after the client answers.
  const double latePopup = popup + ravot::limits::kLateMenuSeconds;
  const Case cases[] = {
      {"popup menu", {}, [] { ravot::PickToolbarMenuEntry(1, {VK_RETURN}); }, latePopup, latePopup + 0.5},
      {"profile window",
       {{"profile-window", "0"}},
       [] { EXPECT_EQ(ravot::ReadMemberProfile(L"Pal"), L""); },
       kLimit,
       kLimit + 0.5},
      {"profile answer",
       {{"profile-answer", "0"}},
       [] { EXPECT_EQ(ravot::ReadMemberProfile(L"Pal"), L""); },
       kLimit,
       kLimit + 0.5},
      // The icon is clicked every 0.6 s until the limit; before, the pick sees
      // its menu go and asks the client once whether it has handled the choice.
      {"mail preferences window",
       {{"mailprefs-clicks", "0"}},
       [] { EXPECT_FALSE(ravot::ApplyMailPreferences()); },
       kLimit,
       kLimit + 0.6 + 0.7},
      {"room never entered", {}, [] { ravot::AwaitRoomEntry(L"Elsewhere"); }, kLimit, kLimit + 0.5},
      {"box never goes",
       {{"room-refuse", "never"}},
       [] {
         ravot::EnterChatRoom(L"Town Square");
         ravot::AwaitRoomEntry(L"Town Square");
       },
       kLimit,
       kLimit + 0.5},
      {"box without OK",
       {{"room-notice", "1"}, {"room-box-button", "Cancel"}},
       [] {
         ravot::EnterChatRoom(L"Town Square");
         ravot::AwaitRoomEntry(L"Town Square");
       },
       kLimit,
       kLimit + 0.5},
      {"parental window",
       {{"parental", "0"}},
       [] { EXPECT_FALSE(ravot::CanSetParentalControls()); },
       kLimit,
       kLimit + 0.5},
      {"parental modal",
       {{"parental-clicks", "0"}},
       [] { EXPECT_FALSE(ravot::CanSetParentalControls()); },
       0.3 + kLimit,
       0.3 + kLimit + 0.8 + 0.5},
  };
  menus_testing::TickingWindow ticking;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    client.Reset();
    client.OpenRoom("Lobby");
    for (const auto& [name, value] : c.options) client.Option(name, value);
    ravot::limits::ClientWindowLimit limit(kLimit);
    ticking.Restart();
    const double start = ravot::MonotonicSeconds();
    c.run();
    const double took = ravot::MonotonicSeconds() - start;
    EXPECT_GE(took, c.least);
    EXPECT_LT(took, c.most);
    EXPECT_GT(ticking.Ticks(), 5);
    // Nothing further: no window is closed, no box ticked.
    EXPECT_TRUE(client.Record("", {WM_CLOSE, BM_SETCHECK}).empty());
  }
}

TEST_F(Dialogs, WithoutTheClientNothingWaits) {
  testkit::ExpectEachReturnsAtOnceWithoutClient(
      client, {
                  {"RunClientMenuItem", [] { ravot::RunClientMenuItem(0, 0); }},
                  {"RunClientMenuItemByText", [] { ravot::RunClientMenuItemByText(L""); }},
                  {"PressThirdIconMenuDown5", [] { EXPECT_FALSE(ravot::PressThirdIconMenuDown5()); }},
                  {"PressThirdIconMenuDown4", [] { EXPECT_FALSE(ravot::PressThirdIconMenuDown4()); }},
                  {"PressThirdIconMenuDown2", [] { EXPECT_FALSE(ravot::PressThirdIconMenuDown2()); }},
                  {"PressThirdIconMenuUpRight", [] { EXPECT_FALSE(ravot::PressThirdIconMenuUpRight()); }},
                  {"ReadMemberProfile", [] { EXPECT_EQ(ravot::ReadMemberProfile(L"Pal One"), L""); }},
                  {"ApplyMailPreferences", [] { EXPECT_FALSE(ravot::ApplyMailPreferences()); }},
                  {"CanSetParentalControls", [] { EXPECT_FALSE(ravot::CanSetParentalControls()); }},
                  // With no room and no box, only an empty room name (or spaces) is entered at once.
                  {"AwaitRoomEntry of spaces", [] { ravot::AwaitRoomEntry(L"  "); }},
              });
}

}  // namespace
