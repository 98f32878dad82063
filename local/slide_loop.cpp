/*
 * Holds the arithmetic of the slides: RunSlide asks for the next position before each move and for
 * the end test after it.
 */
#include "local/slide_loop.h"

#include <cmath>

namespace ravot {

// Rounding goes towards minus infinity: at left -100.5 a step Left gives -101 - 300 = -401.
double NextSlidePosition(SlideDirection direction, const Twips& place) {
  switch (direction) {
    case SlideDirection::Down: return std::floor(place.top) + kSlideStepTwips;
    case SlideDirection::Up: return std::floor(place.top) - kSlideStepTwips;
    case SlideDirection::Left: return std::floor(place.left) - kSlideStepTwips;
    case SlideDirection::Right: return std::floor(place.left) + kSlideStepTwips;
  }
  return place.left;
}

// The comparisons are strict: a window 3000 twips wide goes on at left -3000 and ends at -3300.
bool SlideIsOver(SlideDirection direction, const Twips& place, double screenWidthTwips) {
  switch (direction) {
    case SlideDirection::Down: return place.top > kSlideDownEndTwips;
    case SlideDirection::Up: return place.top < -place.height;
    case SlideDirection::Left: return place.left < -place.width;
    case SlideDirection::Right: return place.left > screenWidthTwips;
  }
  return true;
}

}  // namespace ravot
