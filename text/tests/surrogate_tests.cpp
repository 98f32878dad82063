// Characters beyond the first 65536 (emoji among them) are two UTF-16 units, a
// surrogate pair, and every effect that works character by character takes the
// pair as one character. The texts are written as UTF-16 units, so that these
// tests see the same units natively (where wchar_t is 32 bits) and on Windows
// (16 bits), where the test program runs under Wine too.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "text/characters.h"
#include "text/text.h"

namespace ravot {
namespace {

using text_detail::IsWellFormed;

#define GRIN L"\xD83D\xDE00"   // U+1F600, a grinning face
#define PARTY L"\xD83C\xDF89"  // U+1F389, a party popper
#define HIGH L"\xD83D"         // a high surrogate alone
#define LOW L"\xDE00"          // a low surrogate alone

// Each effect with the pair at the start, in the middle and at the end.
TEST(SurrogatePairs, AreOneCharacterToEveryCharacterEffect) {
  struct Case {
    const wchar_t* text;
    const wchar_t* reversed;
    const wchar_t* repeated;
    const wchar_t* unindented;
    const wchar_t* mirrored;
  };
  const Case cases[] = {
      {GRIN L"ab", L"ba" GRIN, GRIN GRIN L"aabb", L"ab", L"ba" GRIN},
      {L"a" GRIN L"b", L"b" GRIN L"a", L"aa" GRIN GRIN L"bb", GRIN L"b", L"b" GRIN L"a"},
      {L"ab" GRIN, GRIN L"ba", L"aabb" GRIN GRIN, L"b" GRIN, GRIN L"ba"},
      {GRIN PARTY, PARTY GRIN, GRIN GRIN PARTY PARTY, PARTY, PARTY GRIN},
      {L"(" GRIN L"\r\n" PARTY L"<", L"<" PARTY L"\n\r" GRIN L"(", L"((" GRIN GRIN L"\r\r\n\n" PARTY PARTY L"<<",
       GRIN L"\r\n<", GRIN L")\r\n>" PARTY},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.text)));
    EXPECT_EQ(ReverseCharacterOrder(c.text), c.reversed);
    EXPECT_EQ(RepeatEachCharacter(c.text), c.repeated);
    std::wstring text = c.text;
    EXPECT_EQ(UnindentEachLine(text), c.unindented);
    EXPECT_EQ(MirrorTextSideways(c.text), c.mirrored);
  }
  EXPECT_EQ(RepeatEachCharacterPerLine(GRIN L"a\r\nb" GRIN), GRIN GRIN L"aa\r\nbb" GRIN GRIN);
  std::wstring indented = GRIN L"\r" GRIN;
  EXPECT_EQ(IndentEachLine(indented), L" " GRIN L"\r\n " GRIN);
}

TEST(SurrogatePairs, PositionsCountCharacters) {
  const std::wstring text = GRIN L"a" PARTY L"b" GRIN;
  const wchar_t* const expected[] = {L"", GRIN, L"a", PARTY, L"b", GRIN, L""};
  for (int position = 0; position <= 6; ++position)
    EXPECT_EQ(PickCharacterAt(text, position), expected[position]) << position;
  EXPECT_EQ(PickCharacterAt(text, 1 << 30), L"");
}

// A lone surrogate is no half of anything: each is a character of its own and
// comes out unchanged, only moved or repeated as every other character is.
TEST(SurrogatePairs, ALoneSurrogateStaysAsItIs) {
  EXPECT_EQ(ReverseCharacterOrder(L"a" LOW HIGH L"b"), L"b" HIGH LOW L"a");
  EXPECT_EQ(ReverseCharacterOrder(HIGH L"a" GRIN LOW), LOW GRIN L"a" HIGH);
  EXPECT_EQ(RepeatEachCharacter(HIGH L"a" LOW), HIGH HIGH L"aa" LOW LOW);
  EXPECT_EQ(PickCharacterAt(LOW HIGH, 2), HIGH);
  std::wstring text = LOW GRIN;
  EXPECT_EQ(UnindentEachLine(text), GRIN);
  text = HIGH HIGH LOW;  // a lone high surrogate, then a pair
  EXPECT_EQ(UnindentEachLine(text), GRIN);
  EXPECT_EQ(MirrorTextSideways(L"(" HIGH), HIGH L")");
}

// Whatever the width of wchar_t, a character that is one unit (U+1F600 where
// wchar_t holds 32 bits) is one character too.
TEST(SurrogatePairs, AWideCharacterOfOneUnitIsOneCharacter) {
  const std::wstring grin = L"\U0001F600";
  EXPECT_EQ(ReverseCharacterOrder(L"a" + grin + L"b"), L"b" + grin + L"a");
  EXPECT_EQ(PickCharacterAt(grin + L"b", 2), L"b");
}

// Random texts of characters the effects look for, pairs and line breaks: a
// well-formed text gives a well-formed result from every effect.
TEST(SurrogatePairs, AWellFormedTextGivesAWellFormedResultFromEveryEffect) {
  const std::vector<std::wstring> pieces = {
      L"a",  L"B", L" ", L"|",      L"/", L"\\", L"(", L")", L"<",  L"\r",           L"\n",
      L"\t", L":", L"_", L"\u00AF", L",", L"'",  L"`", GRIN, PARTY, L"\xDBFF\xDFFF", L"\xD800\xDC00"};
  std::mt19937 random(28);
  std::uniform_int_distribution<size_t> piece(0, pieces.size() - 1), length(0, 24);
  auto randomText = [&] {
    std::wstring text;
    for (size_t n = length(random); n > 0; --n) text += pieces[piece(random)];
    return text;
  };
  using Effect = std::wstring (*)(std::wstring);
  const std::pair<const char*, Effect> effects[] = {
      {"ReverseCharacterOrder", [](std::wstring t) { return ReverseCharacterOrder(t); }},
      {"RepeatEachCharacter", [](std::wstring t) { return RepeatEachCharacter(t); }},
      {"RepeatEachCharacterPerLine", [](std::wstring t) { return RepeatEachCharacterPerLine(t); }},
      {"IndentEachLine", [](std::wstring t) { return IndentEachLine(t); }},
      {"UnindentEachLine", [](std::wstring t) { return UnindentEachLine(t); }},
      {"MirrorTextSideways", [](std::wstring t) { return MirrorTextSideways(t); }},
      {"FlipTextUpsideDown", [](std::wstring t) { return FlipTextUpsideDown(t); }},
      {"ShadeArtEdges", [](std::wstring t) { return ShadeArtEdges(t); }},
      {"StyleCurvesAndBars", [](std::wstring t) { return StyleCurvesAndBars(t); }},
      {"ExtractTextBeforeColon", [](std::wstring t) { return ExtractTextBeforeColon(t); }},
      {"ExtractTextAfterTab", [](std::wstring t) { return ExtractTextAfterTab(t); }},
      {"ExtractTextLine 2", [](std::wstring t) { return ExtractTextLine(t, 2); }},
  };
  for (int round = 0; round < 2000; ++round) {
    const std::wstring text = randomText(), find = randomText(), other = randomText();
    ASSERT_TRUE(IsWellFormed(text));
    for (const auto& [name, effect] : effects)
      ASSERT_TRUE(IsWellFormed(effect(text))) << name << " of " << testing::PrintToString(text);
    for (int position = 0; position <= 25; ++position)
      ASSERT_TRUE(IsWellFormed(PickCharacterAt(text, position))) << testing::PrintToString(text) << " " << position;
    std::wstring replaced = text, exchanged = text;
    ASSERT_TRUE(IsWellFormed(ReplaceAllText(replaced, find, other))) << testing::PrintToString(text);
    ASSERT_TRUE(IsWellFormed(ExchangeTexts(exchanged, find, other))) << testing::PrintToString(text);
    ASSERT_EQ(ReverseCharacterOrder(ReverseCharacterOrder(text)), text);
  }
}

TEST(SurrogatePairs, AreToldFromLoneSurrogates) {
  EXPECT_TRUE(IsWellFormed(L""));
  EXPECT_TRUE(IsWellFormed(L"a" GRIN PARTY));
  for (const wchar_t* lone : {HIGH, LOW, LOW HIGH, L"a" HIGH L"b", GRIN HIGH, LOW GRIN})
    EXPECT_FALSE(IsWellFormed(lone)) << testing::PrintToString(std::wstring(lone));
  EXPECT_EQ(text_detail::CountCharacters(L"a" GRIN LOW HIGH), 4u);
  EXPECT_EQ(text_detail::FirstCharacters(L"a" GRIN L"b", 2), L"a" GRIN);
  EXPECT_EQ(text_detail::CutBetweenCharacters(L"a" GRIN L"b", 2), L"a");
  EXPECT_EQ(text_detail::CutBetweenCharacters(L"a" GRIN L"b", 3), L"a" GRIN);
  EXPECT_EQ(text_detail::CutBetweenCharacters(L"a" HIGH L"b", 2), L"a" HIGH);
}

}  // namespace
}  // namespace ravot
