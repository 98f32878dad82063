/*
 * Cuts text into lines at carriage returns, one by number or all in a single pass, and joins lines
 * again with CR LF. Both ways of cutting drop line feeds through the same helper, but
 * ExtractTextLine returns a one-line text before reaching it.
 */
#include "text/lines.h"

#include <algorithm>
#include <stdexcept>

#include "text/line_split.h"

namespace ravot {

namespace {

std::wstring WithoutLineFeeds(std::wstring_view piece) {
  std::wstring line;
  line.reserve(piece.size());
  for (wchar_t c : piece)
    if (c != L'\n') line += c;
  return line;
}

}  // namespace

int CountTextLines(std::wstring_view text) {
  if (text.empty()) return 0;
  return static_cast<int>(std::count(text.begin(), text.end(), L'\r')) + 1;
}

std::wstring ExtractTextLine(std::wstring_view text, int lineNumber) {
  if (lineNumber < 1) throw std::invalid_argument("ExtractTextLine: line numbers count from 1");
  const int count = CountTextLines(text);
  if (count < lineNumber) return {};
  if (count == 1) return std::wstring(text);
  size_t begin = 0;
  for (int line = 1; line < lineNumber; ++line) begin = text.find(L'\r', begin) + 1;
  // A failed search gives npos, the largest size_t, so the last line ends with the text.
  const size_t end = std::min(text.find(L'\r', begin), text.size());
  return WithoutLineFeeds(text.substr(begin, end - begin));
}

namespace text_detail {

std::vector<std::wstring> SplitAtCarriageReturns(std::wstring_view text) {
  std::vector<std::wstring> lines;
  size_t begin = 0;
  for (;;) {
    const size_t end = std::min(text.find(L'\r', begin), text.size());
    lines.push_back(WithoutLineFeeds(text.substr(begin, end - begin)));
    if (end == text.size()) return lines;
    begin = end + 1;
  }
}

std::wstring JoinLines(const std::vector<std::wstring>& lines) {
  size_t size = 0;
  for (const std::wstring& line : lines) size += line.size() + 2;
  std::wstring joined;
  joined.reserve(size);
  for (const std::wstring& line : lines) {
    // Compares addresses, so a later line equal to the first still gets its break.
    if (&line != &lines.front()) joined += L"\r\n";
    joined += line;
  }
  return joined;
}

}  // namespace text_detail

}  // namespace ravot
