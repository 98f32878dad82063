// Slides of the caller's own windows: the slide loop run on real windows in
// twips, each step a move through own/.
#include "core/twips.h"
#include "core/wait.h"
#include "local/local.h"
#include "local/slide_loop.h"
#include "own/own.h"

namespace ravot {

namespace {

// A top-level window as the slide loop sees it. The screen's scale and width
// are read once, when the slide begins: a step costs its move and its yield.
class SlidingWindow {
 public:
  explicit SlidingWindow(HWND window)
      : window_(window), scale_(PixelScale::OfScreen()), screenWidth_(scale_.ToTwipsX(GetSystemMetrics(SM_CXSCREEN))) {}

  void YieldToEvents() { YieldToWindows(); }

  Twips Place() const { return scale_.WindowPlace(window_); }

  double ScreenWidthTwips() const { return screenWidth_; }

  bool MoveAlong(SlideDirection direction, double position) {
    RECT rect{};
    if (!GetWindowRect(window_, &rect)) return false;
    int x = rect.left, y = rect.top;
    if (direction == SlideDirection::Down || direction == SlideDirection::Up) {
      y = scale_.ToPixelsY(position);
    } else {
      x = scale_.ToPixelsX(position);
    }
    return MoveOwnWindow(window_, x, y);
  }

 private:
  HWND window_;
  PixelScale scale_;
  double screenWidth_;
};

void Slide(HWND window, SlideDirection direction) {
  if (!window) return;
  SlidingWindow sliding(window);
  RunSlide(direction, sliding);
}

}  // namespace

void SlideWindowDown(HWND window) { Slide(window, SlideDirection::Down); }
void SlideWindowUp(HWND window) { Slide(window, SlideDirection::Up); }
void SlideWindowLeft(HWND window) { Slide(window, SlideDirection::Left); }
void SlideWindowRight(HWND window) { Slide(window, SlideDirection::Right); }

}  // namespace ravot
