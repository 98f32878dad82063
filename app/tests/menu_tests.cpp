// The options menu: instant message switches, the advertise banner, the client's
// main window, credits, and the tool windows.
#include <gtest/gtest.h>

#include "app/tests/app_harness.h"

namespace {

using testkit::Eventually;
namespace ex = expected;

// A form that has not been found is null and counts as not visible, so this can be polled while
// the program is still making the window.
bool Visible(HWND w) { return w && IsWindowVisible(w); }

TEST_F(App, AdvertisePostsItsBanner) {
  ToIdleWindow();
  Choose(MenuEntry::Tools, kAdvertise);
  // The load banner from ToIdleWindow is the first line, so the advertise banner is the second.
  EXPECT_EQ(SaidWhen(2).back(), ex::kAdvertise);
}

TEST_F(App, ImSwitchesSendTheirMessageToTheSmallLetterNames) {
  ToIdleWindow();
  Choose(MenuEntry::Ims, kOff);
  // Waiting for each state before the next choice fixes the order of the two messages checked
  // below.
  ASSERT_TRUE(Eventually([&] { return client.Command({"imstate"}) == "off"; }));
  Choose(MenuEntry::Ims, kOn);
  ASSERT_TRUE(Eventually([&] { return client.Command({"imstate"}) == "on"; }));
  const auto sent = client.SentIms();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].to, "$im_off");
  EXPECT_EQ(sent[1].to, "$im_on");
  EXPECT_EQ(sent[0].message, ex::kSwitchMessage);
  EXPECT_EQ(sent[1].message, ex::kSwitchMessage);
}

// Not signed on, the instant message window never opens: the program stays
// usable while it waits, and the wait ends at its limit.
TEST_F(App, ImSwitchWhileNotSignedOnKeepsTheProgramUsable) {
  // Set before the switch is chosen, so the client is already signed off when the program asks for
  // the message window.
  client.Option("signedon", "0");
  ToIdleWindow();
  Choose(MenuEntry::Ims, kOn);
  // The keyword went out: the program now waits for the window that never comes.
  ASSERT_TRUE(Eventually([&] { return client.Record("keyword", {WM_CHAR}).size() == 2; }));
  // The wait is timed from the last keyword character, so the time spent on the start click below
  // counts towards the limit.
  const double waitingSince = client.Record("keyword", {WM_CHAR}).back().time;
  // The idle banner must come within three seconds, which shows that the program still handles
  // clicks while the switch is waiting.
  Click(Idle(), L"start");  // handled inside the wait
  EXPECT_EQ(SaidWhen(2, 3).back(), ex::kIdleOn);
  // After the limit the menu works again.
  const double limit = ravot::limits::kClientWindowSeconds;
  // Only the rest of the limit has to pass here; the extra second is slack for the polling. The
  // menu is not used again until the limit is over.
  ASSERT_TRUE(Eventually([&] { return ravot::MonotonicSeconds() - waitingSince > limit; }, limit + 1));
  Choose(MenuEntry::Tools, kAdvertise);
  EXPECT_EQ(SaidWhen(3).back(), ex::kAdvertise);
  // The switch gave up without sending anything, even after the menu was used again.
  EXPECT_TRUE(client.SentIms().empty());
}

TEST_F(App, HideAolTwiceThenShowOnceShowsTheClient) {
  ToIdleWindow();
  // The second hide meets a client that is already hidden. One show must be enough afterwards, so
  // hides must not add up.
  for (MenuEntry e : {MenuEntry::HideAol, MenuEntry::HideAol}) {
    Choose(e);
    ASSERT_TRUE(Eventually([&] { return client.Command({"visible", "frame"}) == "0"; }));
  }
  Choose(MenuEntry::ShowAol);
  EXPECT_TRUE(Eventually([&] { return client.Command({"visible", "frame"}) == "1"; }));
}

TEST_F(App, CreditsShowAnInformationBox) {
  ToIdleWindow();
  Choose(MenuEntry::Credits);
  HWND box = nullptr;
  // #32770 is the system's window class for dialogs, which message boxes use too.
  ASSERT_TRUE(Eventually([&] { return Visible(box = FindWindowW(L"#32770", L"credits")); }));
  DWORD pid = 0;
  GetWindowThreadProcessId(box, &pid);
  // FindWindowW searches the windows of all processes, so the owner is checked as well.
  EXPECT_EQ(pid, ProcessId());
  // The box's first Static holds the icon; the search goes on behind it to reach the second, which
  // holds the text.
  HWND text = FindWindowExW(box, FindWindowExW(box, nullptr, L"Static", nullptr), L"Static", nullptr);
  EXPECT_NE(TextIn(text).find(L"Thanks"), std::wstring::npos);
  // Return presses the box's default button, which closes it.
  testkit::PressKey(VK_RETURN);
  EXPECT_TRUE(Eventually([&] { return !FindWindowW(L"#32770", L"credits"); }));
}

TEST_F(App, ScrollerPostsTheTextFourTimesWithItsPauses) {
  ToIdleWindow();
  Choose(MenuEntry::Tools, kScroller);
  HWND scroller = nullptr;
  ASSERT_TRUE(Eventually([&] { return Visible(scroller = Form(L"scrolla")); }));
  EXPECT_FALSE(IsWindowVisible(Idle()));
  TypeInto(EditOf(scroller), L"wheee");
  Click(scroller, L"scroll");
  // Five lines are the load banner and the four repeats.
  const auto said = SaidWhen(5);
  EXPECT_EQ(said, (std::vector<std::string>{ex::kLoad, "wheee", "wheee", "wheee", "wheee"}));
  const auto t = EnterTimes();
  ASSERT_EQ(t.size(), 5u);
  // t[0] belongs to the load banner, so the repeats are t[1] to t[4]. Their gaps must be at least
  // 0.1, 1.0 and 0.1 seconds, together the 1.2 checked last. There are no upper bounds, so a slow
  // machine does not fail the test.
  EXPECT_GE(t[2] - t[1], 0.1);
  EXPECT_GE(t[3] - t[2], 1.0);
  EXPECT_GE(t[4] - t[3], 0.1);
  EXPECT_GE(t[4] - t[1], 1.2);
}

TEST_F(App, ScrollerWithAnEmptyTextStillPostsFourTimes) {
  ToIdleWindow();
  Choose(MenuEntry::Tools, kScroller);
  HWND scroller = nullptr;
  ASSERT_TRUE(Eventually([&] { return Visible(scroller = Form(L"scrolla")); }));
  Click(scroller, L"scroll");
  // An empty line still counts as said, so the total is five here too.
  EXPECT_EQ(SaidWhen(5), (std::vector<std::string>{ex::kLoad, "", "", "", ""}));
}

TEST_F(App, AttentionPostsTheLineBetweenTwoBannersWithItsPauses) {
  ToIdleWindow();
  Choose(MenuEntry::Tools, kAttention);
  HWND attention = nullptr;
  ASSERT_TRUE(Eventually([&] { return Visible(attention = Form(L"attention")); }));
  // Nothing was typed, so the line between the two banners is expected to be empty.
  Click(attention, L"send");
  EXPECT_EQ(SaidWhen(4), (std::vector<std::string>{ex::kLoad, ex::kAttention, "", ex::kAttention}));
  const auto t = EnterTimes();
  ASSERT_EQ(t.size(), 4u);
  EXPECT_GE(t[2] - t[1], 0.1);
  EXPECT_GE(t[3] - t[2], 0.7);
  // The whole span is the sum of the two pauses: 0.1 + 0.7 = 0.8 seconds.
  EXPECT_GE(t[3] - t[1], 0.8);
}

TEST_F(App, RoomEnterSendsTheRoomKeyword) {
  ToIdleWindow();
  Choose(MenuEntry::Tools, kRoomEnter);
  HWND roomEnter = nullptr;
  ASSERT_TRUE(Eventually([&] { return Visible(roomEnter = Form(L"room enter")); }));
  Click(roomEnter, L"enter");  // empty: the prefix alone
  TypeInto(EditOf(roomEnter), L"The Den");
  Click(roomEnter, L"enter");
  // Both keywords must have arrived before they are compared, since the clicks return without
  // waiting for the client.
  ASSERT_TRUE(Eventually([&] { return client.Record("keyword", {WM_SETTEXT}).size() >= 2; }));
  EXPECT_TRUE(testkit::MessagesAre(
      client.Record("keyword", {WM_SETTEXT}),
      {{"keyword", WM_SETTEXT, 0, 0, "aol://2719:2-2-"}, {"keyword", WM_SETTEXT, 0, 0, "aol://2719:2-2-The Den"}}));
  // The room window shows that the client acted on the second keyword and did not merely receive
  // its text.
  EXPECT_TRUE(Eventually([&] { return client.Window("room:The Den") != nullptr; }));
}

TEST_F(App, ToolWindowsTakeTheIdleWindowsPlaceAndKeepTheirText) {
  ToIdleWindow();
  RECT before;
  // Taken before the tool window opens, to compare with the place where the idle window comes
  // back.
  GetWindowRect(Idle(), &before);
  Choose(MenuEntry::Tools, kAttention);
  HWND attention = nullptr;
  ASSERT_TRUE(Eventually([&] { return Visible(attention = Form(L"attention")); }));
  EXPECT_FALSE(IsWindowVisible(Idle()));
  TypeInto(EditOf(attention), L"kept");
  Click(attention, L"close");
  // Both conditions are needed: the idle window is back and the tool window is hidden, so the
  // rectangle read next belongs to the finished switch.
  ASSERT_TRUE(Eventually([&] { return Visible(Idle()) && !IsWindowVisible(attention); }));
  RECT after;
  GetWindowRect(Idle(), &after);
  EXPECT_TRUE(EqualRect(&before, &after));
  Choose(MenuEntry::Tools, kAttention);
  ASSERT_TRUE(Eventually([&] { return Visible(Form(L"attention")); }));
  // An equal handle means the window was hidden by "close" and not destroyed, which is how its
  // text box can still hold "kept".
  EXPECT_EQ(Form(L"attention"), attention);  // the same window, shown again
  EXPECT_EQ(TextIn(EditOf(attention)), L"kept");
}

}  // namespace
