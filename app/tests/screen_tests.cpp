// What the user sees: the idle window's size and place on the screen against its
// twips, dragging it by its title strip, minimizing it and getting it back, and
// the slide off the screen that ends the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "app/tests/app_harness.h"
#include "testing/screenshot.h"

namespace {

using testkit::Eventually;
namespace ex = expected;

TEST_F(App, IdleWindowOnTheScreenMatchesItsTwips) {
  ToIdleWindow();
  DrawnNow(Idle());
  const RECT r = RectOf(Idle());
  EXPECT_EQ(r.left, Px(60));
  EXPECT_EQ(r.top, Px(1695));
  EXPECT_EQ(r.right - r.left, Px(2055));
  EXPECT_EQ(r.bottom - r.top, Px(1095));

  // The frame: one pixel of black along the lines at 0 and 2040 across, 0 and 1080 down.
  const int right = r.left + Px(2040), bottom = r.top + Px(1080);
  const RECT strip{r.left, r.top, right, r.top + Px(255)};
  // What the program drew reaches the screen when its thread next waits: the
  // screen is looked at until the frame's last corner and the caption show.
  std::unique_ptr<testkit::Screenshot> taken;
  Eventually(
      [&] {
        taken = std::make_unique<testkit::Screenshot>();
        return taken->At(right, bottom) == RGB(0, 0, 0) && taken->BoundsOf(RGB(255, 255, 255), strip).right >= r.left;
      },
      5);
  const testkit::Screenshot& shot = *taken;
  shot.Save(testkit::ProgramBeside(L"idle-window.bmp"));
  for (int y = r.top; y <= bottom; ++y) {
    EXPECT_EQ(shot.At(r.left, y), RGB(0, 0, 0)) << "left line, y " << y;
    EXPECT_EQ(shot.At(right, y), RGB(0, 0, 0)) << "right line, y " << y;
  }
  for (int x = r.left; x <= right; ++x) {
    EXPECT_EQ(shot.At(x, r.top), RGB(0, 0, 0)) << "top line, x " << x;
    EXPECT_EQ(shot.At(x, bottom), RGB(0, 0, 0)) << "bottom line, x " << x;
  }
  // The blue title strip, 255 twips high, inside the frame.
  const RECT blue = shot.BoundsOf(RGB(0, 0, 255), r);
  EXPECT_EQ(blue.left, r.left + 1);
  EXPECT_EQ(blue.top, r.top + 1);
  EXPECT_EQ(blue.right, right - 1);
  EXPECT_EQ(blue.bottom, r.top + Px(255) - 1);
  // Its caption is drawn in white inside it.
  EXPECT_NE(shot.BoundsOf(RGB(255, 255, 255), strip).right, r.left - 1);
}

// On a screen of 120 dots per inch (125 %) a window keeps its size in inches:
// 12 twips a pixel. The program is marked aware of the screen's dots per inch,
// so the system does not scale it a second time.
TEST_F(App, WindowsKeepTheirSizeOnAScaledScreen) {
  HKEY desktop;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, KEY_READ | KEY_WRITE, &desktop),
            ERROR_SUCCESS);
  DWORD dpi = 120, old = 96, size = sizeof old;
  const bool hadValue =
      RegQueryValueExW(desktop, L"LogPixels", nullptr, nullptr, reinterpret_cast<BYTE*>(&old), &size) == ERROR_SUCCESS;
  RegSetValueExW(desktop, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi), sizeof dpi);
  End();               // one program at a time: the one started for every test goes first
  IdleProgram scaled;  // started after the change, it sees the new dots per inch
  const bool launched = scaled.Launch();
  if (hadValue)
    RegSetValueExW(desktop, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&old), sizeof old);
  else
    RegDeleteValueW(desktop, L"LogPixels");
  RegCloseKey(desktop);
  ASSERT_TRUE(launched);
  HWND splash = scaled.OwnTopWindow(nullptr, L"intro");
  ASSERT_NE(splash, nullptr);
  const RECT r = RectOf(splash);
  EXPECT_EQ(r.left, 3420 / 12);
  EXPECT_EQ(r.top, 2430 / 12 + 1);  // 202.5 rounds up
  EXPECT_EQ(r.right - r.left, 4320 / 12);
  EXPECT_EQ(r.bottom - r.top, (1785 + 6) / 12);
}

TEST_F(App, TitleStripDragsTheWindowAndTheRestDoesNot) {
  ToIdleWindow();
  const RECT start = RectOf(Idle());
  const POINT strip{start.left + 20, start.top + 8};
  testkit::PressMouse(strip);
  testkit::MoveMouseTo({strip.x + 20, strip.y + 15});
  testkit::MoveMouseTo({strip.x + 40, strip.y + 30});
  testkit::ReleaseMouse({strip.x + 40, strip.y + 30});
  ASSERT_TRUE(Eventually([&] { return RectOf(Idle()).left == start.left + 40; }, 3));
  EXPECT_EQ(RectOf(Idle()).top, start.top + 30);

  // The counter and the text box do not move it. The program takes input in
  // the order it came: once a last drag on the strip has moved the window by
  // its own amount, the drags before it were handled and moved nothing.
  const RECT moved = RectOf(Idle());
  const POINT counter{moved.left + Px(1440 + 300), moved.top + Px(360 + 120)};
  const POINT box = testkit::CentreOf(EditOf(Idle()));
  for (POINT at : {counter, box}) {
    testkit::PressMouse(at);
    testkit::MoveMouseTo({at.x + 30, at.y + 30});
    testkit::ReleaseMouse({at.x + 30, at.y + 30});
  }
  const POINT last{moved.left + 20, moved.top + 8};
  testkit::PressMouse(last);
  testkit::MoveMouseTo({last.x + 5, last.y + 5});
  testkit::MoveMouseTo({last.x + 10, last.y + 10});
  testkit::ReleaseMouse({last.x + 10, last.y + 10});
  EXPECT_TRUE(Eventually([&] { return RectOf(Idle()).left != moved.left; }, 3));
  EXPECT_EQ(RectOf(Idle()).left, moved.left + 10);
  EXPECT_EQ(RectOf(Idle()).top, moved.top + 10);
}

TEST_F(App, MinimizedIdleWindowStaysOnTheDesktopAndComesBack) {
  ToIdleWindow();
  const RECT normal = RectOf(Idle());
  Choose(MenuEntry::Minimize);
  // Minimized first, moved to its place on the desktop a moment later.
  ASSERT_TRUE(Eventually([&] {
    const RECT now = RectOf(Idle());
    return IsIconic(Idle()) && !EqualRect(&now, &normal);
  }));
  DrawnNow(Idle());
  const RECT icon = RectOf(Idle());
  testkit::Screenshot().Save(testkit::ProgramBeside(L"minimized.bmp"));
  // Still on the screen, where the user can reach it.
  EXPECT_TRUE(IsWindowVisible(Idle()));
  EXPECT_GE(icon.left, 0);
  EXPECT_LE(icon.right, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_LE(icon.bottom, GetSystemMetrics(SM_CYSCREEN));
  Tick();  // the minute timer's handler runs while it is minimized: stopped, it says nothing
  // A click on it brings it back where it was.
  testkit::ClickAt({(icon.left + icon.right) / 2, (icon.top + icon.bottom) / 2});
  ASSERT_TRUE(Eventually([&] { return !IsIconic(Idle()); }, 3));
  EXPECT_EQ(Said().size(), 1u);
  const RECT back = RectOf(Idle());
  EXPECT_TRUE(EqualRect(&normal, &back));
}

// The exit slide is followed by the spy in the program: every move of the
// idle window is reported here, so each of the slide's steps is seen. The
// client's main window that the program hid is shown again as it ends.
TEST_F(App, CloseRavotSlidesOffTheRightEdgeAndEndsShowingTheClientItHid) {
  ToIdleWindow();
  HWND idle = Idle();
  Choose(MenuEntry::HideAol);
  ASSERT_TRUE(Eventually([&] { return client.Command({"visible", "frame"}) == "0"; }));
  WindowSpy spy(GetWindowThreadProcessId(idle, nullptr));
  ASSERT_TRUE(spy.Hooked());
  SendMessageW(idle, WM_NULL, 0, 0);  // the program loads the spy now, before the slide
  const int start = RectOf(idle).left;

  Choose(MenuEntry::CloseRavot);
  ASSERT_TRUE(WaitForExit(10000));
  EXPECT_EQ(ExitCode(), 0u);
  EXPECT_EQ(Said().back(), ex::kClose);
  EXPECT_EQ(client.Command({"visible", "frame"}), "1");

  // From 60 twips, 300 twips a step, until the left edge has passed the screen's width.
  std::vector<int> expected;
  const int screenTwips = static_cast<int>(GetSystemMetrics(SM_CXSCREEN) * TwipsPerPixel());
  for (int left = 60 + 300;; left += 300) {
    expected.push_back(Px(left));
    if (left > screenTwips) break;
  }
  EXPECT_EQ(start, Px(60));
  EXPECT_EQ(spy.LeftEdges(idle), expected);
  if (screenTwips == 15360) {
    EXPECT_EQ(expected.size(), 52u);
  }
}

}  // namespace
