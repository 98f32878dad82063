// Non-ASCII characters: ¯ 00AF, ´ 00B4, ‘ 2018, ’ 2019, ˆ 02C6, ¸ 00B8,
// „ 201E, « 00AB, » 00BB, ‹ 2039, › 203A.
#include <gtest/gtest.h>

#include <stdexcept>

#include "text/text.h"

namespace ravot {
namespace {

// Pairs of single characters take the plain swap in ExchangeTexts and other pairs take the search,
// so the table has rows of both kinds.
TEST(ExchangeTexts, SwapsBothWaysInOnePass) {
  struct Case {
    const wchar_t* text;
    const wchar_t* first;
    const wchar_t* second;
    const wchar_t* expected;
  };
  // In "abcb" the leading "ab" becomes "b", the search goes on at "c", and the last "b" becomes
  // "ab". In "aba" the "ba" at index 1 overlaps the "ab" already taken, so the final "a" is merely
  // copied.
  const Case cases[] = {
      {L"(x)", L"(", L")", L")x("},
      {L"a/b\\c", L"/", L"\\", L"a\\b/c"},
      {L"abc", L"x", L"y", L"abc"},
      {L"Aa", L"a", L"b", L"Ab"},  // exact comparison
      // Longer texts: the search goes on right behind the inserted text, and
      // where both begin at one place the longer is taken.
      {L"abcb", L"b", L"ab", L"bcab"},
      {L"aab", L"a", L"aa", L"ab"},
      {L"abab", L"ab", L"x", L"xx"},
      {L"aba", L"ab", L"ba", L"baa"},
      {L"abc", L"b", L"", L"ac"},  // an empty text is never found
      {L"abc", L"", L"", L"abc"},
  };
  for (const Case& c : cases) {
    std::wstring text = c.text;
    // The result is a copy of the returned string, so the second check below shows that the
    // caller's text changed too.
    const std::wstring result = ExchangeTexts(text, c.first, c.second);
    EXPECT_EQ(result, c.expected) << c.text << " '" << c.first << "' '" << c.second << "'";
    EXPECT_EQ(text, result);
  }
}

TEST(CharacterEffects, ReverseRepeatAndPick) {
  // Without line handling, carriage return and line feed are two ordinary characters, so the break
  // comes out turned round.
  EXPECT_EQ(ReverseCharacterOrder(L"ab\r\ncd"), L"dc\n\rba");
  EXPECT_EQ(ReverseCharacterOrder(L""), L"");
  EXPECT_EQ(RepeatEachCharacter(L"a\r\nb"), L"aa\r\r\n\nbb");
  EXPECT_EQ(RepeatEachCharacter(L""), L"");
  EXPECT_EQ(PickCharacterAt(L"abc", 0), L"");
  EXPECT_EQ(PickCharacterAt(L"abc", 1), L"a");
  EXPECT_EQ(PickCharacterAt(L"abc", 3), L"c");
  EXPECT_EQ(PickCharacterAt(L"abc", 4), L"");
  EXPECT_THROW(PickCharacterAt(L"abc", -1), std::invalid_argument);
}

TEST(LineEffects, WorkLineByLineAndJoinWithCarriageReturnLineFeed) {
  struct Case {
    const wchar_t* text;
    const wchar_t* repeated;
    const wchar_t* indented;
    const wchar_t* unindented;
    const wchar_t* mirrored;
    const wchar_t* flipped;
  };
  // In "a\nb\rc" the line feed is dropped and the carriage return splits, leaving "ab" and "c";
  // without their first characters these are "b" and "", joined as "b\r\n". No row holds a facing
  // character, so the last two columns show the line work alone.
  const Case cases[] = {
      {L"ab\r\ncd", L"aabb\r\nccdd", L" ab\r\n cd", L"b\r\nd", L"ba\r\ndc", L"cd\r\nab"},
      {L"ab\rcd", L"aabb\r\nccdd", L" ab\r\n cd", L"b\r\nd", L"ba\r\ndc", L"cd\r\nab"},  // CR alone
      {L"a\nb\rc", L"aabb\r\ncc", L" ab\r\n c", L"b\r\n", L"ba\r\nc", L"c\r\nab"},       // a stray LF
      {L"a\nb", L"aabb", L" ab", L"b", L"ba", L"ab"},                                    // LF alone
      {L"ab\r", L"aabb\r\n", L" ab\r\n ", L"b\r\n", L"ba\r\n", L"\r\nab"},               // empty last line
      {L"x\r\n\r\ny", L"xx\r\n\r\nyy", L" x\r\n \r\n y", L"\r\n\r\n", L"x\r\n\r\ny", L"y\r\n\r\nx"},
      {L"", L"", L" ", L"", L"", L""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RepeatEachCharacterPerLine(c.text), c.repeated) << c.text;
    // The in-place effects each need a fresh copy, or one would work on the result of another.
    std::wstring text = c.text;
    EXPECT_EQ(IndentEachLine(text), c.indented) << c.text;
    EXPECT_EQ(text, c.indented);
    text = c.text;
    EXPECT_EQ(UnindentEachLine(text), c.unindented) << c.text;
    EXPECT_EQ(text, c.unindented);
    EXPECT_EQ(MirrorTextSideways(c.text), c.mirrored) << c.text;
    text = c.text;
    EXPECT_EQ(FlipTextUpsideDown(text), c.flipped) << c.text;
    EXPECT_EQ(text, c.flipped);
  }
}

TEST(MirrorTextSideways, ExchangesLeftAndRightFacingCharacters) {
  EXPECT_EQ(MirrorTextSideways(L"ab(\r\n/c<"), L")ba\r\n>c\\");
  EXPECT_EQ(MirrorTextSideways(L"[{\u00AB\u2039"), L"\u203A\u00BB}]");
}

TEST(FlipTextUpsideDown, ExchangesUpAndDownFacingCharactersInOrder) {
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L"/_\\\r\n,x'", L"'x,\r\n\\\u00AF/"},
      {L"''", L","},  // exchanged to ",," first, then merged
      {L"`.\u2018\u2019\u02C6\u201E", L",\u00B4.,\u00B8\""},
      {L"\u00B4\u00B8\"", L".\u02C6\u201E"},
  };
  for (const auto& [text, expected] : cases) {
    std::wstring flipped = text;
    EXPECT_EQ(FlipTextUpsideDown(flipped), expected) << text;
  }
}

TEST(Splitters, TakeTheTextAroundTheFirstColonOrTab) {
  EXPECT_EQ(ExtractTextBeforeColon(L"ab:cd:e"), L"ab");
  // Without a separator the result is empty, not the whole text.
  EXPECT_EQ(ExtractTextBeforeColon(L"abc"), L"");
  EXPECT_EQ(ExtractTextAfterTab(L"a\tb\tc"), L"b\tc");
  EXPECT_EQ(ExtractTextAfterTab(L"abc"), L"");
}

}  // namespace
}  // namespace ravot
