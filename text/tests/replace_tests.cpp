#include <gtest/gtest.h>

#include "text/text.h"

namespace ravot {
namespace {

struct ReplaceCase {
  const wchar_t* text;
  const wchar_t* find;
  const wchar_t* replacement;
  const wchar_t* expected;
};

TEST(ReplaceAllText, ReplacesLeftToRightIgnoringCaseWithoutSearchingReplacements) {
  const ReplaceCase cases[] = {
      {L"ABC", L"b", L"x", L"AxC"},
      {L"xAbAB", L"ab", L"-", L"x--"},
      {L"aaa", L"aa", L"b", L"ba"},                 // no overlapping occurrences
      {L"aa", L"a", L"aa", L"aaaa"},                // the replacement is not searched again
      {L"aabb", L"ab", L"a", L"aab"},               // nor what it forms with the text behind it
      {L"xyzAB", L"ab", L"Q", L"xyzQ"},             // an occurrence that ends the text
      {L"Hello", L"xyz", L"Q", L"Hello"},           // none
      {L"", L"a", L"b", L""},                       //
      {L"a b  c", L" ", L"", L"abc"},               // deleting
      {L"ab", L"abc", L"x", L"ab"},                 // find text longer than the text
      {L"aXa", L"x", L"Yy", L"aYya"},               // the replacement keeps its case
      {L"abcabd", L"abd", L"!", L"abc!"},           // a partial match before the real one
      {L"\u00C9T\u00C9", L"\u00E9", L"e", L"eTe"},  // É found by é
  };
  for (const ReplaceCase& c : cases) {
    std::wstring text = c.text;
    const std::wstring result = ReplaceAllText(text, c.find, c.replacement);
    EXPECT_EQ(result, c.expected) << "text '" << c.text << "' find '" << c.find << "'";
    EXPECT_EQ(text, result) << "the caller's text holds the result";
  }
}

TEST(ReplaceAllText, EmptyFindTextLeavesTheTextAsItIs) {
  std::wstring text = L"abc";
  EXPECT_EQ(ReplaceAllText(text, L"", L"x"), L"abc");
  EXPECT_EQ(text, L"abc");
}

TEST(ReplaceAllText, FindTextMayBeTheCallersOwnText) {
  std::wstring text = L"abab";
  EXPECT_EQ(ReplaceAllText(text, text, L"x"), L"x");
  text = L"ab";
  EXPECT_EQ(ReplaceAllText(text, L"b", text), L"aab");
}

// The case mapping is our own over Windows-1252's letters, the same on every
// platform: pairs that are not letters of that code page stay apart.
TEST(LowerCaseLetter, CoversTheLettersOfWindows1252Only) {
  const std::wstring upper = L"AZ\u00C0\u00D6\u00D8\u00DE\u0160\u0152\u017D\u0178";
  const std::wstring lower = L"az\u00E0\u00F6\u00F8\u00FE\u0161\u0153\u017E\u00FF";
  EXPECT_EQ(ToLowerCase(upper), lower);
  EXPECT_EQ(ToLowerCase(lower), lower);
  // × and ÷ are no pair; ß has no capital here; Ā is outside the code page; @ [ ` { border the ASCII letters.
  const std::wstring unchanged = L"\u00D7\u00F7\u00DF\u0100@[`{\u00BF";
  EXPECT_EQ(ToLowerCase(unchanged), unchanged);

  std::wstring text = L"\u00D7\u0100";
  EXPECT_EQ(ReplaceAllText(text, L"\u00F7\u0101", L"x"), L"\u00D7\u0100");
  text = L"\u0178\u0152";
  EXPECT_EQ(ReplaceAllText(text, L"\u00FF\u0153", L"x"), L"x");
}

}  // namespace
}  // namespace ravot
