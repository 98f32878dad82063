// Reading the bounds that ravot.h states, and what they come to.
#include <gtest/gtest.h>

#include "testing/soak/bounds.h"

namespace {

using soak::BoundOf;

// A client-window limit of 1 s, a send limit of 0.2 s and a popup-menu limit of 2 s: three
// different values, so a term read as the wrong limit shows in the sum.
const soak::Limits kLimits{1.0, 0.2, 2.0};

TEST(Bounds, ReadTheTermsOfAStatementAndAddThemUp) {
  struct Case {
    const char* comment;
    soak::Items items;
    double seconds;
  };
  // Terms add up, and "a member" or "a line" multiplies by the item's count. With 4 mails and 3
  // deleted, the deleting walk comes to 0.4 + 3 * (5 * 0.2 + 4 * 0.2) = 5.8 s; with none deleted
  // only the 0.4 s remain. Line breaks and the comment's leading stars must not split a term.
  const Case cases[] = {
      {"/* Says the text. Lasts at most 2 send limits. */", {}, 0.4},
      {"/* Waits. Lasts at most a client-window limit, 3 send limits and 0.2 s. */", {}, 1.0 + 0.6 + 0.2},
      {"/* Lasts at most the seconds given. */", {.secondsGiven = 0.3}, 0.3},
      {"/* Lasts at most a send limit and 2 send limits a member. */", {.members = 5}, 0.2 + 2.0},
      {"/* Lasts at most 0.7 s a line and 2 send limits a line. */", {.lines = 3}, 2.1 + 1.2},
      {"/* Lasts at most the popup-menu limit and 2 send limits a key. */", {.keys = 4}, 2.0 + 1.6},
      {"/* Slides. Lasts at most 0.02 s a step. */", {.steps = 52}, 1.04},
      {"/* Opens a thing\n * across lines. Lasts at most 2 client-window limits\n * and a send limit. */", {}, 2.2},
      {"/* A word broken at its hyphen. Lasts at most 3 client-\n * window limits. */", {}, 3.0},
      {"/* Deletes. Lasts at most 2 send limits, and for each mail deleted 5 send limits and a send limit a mail. */",
       {.mails = 4, .deleted = 3},
       0.4 + 3 * (1.0 + 0.8)},
      {"/* Deletes none. Lasts at most 2 send limits, and for each mail deleted 5 send limits. */", {.mails = 4}, 0.4},
      {"/* Says nothing of time. */", {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.comment);
    const soak::ReadBound read = BoundOf(c.comment);
    // A comment that states no bound is no error either: it reads as 0 seconds.
    EXPECT_EQ(read.error, "");
    EXPECT_NEAR(read.bound.Seconds(kLimits, c.items), c.seconds, 1e-9);
  }
}

TEST(Bounds, AWaitForAPopupMenuIsToldApart) {
  EXPECT_TRUE(BoundOf("/* Lasts at most the popup-menu limit. */").bound.WaitsForMenu());
  EXPECT_FALSE(BoundOf("/* Lasts at most a client-window limit. */").bound.WaitsForMenu());
}

// In turn: no amount, a unit that isn't known, no closing full stop, and no term at all. Each must
// give an error rather than pass as a bound of 0 seconds.
TEST(Bounds, AStatementThatDoesNotReadIsAnError) {
  for (const char* comment : {"/* Lasts at most a while. */", "/* Lasts at most 2 send limits a day. */",
                              "/* Lasts at most 2 send limits */", "/* Lasts at most . */"}) {
    SCOPED_TRACE(comment);
    EXPECT_NE(BoundOf(comment).error, "");
  }
}

}  // namespace
