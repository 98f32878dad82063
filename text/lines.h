// The model of multi-line text: lines are separated by carriage return (13); a
// line feed (10) separates nothing. A non-empty text has one line more than it
// has carriage returns (so a text that ends with one ends with an empty line);
// an empty text has none. Line numbers count from 1.
#pragma once
#include <string>
#include <string_view>

namespace ravot {

// 0 for an empty text, else the number of carriage returns plus 1.
int CountTextLines(std::wstring_view text);

// Line `lineNumber`, without its carriage return; when the text has more than
// one line, every line feed of the line is removed as well (a one-line text
// comes back whole). Empty when the text has fewer lines.
// Throws std::invalid_argument for a line number below 1.
std::wstring ExtractTextLine(std::wstring_view text, int lineNumber);

}  // namespace ravot
