#include "client/client.h"
#include "text/lines.h"
#include "text/text_win.h"

namespace ravot {

namespace {

// Lines this short are not said; longer ones are cut to what a room takes.
constexpr size_t kShortestPostedLine = 4;
constexpr size_t kLongestPostedLine = 92;
constexpr double kPauseAfterLineSeconds = 0.7;
// Every fourth line of the text, posted or not, adds a longer breath.
constexpr int kLinesPerGroup = 4;
constexpr double kPauseAfterGroupSeconds = 0.5;

}  // namespace

void PostTextLines(std::wstring_view text) {
  if (text.empty() || !LocateChatRoom()) return;
  const int count = CountTextLines(text);
  int inGroup = 1;
  for (int lineNumber = 1; lineNumber <= count; ++lineNumber) {
    std::wstring line = ExtractTextLine(text, lineNumber);
    if (line.size() >= kShortestPostedLine) {
      if (line.size() > kLongestPostedLine) line.resize(kLongestPostedLine);
      PostChatLine(line);
      WaitSeconds(kPauseAfterLineSeconds);
    }
    if (++inGroup > kLinesPerGroup) {
      inGroup = 1;
      WaitSeconds(kPauseAfterGroupSeconds);
    }
  }
}

}  // namespace ravot
