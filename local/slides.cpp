// Slides of the program's own windows, run on real windows in twips.
#include "core/wait.h"
#include "local/local.h"
#include "local/slide_loop.h"
#include "core/twips.h"

namespace ravot {

namespace {

// A top-level window as the slide loop sees it.
class SlidingWindow {
 public:
  explicit SlidingWindow(HWND window) : window_(window) {}

  void YieldToEvents() { YieldToWindows(); }

  Twips Place() const {
    return WindowPlaceTwips(window_);
  }

  double ScreenWidthTwips() const { return ravot::ScreenWidthTwips(); }

  bool MoveAlong(SlideDirection direction, double position) {
    RECT rect{};
    if (!GetWindowRect(window_, &rect)) return false;
    int x = rect.left, y = rect.top;
    if (direction == SlideDirection::Down || direction == SlideDirection::Up) {
      y = ToPixelsY(position);
    } else {
      x = ToPixelsX(position);
    }
    return SetWindowPos(window_, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE) != FALSE;
  }

 private:
  HWND window_;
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
