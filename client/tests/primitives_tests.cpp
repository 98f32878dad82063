// The window primitives against the stand-in's windows, and the path steps.
#include <gtest/gtest.h>

#include "client/client.h"
#include "testing/fixture.h"
#include "testing/without_client.h"

namespace {

class Primitives : public WithStandin {};

TEST_F(Primitives, ReadWindowTextOfEmptyAndFilledControls) {
  client.OpenRoom("Lobby");
  HWND input = client.Window("room:Lobby/input");
  EXPECT_EQ(ravot::ReadWindowText(input), L"");
  client.SetText("room:Lobby/input", "abc\xF8");
  EXPECT_EQ(ravot::ReadWindowText(input), L"abc\u00F8");
  EXPECT_EQ(ravot::ReadWindowText(nullptr), L"");
}

TEST_F(Primitives, ReadListItemTextGivesTheFirstEntry) {
  client.OpenRoom("Lobby");  // opened without members: an empty list
  HWND list = client.Window("room:Lobby/list");
  EXPECT_EQ(ravot::ReadListItemText(list), L"");
  client.AddItem("room:Lobby/list", "abc");
  client.AddItem("room:Lobby/list", "a much longer second entry \xB7");
  EXPECT_EQ(ravot::ReadListItemText(list), L"abc");
  EXPECT_EQ(ravot::ReadListItemText(nullptr), L"");
}

TEST_F(Primitives, ReadWindowCaption) {
  client.OpenRoom("Caf\xC3\xA9 Room");  // UTF-8 on the control channel
  EXPECT_EQ(ravot::ReadWindowCaption(ravot::LocateChatRoom()), L"Caf\u00E9 Room");
  EXPECT_EQ(ravot::ReadWindowCaption(nullptr), L"");
}

TEST_F(Primitives, CommandsSendExactlyTheirMessages) {
  client.OpenRoom("Lobby");
  HWND input = client.Window("room:Lobby/input");
  HWND icon = client.Window("room:Lobby/icon2");
  ravot::WriteWindowText(input, L"typed");
  ravot::ClickWindow(icon);
  ravot::PressSpaceKey(input);
  EXPECT_TRUE(testkit::MessagesAre(
      client.Record("room:Lobby/", {WM_SETTEXT, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_KEYDOWN, WM_KEYUP}),
      {{"room:Lobby/input", WM_SETTEXT, 0, 0, "typed"},
       {"room:Lobby/icon2", WM_LBUTTONDOWN, 0, 0},
       {"room:Lobby/icon2", WM_LBUTTONUP, 0, 0},
       {"room:Lobby/input", WM_KEYDOWN, VK_SPACE, 0},
       {"room:Lobby/input", WM_KEYUP, VK_SPACE, 0}}));
}

// A posted press goes into its window's queue; the record, read behind the
// stand-in's queue, holds its pair. A window that is gone gets nothing.
TEST_F(Primitives, PostedPressesReachTheirWindowAsTheirPair) {
  client.OpenRoom("Lobby");
  HWND input = client.Window("room:Lobby/input");
  HWND icon = client.Window("room:Lobby/icon2");
  EXPECT_TRUE(ravot::PostClickWindow(icon));
  EXPECT_TRUE(ravot::PostKeyPress(input, VK_SPACE));
  EXPECT_TRUE(testkit::MessagesAre(client.Record("room:Lobby/", {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_KEYDOWN, WM_KEYUP}),
                                   {{"room:Lobby/icon2", WM_LBUTTONDOWN, 0, 0},
                                    {"room:Lobby/icon2", WM_LBUTTONUP, 0, 0},
                                    {"room:Lobby/input", WM_KEYDOWN, VK_SPACE, 0},
                                    {"room:Lobby/input", WM_KEYUP, VK_SPACE, 0}}));
  client.Command({"close", "room:Lobby"});
  EXPECT_FALSE(ravot::PostClickWindow(icon));
  EXPECT_FALSE(ravot::PostKeyPress(input, VK_SPACE));
}

int ticks = 0;
void CALLBACK CountTick(HWND, UINT, UINT_PTR, DWORD) { ++ticks; }

// A client that answers each message late, but in time: between two messages
// our windows get theirs (here a timer of our own), so a run of sends keeps
// them waiting no longer than one answer.
TEST_F(Primitives, OurWindowsGetTheirMessagesBetweenTwoLateAnswers) {
  client.OpenRoom("Lobby");
  HWND input = client.Window("room:Lobby/input");
  ticks = 0;
  ravot::YieldToWindows();
  const UINT_PTR timer = SetTimer(nullptr, 0, 10, CountTick);
  client.Hang(300);
  EXPECT_TRUE(ravot::TryTypeIntoWindow(input, L"typed", {32}));
  const int during = ticks;
  KillTimer(nullptr, timer);
  EXPECT_GE(during, 1);
}

TEST_F(Primitives, PostCloseWindowClosesAndShowHideChangeVisibility) {
  HWND room = client.OpenRoom("Lobby");
  ravot::ConcealWindow(room);
  EXPECT_TRUE(ravot::WaitFor([&] { return !IsWindowVisible(room); }, 5));
  ravot::RevealWindow(room);
  EXPECT_TRUE(ravot::WaitFor([&] { return IsWindowVisible(room) != 0; }, 5));
  ravot::PostCloseWindow(room);
  EXPECT_TRUE(ravot::WaitFor([&] { return !IsWindow(room); }, 5));
  EXPECT_TRUE(testkit::MessagesAre(client.Record("room:Lobby", {WM_CLOSE}), {{"room:Lobby", WM_CLOSE}}));
}

// A press the client answers by closing its window may get no answer; it did
// its work when the window is gone. A window that stays and does not answer
// did not take it.
TEST_F(Primitives, APressWhoseWindowClosedInsteadOfAnsweringIsDone) {
  constexpr long kBusyMs = ravot::limits::kSendMilliseconds + 600;
  struct Case {
    const char* what;
    const char* misbehaviour;
    bool done;
  };
  const Case cases[] = {{"closed, no answer", "die-unanswered", true}, {"still there, no answer", "hang-after", false}};
  struct Press {
    const char* tag;
    UINT first;  // the client acts on the press's first message; the second meets its silence
    bool (*press)(HWND);
  };
  const Press presses[] = {{"room:Lobby/icon2", WM_LBUTTONDOWN, ravot::TryClickWindow},
                           {"room:Lobby/input", WM_KEYDOWN, ravot::TryPressSpaceKey}};
  for (const Case& c : cases) {
    for (const Press& p : presses) {
      SCOPED_TRACE(std::string(c.what) + ", " + p.tag);
      client.Reset();
      client.OpenRoom("Lobby");
      HWND window = client.Window(p.tag);
      client.Misbehave(p.tag, c.misbehaviour, {static_cast<long>(p.first), kBusyMs});
      EXPECT_EQ(p.press(window), c.done);
    }
  }
  // A window that is gone before the press: nothing was pressed.
  client.Reset();
  client.OpenRoom("Lobby");
  HWND icon = client.Window("room:Lobby/icon2");
  client.Command({"close", "room:Lobby"});
  EXPECT_FALSE(ravot::TryClickWindow(icon));
}

TEST_F(Primitives, NthChildCountsFromOneAndNeverWraps) {
  client.OpenRoom("Lobby");  // five icons
  HWND room = ravot::LocateChatRoom();
  EXPECT_EQ(ravot::FindNthChild(room, "_AOL_Icon", 1), client.Window("room:Lobby/icon1"));
  EXPECT_EQ(ravot::FindNthChild(room, "_aol_icon", 5), client.Window("room:Lobby/icon5"));
  EXPECT_EQ(ravot::FindNthChild(room, "_AOL_Icon", 6), nullptr);
  EXPECT_EQ(ravot::FindNthChild(room, "_AOL_Icon", 0), nullptr);
  EXPECT_EQ(ravot::FindNthChild(nullptr, "_AOL_Icon", 1), nullptr);
}

TEST_F(Primitives, StepsUnderAMissingParentNeverSearchTheDesktop) {
  // "AOL Frame25" exists on the desktop; a step from parent 0 must not find it.
  ASSERT_NE(ravot::FindTopWindow("AOL Frame25"), nullptr);
  EXPECT_EQ(ravot::FindChild(nullptr, "AOL Frame25"), nullptr);
  EXPECT_EQ(ravot::FindNextChild(nullptr, nullptr, "AOL Frame25"), nullptr);
  EXPECT_EQ(ravot::FindClientMdiArea(), client.Window("mdi"));
}

TEST_F(Primitives, WithoutClientEveryOperationReturns) {
  testkit::ExpectEachReturnsAtOnceWithoutClient(client,
                                                {
                                                    {"no room", [] { EXPECT_EQ(ravot::LocateChatRoom(), nullptr); }},
                                                    {"PostChatLine", [] { ravot::PostChatLine(L"nobody"); }},
                                                    {"GoToKeyword", [] { ravot::GoToKeyword(L"aol://2719:2-2-x"); }},
                                                    {"EnterChatRoom", [] { ravot::EnterChatRoom(L"x"); }},
                                                    {"EnterChatRoom61", [] { ravot::EnterChatRoom61(L"x"); }},
                                                    {"EnterChatRoom21", [] { ravot::EnterChatRoom21(L"x"); }},
                                                    {"the primitives on window 0",
                                                     [] {
                                                       ravot::RevealWindow(nullptr);
                                                       ravot::ConcealWindow(nullptr);
                                                       ravot::PostCloseWindow(nullptr);
                                                       ravot::WriteWindowText(nullptr, L"x");
                                                       ravot::ClickWindow(nullptr);
                                                       ravot::PressSpaceKey(nullptr);
                                                       EXPECT_FALSE(ravot::PostClickWindow(nullptr));
                                                       EXPECT_FALSE(ravot::PostKeyPress(nullptr, VK_SPACE));
                                                       EXPECT_EQ(ravot::ReadWindowText(nullptr), L"");
                                                       EXPECT_EQ(ravot::ReadWindowCaption(nullptr), L"");
                                                       EXPECT_EQ(ravot::ReadListItemText(nullptr), L"");
                                                     }},
                                                });
}

}  // namespace
