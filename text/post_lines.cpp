#include "client/client.h"
#include "text/characters.h"
#include "text/lines.h"
#include "text/text_win.h"

namespace ravot {

namespace {

// Lines this short (in characters) are not said; longer ones are cut to what a
// room takes: 92 of the client's characters, which are bytes of Windows-1252,
// one for each UTF-16 unit (a unit the code page lacks becomes "?").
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
    const std::wstring line = ExtractTextLine(text, lineNumber);
    // A surrogate pair (an emoji) is one character, and the cut never splits it.
    if (text_detail::CountCharacters(line) >= kShortestPostedLine) {
      PostChatLine(std::wstring(text_detail::CutBetweenCharacters(line, kLongestPostedLine)));
      WaitSeconds(kPauseAfterLineSeconds);
    }
    if (++inGroup > kLinesPerGroup) {
      inGroup = 1;
      WaitSeconds(kPauseAfterGroupSeconds);
    }
  }
}

}  // namespace ravot
