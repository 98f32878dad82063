// Non-ASCII characters: ¦ 00A6, ¯ 00AF, º 00BA, ° 00B0, “ 201C, ´ 00B4,
// ª 00AA, ‘ 2018, ¸ 00B8, ¡ 00A1, ‚ 201A, ” 201D, „ 201E, î 00EE, ˜ 02DC,
// ¨ 00A8, · 00B7.
#include <gtest/gtest.h>

#include "text/text.h"

namespace ravot {
namespace {

#define OVER3 L"\u00AF\u00AF\u00AF"

// One row: a decorator, the text it is given and the exact text it must leave. Rows need no
// cleanup, since the pointers refer to string literals, which live as long as the program. The
// name only labels failures, so a decorator may have several rows, as ShadeArtEdges does.
struct DecoratorCase {
  const char* name;
  // Works in place and also returns a reference, so both tests can call every decorator in the
  // same way.
  std::wstring& (*decorate)(std::wstring&);
  const wchar_t* text;
  const wchar_t* expected;
};

// One telling input each: where passes can feed one another, the input shows the order.
const DecoratorCase kCases[] = {
    {"DeleteAllSpaces", DeleteAllSpaces, L" a b  c ", L"abc"},
    {"BreakBars", BreakBars, L"|a||", L"\u00A6a\u00A6\u00A6"},
    {"StyleOverlineStars", StyleOverlineStars, OVER3 OVER3 L"\u00AF", L"`**\u00AF`**\u00AF\u00AF"},
    {"StyleOverlineDegrees", StyleOverlineDegrees, L"x" OVER3 L"\u00AF", L"x\u00BA\u00B0\u00B0\u00B0'\u00AF"},
    {"StyleOverlineTicks", StyleOverlineTicks, OVER3, L"`'\u00AF`\u201C"},
    {"StyleUnderlineCurl", StyleUnderlineCurl, L"a___b__", L"a_')\\.b__"},
    {"StyleOverlineVee", StyleOverlineVee, OVER3 L"\u00AF" OVER3 L"\u00AF",
     L"\u00AF`v\u00B4\u00AF\u00AF`v\u00B4\u00AF"},
    {"StyleOverlineOrdinals", StyleOverlineOrdinals, OVER3, L"\u00AA\u2018\u00AA\u2018\u00AA\u2018"},
    {"StyleUnderlineExclamations", StyleUnderlineExclamations, L"___", L"\u00B8\u00A1\u00B8\u00A1\u00B8\u00A1"},
    {"StyleUnderlineCommas", StyleUnderlineCommas, L"___", L"\u00B8\u201A\u00B8\u201A\u00B8\u201A"},
    {"StyleOverlineQuotes", StyleOverlineQuotes, OVER3, L"\u201D\u2018\u201D\u2018\u201D\u2018"},
    {"StyleUnderlineLowQuotes", StyleUnderlineLowQuotes, L"___", L"-\u201A\u201E\u201A\u00B8\u201A"},
    {"StyleUnderlineCircumflex", StyleUnderlineCircumflex, L"____", L"\u00EE,\u00EE,\u00EE,_"},
    {"StyleOverlineDegreeTicks", StyleOverlineDegreeTicks, OVER3, L"\u00B0'\u00B0'\u00B0'"},
    {"StyleOverlineWave", StyleOverlineWave, OVER3 L"\u00AF\u00AF", L"\u00AF\\,/\u00AF'v'"},
    {"StyleOverlineShrug", StyleOverlineShrug, OVER3 OVER3, L"\u00AF\\(\u00AF)/\"\u00AF"},
    {"StyleSlashesSquare", StyleSlashesSquare, L"/x\\", L"[x]"},
    {"StyleSlashesCurly", StyleSlashesCurly, L"/x\\", L"{x}"},
    {"StyleSlashesRound", StyleSlashesRound, L"/x\\", L"(x)"},
    {"RestoreBracketSlashes", RestoreBracketSlashes, L"{}[]()", L"/\\/\\/\\"},
    {"StyleBarSemicolons", StyleBarSemicolons, L" | ", L";|;"},
    {"StyleBarDashes", StyleBarDashes, L"    |    ", L" -=|=- "},
    {"StyleBarWaves", StyleBarWaves, L"       |       ", L" --^v^|^v^-- "},
    {"StyleBarTops", StyleBarTops, L"|\u00AF\u00AF \u00A6\u00AF\u00AF", L"|'\u02DC\u00AF \u00A6'\u02DC\u00AF"},
    {"StyleSlashCurves", StyleSlashCurves, L" / x \\", L" ,\u00B4x`,"},
    {"StyleCurvesAndBars", StyleCurvesAndBars, L"/ \\ |; x", L",\u00B4`,\u00A6: x"},
    {"RestoreSlashCurves", RestoreSlashCurves, L"\u00A6,\u00B4`,:", L"|/  \\;"},
    {"StyleDotted", StyleDotted, L"\u00AF/\\|_\u00A6", L"\u00A8\u00A8.\u00B7\u00B7.:..:"},
    {"ShadeArtEdges", ShadeArtEdges, L"a    |b", L"a .:;\u00A6b"},
    {"ShadeArtEdges", ShadeArtEdges, L"  /  \\", L":;/:;\\"},
    {"ShadeArtEdges", ShadeArtEdges, L" ' \u00A6", L";';\u00A6"},
};

// Compares whole texts, so what a decorator must leave alone is checked along with what it
// changes. In the StyleOverlineStars row, seven overlines are two groups of three and one over:
// each group becomes four characters and the odd one stays, nine in all.
TEST(Decorators, EachAppliesItsPassesInOrder) {
  for (const DecoratorCase& c : kCases) {
    // A fresh copy for each row, because the decorator writes into its argument and the row's
    // literal is const.
    std::wstring text = c.text;
    const std::wstring result = c.decorate(text);
    EXPECT_EQ(result, c.expected) << c.name << " on '" << c.text << "'";
    // Fails if a decorator returns some other string and leaves its argument as it was, which the
    // check of the result alone would miss.
    EXPECT_EQ(text, result) << c.name << ": the caller's text holds the result";
  }
}

// Runs every row's decorator but ignores the row's own texts.
TEST(Decorators, LeaveTextWithoutTheirPatternsAlone) {
  for (const DecoratorCase& c : kCases) {
    std::wstring text = L"plain";
    EXPECT_EQ(c.decorate(text), L"plain") << c.name;
    // The same string is emptied and used again, so each decorator also meets a text with no
    // characters at all.
    text.clear();
    EXPECT_EQ(c.decorate(text), L"") << c.name;
  }
}

}  // namespace
}  // namespace ravot
