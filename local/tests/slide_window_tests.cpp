#include <gtest/gtest.h>

#include <string>

#include "core/wait.h"
#include "local/local.h"
#include "local/tests/slide_events.h"
#include "core/twips.h"

namespace ravot {
namespace {

// What happened to the sliding window, in order: "m" for every move, "y" for
// every yield that delivered the marker posted after the previous move.
std::string gEvents;
int gDestroyAtYield = 0;  // when > 0, the window is destroyed at that yield
constexpr UINT kMarker = WM_APP + 1;

LRESULT CALLBACK SlidingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MOVE:
      gEvents += 'm';
      PostMessageW(window, kMarker, 0, 0);
      return 0;
    case kMarker:
      gEvents += 'y';
      if (gDestroyAtYield > 0 && --gDestroyAtYield == 0) DestroyWindow(window);
      return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// A hidden borderless top-level window at a place given in twips. Hidden: on a
// bare X server every move of a visible window off the screen stalls, and the
// slide does not depend on visibility.
HWND MakeWindow(double left, double top, double width, double height) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = SlidingProcedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = L"RavotLocalSlideTest";
  RegisterClassW(&windowClass);
  HWND window =
      CreateWindowExW(WS_EX_TOOLWINDOW, windowClass.lpszClassName, L"", WS_POPUP, ToPixelsX(left), ToPixelsY(top),
                      ToPixelsX(width), ToPixelsY(height), nullptr, nullptr, windowClass.hInstance, nullptr);
  YieldToWindows();
  gEvents.clear();
  PostMessageW(window, kMarker, 0, 0);  // the first yield delivers this one
  return window;
}

TEST(Twips, FollowTheScreensDotsPerInch) {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  EXPECT_DOUBLE_EQ(TwipsPerPixelX(), 1440.0 / dpi);
  EXPECT_DOUBLE_EQ(ScreenWidthTwips(), GetSystemMetrics(SM_CXSCREEN) * 1440.0 / dpi);
  if (dpi == 96) {
    EXPECT_EQ(ToPixelsX(7200), 480);
    EXPECT_EQ(ToPixelsY(300), 20);
    EXPECT_DOUBLE_EQ(ToTwipsY(-220), -3300);
  }
}

// Places and sizes are whole pixels at 96 dots per inch (multiples of 15
// twips); the fractional cases run on the slide loop itself.
TEST(SlideWindow, StepsAndEndPositionsOnRealWindows) {
  ASSERT_DOUBLE_EQ(TwipsPerPixelX(), 15.0) << "the cases are laid out for 96 dots per inch";
  ASSERT_DOUBLE_EQ(ScreenWidthTwips(), 15360.0) << "the cases are laid out for a 1024-pixel screen";
  struct {
    const char* what;
    void (*slide)(HWND);
    double left, top, width, height;
    double endLeft, endTop;
    int steps;
  } const cases[] = {
      {"down from 7005 moves once", SlideWindowDown, 30, 7005, 3000, 2010, 30, 7305, 1},
      {"down stops only beyond 7200", SlideWindowDown, 30, 6900, 3000, 2010, 30, 7500, 2},
      {"left, 3000 wide, from 0", SlideWindowLeft, 0, 45, 3000, 2010, -3300, 45, 11},
      {"up, 2010 high, from 90: -2010 is not yet above", SlideWindowUp, 60, 90, 3000, 2010, 60, -2310, 8},
      {"right stops only beyond the screen", SlideWindowRight, 15000, 75, 3000, 2010, 15600, 75, 2},
      {"right, already beyond the screen, moves once more", SlideWindowRight, 15600, 75, 3000, 2010, 15900, 75, 1},
  };
  for (const auto& c : cases) {
    HWND window = MakeWindow(c.left, c.top, c.width, c.height);
    c.slide(window);
    EXPECT_DOUBLE_EQ(WindowLeftTwips(window), c.endLeft) << c.what;
    EXPECT_DOUBLE_EQ(WindowTopTwips(window), c.endTop) << c.what;
    EXPECT_DOUBLE_EQ(WindowWidthTwips(window), c.width) << c.what;
    EXPECT_DOUBLE_EQ(WindowHeightTwips(window), c.height) << c.what;
    EXPECT_EQ(gEvents, testing::StepEvents(c.steps)) << c.what << ": a yield before every move";
    DestroyWindow(window);
  }
}

TEST(SlideWindow, EndsWhenTheWindowIsDestroyedDuringAYield) {
  HWND window = MakeWindow(0, 0, 3000, 2010);
  gDestroyAtYield = 3;
  SlideWindowRight(window);
  EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(gEvents, "ymymy");
  gDestroyAtYield = 0;
  SlideWindowLeft(nullptr);  // no window: returns at once
}

}  // namespace
}  // namespace ravot
