// The loop that slides one of the program's own windows off the screen, in
// twips. Pure code, no windows.h: it runs over any window that can tell its place
// and move along one axis, so positions that whole pixels cannot express (100.5
// twips) are tested too. local.h's SlideWindow* run it on real windows.
#pragma once

#include "core/twips_rect.h"

namespace ravot {

enum class SlideDirection { Down, Up, Left, Right };

inline constexpr double kSlideStepTwips = 300;
// The downward slide ends at this fixed top edge, whatever the screen's height.
inline constexpr double kSlideDownEndTwips = 7200;

// The new position on the slide's axis (top edge for Down and Up, left edge for
// Left and Right): the present one rounded down to a whole twip, plus or minus
// one step.
double NextSlidePosition(SlideDirection direction, const Twips& place);

// Whether the slide is over with the window at `place` on a screen
// `screenWidthTwips` wide.
bool SlideIsOver(SlideDirection direction, const Twips& place, double screenWidthTwips);

// Each step yields first (so the last move is drawn and the program's events are
// handled), then moves, then tests the end with the window as it is now: every
// slide moves at least once, even a window already off the screen.
//
// `Window` offers: void YieldToEvents(); Twips Place(); double ScreenWidthTwips();
// bool MoveAlong(SlideDirection, double position), which sets the left or top
// edge and gives false when the window cannot be moved any more (a handler that
// ran during the yield destroyed it): the slide then ends, as it could never
// reach its end position.
template <class Window>
void RunSlide(SlideDirection direction, Window& window) {
  for (;;) {
    window.YieldToEvents();
    if (!window.MoveAlong(direction, NextSlidePosition(direction, window.Place()))) return;
    if (SlideIsOver(direction, window.Place(), window.ScreenWidthTwips())) return;
  }
}

}  // namespace ravot
