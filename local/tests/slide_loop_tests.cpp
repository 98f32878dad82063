/*
 * Runs RunSlide on a window kept in memory, so that fractional twips and exact step counts can be
 * checked without a screen. The loop yields, asks for the place and moves through FakeWindow,
 * which writes yields and moves into one string in the order they happen. The tests compare that
 * string, the first position and the final place with what each direction should give.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "local/slide_loop.h"
#include "local/tests/slide_events.h"

namespace ravot {
namespace {

constexpr double kScreenWidth = 15360;  // 1024 pixels at 96 dots per inch

// A window whose place is kept in twips exactly, fractions included. It records
// "y" for every yield and "m" for every move, and the positions moved to.
struct FakeWindow {
  Twips place;
  std::string events;
  std::vector<double> moves;
  // When false, MoveAlong refuses before it records or changes anything.
  bool movable = true;

  void YieldToEvents() { events += 'y'; }
  Twips Place() const { return place; }
  double ScreenWidthTwips() const { return kScreenWidth; }
  // The position is the new top for Down and Up and the new left for the other directions; the
  // other coordinate stays as it was.
  bool MoveAlong(SlideDirection direction, double position) {
    if (!movable) return false;
    events += 'm';
    moves.push_back(position);
    (direction == SlideDirection::Down || direction == SlideDirection::Up ? place.top : place.left) = position;
    return true;
  }
};

TEST(RunSlide, StepsAndEndPositions) {
  struct {
    const char* what;
    SlideDirection direction;
    Twips start;
    double firstMove;
    double end;
    int steps;
  } const cases[] = {
      {"down from 7000 moves once", SlideDirection::Down, {0, 7000, 3000, 2000}, 7300, 7300, 1},
      {"down stops only beyond 7200", SlideDirection::Down, {0, 6900, 3000, 2000}, 7200, 7500, 2},
      {"left, 3000 wide, from 0", SlideDirection::Left, {0, 0, 3000, 2000}, -300, -3300, 11},
      {"up, 2000 high, from 100: -2000 is not yet above", SlideDirection::Up, {0, 100, 3000, 2000}, -200, -2300, 8},
      {"right, already beyond the screen, moves once more",
       SlideDirection::Right,
       {16000, 0, 3000, 2000},
       16300,
       16300,
       1},
      {"right from 100.5 rounds down first", SlideDirection::Right, {100.5, 0, 3000, 2000}, 400, 15400, 51},
      {"left from 100.5 rounds down first", SlideDirection::Left, {100.5, 0, 3000, 2000}, -200, -3200, 11},
      {"up from 100.5 rounds down first", SlideDirection::Up, {0, 100.5, 3000, 2000}, -200, -2300, 8},
  };
  for (const auto& c : cases) {
    FakeWindow window;
    window.place = c.start;
    RunSlide(c.direction, window);
    const bool vertical = c.direction == SlideDirection::Down || c.direction == SlideDirection::Up;
    // Must be an ASSERT, since front() on an empty vector is undefined.
    ASSERT_FALSE(window.moves.empty()) << c.what;
    EXPECT_EQ(window.moves.front(), c.firstMove) << c.what;
    EXPECT_EQ(vertical ? window.place.top : window.place.left, c.end) << c.what;
    EXPECT_EQ(vertical ? window.place.left : window.place.top, vertical ? c.start.left : c.start.top) << c.what;
    // A yield before every move, and the end tested after it.
    EXPECT_EQ(window.events, testing::StepEvents(c.steps)) << c.what;
  }
}

TEST(RunSlide, EndsWhenTheWindowCannotBeMoved) {
  FakeWindow window;
  window.place = {0, 0, 3000, 2000};
  window.movable = false;
  // The place never changes here, so only the refused move can end the loop; its yield has already
  // been recorded by then.
  RunSlide(SlideDirection::Right, window);
  EXPECT_EQ(window.events, "y");
}

}  // namespace
}  // namespace ravot
