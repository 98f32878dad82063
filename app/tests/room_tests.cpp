// The room idling keeps to: the one in front at "start", whatever room the
// person brings forward later; gone, it hears nothing and nothing is said in
// its place, and the idle window shows it; with no room at all, idling does
// not start and the person is told.
#include <gtest/gtest.h>

#include "app/tests/app_harness.h"
#include "testing/screenshot.h"

namespace {

using testkit::Eventually;
namespace ex = expected;
using Lines = std::vector<std::string>;

bool Visible(HWND w) { return w && IsWindowVisible(w); }

// The counter's colour once its room is gone.
constexpr COLORREF kCounterWarning = RGB(204, 0, 0);

class AppRooms : public App {
 protected:
  // The counter's place on the screen, short of the window's right frame line.
  RECT Counter() const {
    const RECT idle = RectOf(Idle());
    return {idle.left + Px(1440), idle.top + Px(360), idle.left + Px(2000), idle.top + Px(360 + 255)};
  }
  // Whether the counter comes to be drawn as a warning (or as none): what the
  // program draws reaches the screen a moment later, when its thread next
  // waits, so the screen is looked at until it shows it.
  bool CounterShowsWarning(bool warning) const {
    return Eventually(
        [&] {
          DrawnNow(Idle());
          const RECT found = testkit::Screenshot().BoundsOf(kCounterWarning, Counter());
          return (found.right >= found.left) == warning;
        },
        5);
  }
  // What the tooltip over the counter says; empty when none shows.
  std::wstring TipOverCounter() const {
    const RECT c = Counter();
    const POINT centre{(c.left + c.right) / 2, (c.top + c.bottom) / 2};
    testkit::MoveMouseTo({centre.x - 4, centre.y});
    testkit::MoveMouseTo(centre);
    std::wstring text;
    Eventually(
        [&] {
          HWND tip = OwnTopWindow(L"tooltips_class32");
          text = Visible(tip) ? TextIn(tip) : L"";
          return !text.empty();
        },
        5);
    testkit::MoveMouseTo({600, 600});
    return text;
  }
  void Start(const std::string& room) {
    const size_t before = client.Said(room).size();
    Click(Idle(), L"start");
    ASSERT_TRUE(Eventually([&] { return client.Said(room).size() > before; }));
    ASSERT_EQ(client.Said(room).back(), ex::kIdleOn);
  }
  void CloseRavot() {
    Choose(MenuEntry::CloseRavot);
    ASSERT_TRUE(WaitForExit(10000));
  }
};

// Idle started in "Lobby"; the person brings "Den" forward: Lobby still hears
// every minute and the stop. Started again with Den in front, idling keeps to
// Den, up to the close banner.
TEST_F(AppRooms, BannersKeepToTheRoomIdlingBeganInWhileAnotherIsInFront) {
  ToIdleWindow();
  TypeInto(EditOf(Idle()), L"coffee");
  Start("Lobby");
  Tick();
  client.OpenRoom("Den");
  Tick();
  Click(Idle(), L"stop");
  EXPECT_EQ(SaidWhen(5),
            (Lines{ex::kLoad, ex::kIdleOn, ex::Minute(1, "coffee"), ex::Minute(2, "coffee"), ex::kIdleOff}));

  Start("Den");
  Tick();
  client.OpenRoom("Lobby");
  Tick();
  CloseRavot();
  EXPECT_EQ(client.Said("Den"), (Lines{ex::kIdleOn, ex::Minute(1, "coffee"), ex::Minute(2, "coffee"), ex::kClose}));
  EXPECT_EQ(Said().size(), 5u);
}

// "Lobby" closes while the person idles there: no other room hears the
// minutes, the stop or the close; the counter turns red and its tooltip says
// why. Started again in "Den", which then closes, a new "Lobby" in front
// hears nothing of it either.
TEST_F(AppRooms, WithItsRoomGoneIdlingPostsNowhereAndTheCounterSaysSo) {
  ToIdleWindow();
  TypeInto(EditOf(Idle()), L"coffee");
  Start("Lobby");
  Tick();
  client.OpenRoom("Den");
  EXPECT_TRUE(CounterShowsWarning(false));
  client.Command({"close", "room:Lobby"});
  Tick();
  Tick();
  EXPECT_EQ(client.Said("Den"), Lines{});
  EXPECT_TRUE(CounterShowsWarning(true));
  EXPECT_EQ(TipOverCounter(),
            L"The room \u201CLobby\u201D is gone: no room hears the banners. The last it heard was 1m.");

  Click(Idle(), L"stop");
  ASSERT_TRUE(Eventually([] { return IsWindowEnabled(Button(Idle(), L"start")) != 0; }));
  EXPECT_TRUE(CounterShowsWarning(false));
  EXPECT_EQ(client.Said("Den"), Lines{});

  Start("Den");
  client.OpenRoom("Lobby");
  client.Command({"close", "room:Den"});
  Tick();
  EXPECT_TRUE(CounterShowsWarning(true));
  EXPECT_EQ(TipOverCounter(),
            L"The room \u201C"
            L"Den\u201D is gone: no room hears the banners. It heard none of the minutes.");
  CloseRavot();
  EXPECT_EQ(Said(), Lines{});
}

// With no room open, or no client at all, "start" says so at once and idling
// does not begin: the counter does not go on, and a room opened later hears
// nothing.
TEST_F(AppRooms, StartWithNoRoomSaysSoAndDoesNotStart) {
  ToIdleWindow();
  client.Command({"close", "room:Lobby"});
  for (const bool clientRuns : {true, false}) {
    SCOPED_TRACE(clientRuns ? "no room" : "no client");
    if (!clientRuns) client.Quit();
    Click(Idle(), L"start");
    HWND box = nullptr;
    ASSERT_TRUE(Eventually([&] { return Visible(box = OwnTopWindow(L"#32770", L"ravot idle")); }));
    HWND text = FindWindowExW(box, FindWindowExW(box, nullptr, L"Static", nullptr), L"Static", nullptr);
    EXPECT_EQ(TextIn(text).rfind(L"No chat room is open", 0), 0u) << TextIn(text);
    testkit::PressKey(VK_RETURN);
    ASSERT_TRUE(Eventually([&] { return !OwnTopWindow(L"#32770", L"ravot idle"); }));
    EXPECT_TRUE(IsWindowEnabled(Button(Idle(), L"start")));
    EXPECT_FALSE(IsWindowEnabled(Button(Idle(), L"stop")));
    if (clientRuns) {
      client.OpenRoom("Den");
      Tick();
      EXPECT_EQ(client.Said("Den"), Lines{});
      client.Command({"close", "room:Den"});
    }
  }
}

}  // namespace
