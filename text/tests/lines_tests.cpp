/*
 * Pins down what counts as a line: a carriage return ends one, a line feed alone does not, and a
 * return at the very end opens an empty last line. Counting and extracting must agree on this,
 * because the lines that can be taken run from 1 to the count.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "text/text.h"

namespace ravot {
namespace {

TEST(CountTextLines, CountsCarriageReturnsOnly) {
  // The count is the returns plus one, so "\r\r" gives 3, but an empty text has no line at all.
  const std::pair<const wchar_t*, int> cases[] = {
      {L"", 0}, {L"a", 1}, {L"a\r", 2}, {L"a\r\nb", 2}, {L"a\nb", 1}, {L"\r\r", 3},
  };
  for (const auto& [text, count] : cases) EXPECT_EQ(CountTextLines(text), count) << text;
}

TEST(ExtractTextLine, TakesOneLineWithoutItsBreaks) {
  struct Case {
    const wchar_t* text;
    int line;
    const wchar_t* expected;
  };
  const Case cases[] = {
      {L"ab\r\ncd\r\nef", 1, L"ab"}, {L"ab\r\ncd\r\nef", 2, L"cd"},
      {L"ab\r\ncd\r\nef", 3, L"ef"}, {L"ab\r\ncd\r\nef", 4, L""},
      {L"ab\rcd", 2, L"cd"},                              // carriage return alone
      {L"a\nb", 1, L"a\nb"},                              // one line: the whole text, line feed kept
      {L"a\nb\rc", 1, L"ab"},                             // more lines: line feeds go
      {L"abc\r", 1, L"abc"},         {L"abc\r", 2, L""},  // the empty last line
      {L"\n\r\n", 2, L""},           {L"", 1, L""},
  };
  for (const Case& c : cases) EXPECT_EQ(ExtractTextLine(c.text, c.line), c.expected) << c.text << " line " << c.line;
}

// Only numbers below 1 throw; one past the last line gives an empty text, as the table above
// expects.
TEST(ExtractTextLine, RefusesLineNumbersBelowOne) {
  EXPECT_THROW(ExtractTextLine(L"a", 0), std::invalid_argument);
  EXPECT_THROW(ExtractTextLine(L"a", -1), std::invalid_argument);
}

}  // namespace
}  // namespace ravot
