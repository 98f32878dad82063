// PostTextLines against the stand-in client: which lines reach the room, and
// the pauses between them (lower bounds, read from the times at which the
// room's input received each line).
#include <gtest/gtest.h>

#include "client/client.h"
#include "testing/fixture.h"
#include "text/text.h"

namespace {

class PostTextLines : public WithStandin {
 protected:
  // When each line was written into the room's input, in seconds.
  std::vector<double> WriteTimes(const std::string& room) {
    std::vector<double> times;
    for (const auto& r : client.Record("room:" + room + "/input", {WM_SETTEXT})) times.push_back(r.time);
    return times;
  }
  // A small margin for the clocks of two processes read at slightly different moments.
  static constexpr double kSlack = 0.02;
};

TEST_F(PostTextLines, FiveLinesArePostedWithAPauseAfterEachAndALongerOneAfterTheFourth) {
  client.OpenRoom("Lobby");
  const double start = ravot::MonotonicSeconds();
  ravot::PostTextLines(L"line one..\r\nline two..\r\nline three\r\nline four.\r\nline five.");
  const double took = ravot::MonotonicSeconds() - start;
  EXPECT_EQ(client.Said("Lobby"),
            (std::vector<std::string>{"line one..", "line two..", "line three", "line four.", "line five."}));
  const std::vector<double> at = WriteTimes("Lobby");
  ASSERT_EQ(at.size(), 5u);
  for (size_t i = 1; i < 4; ++i) EXPECT_GE(at[i] - at[i - 1], 0.7 - kSlack) << "before line " << i + 1;
  EXPECT_GE(at[4] - at[3], 0.7 + 0.5 - kSlack) << "after the fourth line";
  EXPECT_GE(took, 5 * 0.7 + 0.5 - kSlack);  // the last line is followed by its pause too
}

TEST_F(PostTextLines, ShortLinesAreSkippedButCountForTheLongerPauseAndLongOnesAreCut) {
  client.OpenRoom("Lobby");
  std::string hundred;
  for (int i = 0; i < 10; ++i) hundred += "0123456789";
  const std::wstring wideHundred(hundred.begin(), hundred.end());
  // Lines 1 to 3 have 3 characters or fewer; line 4 has exactly 4.
  ravot::PostTextLines(L"\r\nab\r\nabc\r\nabcd\r\n" + wideHundred);
  EXPECT_EQ(client.Said("Lobby"), (std::vector<std::string>{"abcd", hundred.substr(0, 92)}));
  const std::vector<double> at = WriteTimes("Lobby");
  ASSERT_EQ(at.size(), 2u);
  EXPECT_GE(at[1] - at[0], 0.7 + 0.5 - kSlack) << "line 4 ends a group of four";
}

// A surrogate pair (an emoji, two UTF-16 units) is one character to the
// shortest line, and the cut to what a room takes (92 units, each a byte in
// the client, where the code page lacks them) never falls between its halves.
TEST_F(PostTextLines, ACharacterOfTwoUnitsIsOneAndNeverCutInTwo) {
  client.OpenRoom("Lobby");
  const std::wstring grin = L"\xD83D\xDE00";
  const std::wstring ninety(90, L'a');
  ravot::PostTextLines(L"ab" + grin + L"\r\n" + ninety + grin + L"cd\r\n" + ninety + L"a" + grin + L"cd");
  EXPECT_EQ(client.Said("Lobby"),
            (std::vector<std::string>{ravot::ToWindows1252(ninety + grin), ravot::ToWindows1252(ninety + L"a")}));
}

TEST_F(PostTextLines, NothingWithoutARoomOrWithoutText) {
  const double start = ravot::MonotonicSeconds();
  ravot::PostTextLines(L"no room here\r\nat all");
  EXPECT_LT(ravot::MonotonicSeconds() - start, 0.5);
  client.OpenRoom("Lobby");
  ravot::PostTextLines(L"");
  EXPECT_TRUE(client.Record().empty());
}

}  // namespace
