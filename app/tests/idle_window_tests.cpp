// The splash and the idle window: banners, buttons and the minute timer.
#include <gtest/gtest.h>

#include "app/tests/app_harness.h"

namespace {

using testkit::Eventually;
namespace ex = expected;

TEST_F(App, SplashClickBringsTheStoppedIdleWindowAndPostsTheLoadBanner) {
  ToIdleWindow();
  EXPECT_FALSE(IsWindowVisible(Splash()));
  EXPECT_TRUE(IsWindowEnabled(Button(Idle(), L"start")));
  EXPECT_FALSE(IsWindowEnabled(Button(Idle(), L"stop")));
  EXPECT_TRUE(GetWindowLongW(Idle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
  Tick();  // the timer is off after the start: nothing is posted
  EXPECT_EQ(Said().size(), 1u);
}

TEST_F(App, IdlingPostsMinuteBannersAndStopStartBeginsAgainAtOne) {
  ToIdleWindow();
  TypeInto(EditOf(Idle()), L"brb, l\u00F8nch");
  Click(Idle(), L"start");
  EXPECT_EQ(SaidWhen(2).back(), ex::kIdleOn);
  EXPECT_FALSE(IsWindowEnabled(Button(Idle(), L"start")));
  EXPECT_TRUE(IsWindowEnabled(Button(Idle(), L"stop")));
  Tick();
  EXPECT_EQ(Said().back(), ex::Minute(1, "brb, l\xF8nch"));
  Tick();
  EXPECT_EQ(Said().back(), ex::Minute(2, "brb, l\xF8nch"));

  Click(Idle(), L"stop");
  EXPECT_EQ(SaidWhen(5).back(), ex::kIdleOff);
  Tick();  // a stopped timer posts nothing
  Click(Idle(), L"start");
  EXPECT_EQ(SaidWhen(6).back(), ex::kIdleOn);
  Tick();
  EXPECT_EQ(Said().back(), ex::Minute(1, "brb, l\xF8nch"));
  EXPECT_EQ(Said().size(), 7u);
}

TEST_F(App, EmptyAwayMessageLeavesTwoSpacesBeforeTheDot) {
  ToIdleWindow();
  Click(Idle(), L"start");
  SaidWhen(2);
  Tick();
  const std::string banner = Said().back();
  EXPECT_EQ(banner, ex::Minute(1, ""));
  EXPECT_EQ(banner.substr(banner.size() - 13), "1m  \xB7 </font>");
}

// Every change of the two buttons' enabled states is reported by the spy in
// the program, in order: replayed from the start's states, no step leaves both
// enabled.
TEST_F(App, StartAndStopAreNeverBothEnabled) {
  ToIdleWindow();
  HWND start = Button(Idle(), L"start"), stop = Button(Idle(), L"stop");
  WindowSpy spy(GetWindowThreadProcessId(Idle(), nullptr));
  ASSERT_TRUE(spy.Hooked());
  SendMessageW(Idle(), WM_NULL, 0, 0);  // the program loads the spy now
  for (int i = 0; i < 3; ++i) {
    Click(Idle(), L"start");
    ASSERT_TRUE(Eventually([&] { return IsWindowEnabled(stop) != 0; }));
    Click(Idle(), L"stop");
    ASSERT_TRUE(Eventually([&] { return IsWindowEnabled(start) != 0; }));
  }
  EXPECT_EQ(SaidWhen(7).size(), 7u);  // load, then three on/off pairs
  bool startEnabled = true, stopEnabled = false;
  int changes = 0;
  for (const auto& change : spy.EnableChanges()) {
    if (change.window == start)
      startEnabled = change.enabled;
    else if (change.window == stop)
      stopEnabled = change.enabled;
    else
      continue;
    ++changes;
    EXPECT_FALSE(startEnabled && stopEnabled) << "after change " << changes;
  }
  EXPECT_EQ(changes, 12);  // each click disables one button, then enables the other
}

// Saying a line yields to the program's windows, so a click can be handled
// while the line of the click before it goes out (here the client stays busy
// after answering the first question about its input box). Each click's line
// goes out behind the one before it, and a start handled inside a stop keeps
// its room: the next stop is heard too.
TEST_F(App, ClicksHandledWhileALineGoesOutAreHeardInTheirOrder) {
  ToIdleWindow();
  HWND start = Button(Idle(), L"start"), stop = Button(Idle(), L"stop");
  auto busyOnItsNextLine = [&] { client.Misbehave("room:Lobby/input", "hang-after", {WM_GETTEXTLENGTH, 600}); };

  busyOnItsNextLine();
  Click(Idle(), L"start");
  ASSERT_TRUE(Eventually([&] { return IsWindowEnabled(stop) != 0; }));
  Click(Idle(), L"stop");  // while "idle on" goes out
  ASSERT_TRUE(Eventually([&] { return IsWindowEnabled(start) != 0; })) << "the stop was not taken";
  EXPECT_EQ(SaidWhen(3), (std::vector<std::string>{ex::kLoad, ex::kIdleOn, ex::kIdleOff}));

  Click(Idle(), L"start");
  ASSERT_EQ(SaidWhen(4).size(), 4u);
  busyOnItsNextLine();
  Click(Idle(), L"stop");
  ASSERT_TRUE(Eventually([&] { return IsWindowEnabled(start) != 0; }));
  Click(Idle(), L"start");  // while "idle off" goes out
  ASSERT_TRUE(Eventually([&] { return IsWindowEnabled(stop) != 0; }));
  Click(Idle(), L"stop");
  ASSERT_TRUE(Eventually([&] { return IsWindowEnabled(start) != 0; })) << "the last stop was not taken";
  EXPECT_EQ(SaidWhen(7), (std::vector<std::string>{ex::kLoad, ex::kIdleOn, ex::kIdleOff, ex::kIdleOn, ex::kIdleOff,
                                                   ex::kIdleOn, ex::kIdleOff}));
}

// The one test that waits for the real timer: the first banner comes a minute
// after "start", while the idle window is minimized.
TEST_F(App, TheRealTimerPostsAfterAMinuteWhileMinimized) {
  ToIdleWindow();
  TypeInto(EditOf(Idle()), L"away");
  Click(Idle(), L"start");
  ASSERT_EQ(SaidWhen(2).size(), 2u);
  const double started = EnterTimes().back();
  Choose(MenuEntry::Minimize);
  ASSERT_TRUE(Eventually([&] { return IsIconic(Idle()) != 0; }));
  ASSERT_EQ(SaidWhen(3, 75).back(), ex::Minute(1, "away"));
  const double tick = EnterTimes().back();
  EXPECT_GE(tick - started, 59.9);
  EXPECT_LT(tick - started, 62.0);
  EXPECT_TRUE(IsIconic(Idle()));
}

}  // namespace
