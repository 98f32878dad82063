// The lines of a text in one pass, for the operations that walk every line.
// Internal to text/.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace ravot::text_detail {

// The pieces between carriage returns, each without its line feeds: always one
// more piece than there are carriage returns ([""] for an empty text). These are
// the lines ExtractTextLine gives whenever the text has two lines or more, and
// so the lines of every text followed by a carriage return and line feed (minus
// that last, empty one).
std::vector<std::wstring> SplitAtCarriageReturns(std::wstring_view text);

// The lines joined by carriage return and line feed, none after the last.
std::wstring JoinLines(const std::vector<std::wstring>& lines);

}  // namespace ravot::text_detail
