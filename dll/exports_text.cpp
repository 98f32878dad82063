// The text effects, exported. The in-out texts of the library come in as one
// argument and go out into the caller's buffer; the line effects that refuse a
// line number below 1 or a negative position give the empty text.
#include "dll/export_support.h"
#include "text/text.h"

using ravot::dll::Act;
using ravot::dll::Answer;
using ravot::dll::AnswerText;

namespace {

// A decorator of the library on a copy of the caller's text.
template <std::wstring& (*Decorator)(std::wstring&)>
int Decorate(const wchar_t* text, wchar_t* buffer, int size) {
  // The lambda takes its string by value because Decorator changes its argument in place.
  // Decorator returns a reference to that local copy, but a lambda without a stated return type
  // returns a std::wstring by value, so the result outlives the copy. A reference return type here
  // would dangle.
  return AnswerText(
      buffer, size, [](std::wstring copy) { return Decorator(copy); }, text);
}

}  // namespace

extern "C" {

RAVOT_API(int)
ReplaceAllText(const wchar_t* text, const wchar_t* find, const wchar_t* replacement, wchar_t* buffer, int size) {
  // The text comes in by value so that the library can change it, while the other two are only
  // read. Replacing "a" by "xy" in "aaa" gives 6 characters, the header's bound of 3 * 2, so the
  // buffer needs 7.
  return AnswerText(
      buffer, size,
      [](std::wstring t, const std::wstring& f, const std::wstring& r) { return ravot::ReplaceAllText(t, f, r); }, text,
      find, replacement);
}

// The short names t, b and s are the header's text, buffer and size. The effect is a template
// argument, so it must match the signature std::wstring&(std::wstring&) exactly or the call does
// not compile.
RAVOT_API(int) DeleteAllSpaces(const wchar_t* t, wchar_t* b, int s) {
  return Decorate<ravot::DeleteAllSpaces>(t, b, s);
}
RAVOT_API(int) BreakBars(const wchar_t* t, wchar_t* b, int s) { return Decorate<ravot::BreakBars>(t, b, s); }
RAVOT_API(int) StyleOverlineStars(const wchar_t* t, wchar_t* b, int s) {
  return Decorate<ravot::StyleOverlineStars>(t, b, s);
}
RAVOT_API(int) StyleOverlineDegrees(const wchar_t* t, wchar_t* b, int s) {
  return Decorate<ravot::StyleOverlineDegrees>(t, b, s);
}
// Three characters become five here, so a buffer of the input's size is too small; the header's
// bound for an input of 3 is 3 * 3 + 1 = 10, and the NUL comes on top.
RAVOT_API(int) StyleOverlineTicks(const wchar_t* t, wchar_t* b, int s) {
  return Decorate<ravot::StyleOverlineTicks>(t, b, s);
}
RAVOT_API(int) StyleUnderlineCurl(const wchar_t* t, wchar_t* b, int s) {
  return Decorate<ravot::StyleUnderlineCurl>(t, b, s);
}
RAVOT_API(int) StyleOverlineVee(const wchar_t* t, wchar_t* b, int s) {
  return Decorate<ravot::StyleOverlineVee>(t, b, s);
}
RAVOT_API(int) StyleOverlineOrdinals(const wchar_t* t, wchar_t* b, int s) {
  return Decorate<ravot::StyleOverlineOrdinals>(t, b, s);
}
RAVOT_API(int) StyleUnderlineExclamations(const wchar_t* t, wchar_t* b, int s) {
  return Decorate<ravot::StyleUnderlineExclamations>(t, b, s);
}
RAVOT_API(int) StyleUnderlineCommas(const wchar_t* t, wchar_t* b, int s) {
  return Decorate<ravot::StyleUnderlineCommas>(t, b, s);
}
RAVOT_API(int) StyleOverlineQuotes(const wchar_t* t, wchar_t* b, int s) {
  return Decorate<ravot::StyleOverlineQuotes>(t, b, s);
}
RAVOT_API(int) StyleUnderlineLowQuotes(const wchar_t* t, wchar_t* b, int s) {
  return Decorate<ravot::StyleUnderlineLowQuotes>(t, b, s);
}
RAVOT_API(int) StyleUnderlineCircumflex(const wchar_t* t, wchar_t* b, int s) {
  return Decorate<ravot::StyleUnderlineCircumflex>(t, b, s);
}
RAVOT_API(int) StyleOverlineDegreeTicks(const wchar_t* t, wchar_t* b, int s) {
  return Decorate<ravot::StyleOverlineDegreeTicks>(t, b, s);
}
RAVOT_API(int) StyleOverlineWave(const wchar_t* t, wchar_t* b, int s) {
  return Decorate<ravot::StyleOverlineWave>(t, b, s);
}
RAVOT_API(int) StyleOverlineShrug(const wchar_t* t, wchar_t* b, int s) {
  return Decorate<ravot::StyleOverlineShrug>(t, b, s);
}
RAVOT_API(int) StyleSlashesSquare(const wchar_t* t, wchar_t* b, int s) {
  return Decorate<ravot::StyleSlashesSquare>(t, b, s);
}
RAVOT_API(int) StyleSlashesCurly(const wchar_t* t, wchar_t* b, int s) {
  return Decorate<ravot::StyleSlashesCurly>(t, b, s);
}
RAVOT_API(int) StyleSlashesRound(const wchar_t* t, wchar_t* b, int s) {
  return Decorate<ravot::StyleSlashesRound>(t, b, s);
}
// This is no exact inverse: brackets that were in the text before any styling turn into slashes as
// well, so "(a)" comes out as "/a\".
RAVOT_API(int) RestoreBracketSlashes(const wchar_t* t, wchar_t* b, int s) {
  return Decorate<ravot::RestoreBracketSlashes>(t, b, s);
}
RAVOT_API(int) StyleBarSemicolons(const wchar_t* t, wchar_t* b, int s) {
  return Decorate<ravot::StyleBarSemicolons>(t, b, s);
}
// The result can be shorter than the input: a bar, three spaces and a letter are 5 characters and
// become 4.
RAVOT_API(int) StyleBarDashes(const wchar_t* t, wchar_t* b, int s) { return Decorate<ravot::StyleBarDashes>(t, b, s); }
RAVOT_API(int) StyleBarWaves(const wchar_t* t, wchar_t* b, int s) { return Decorate<ravot::StyleBarWaves>(t, b, s); }
RAVOT_API(int) StyleBarTops(const wchar_t* t, wchar_t* b, int s) { return Decorate<ravot::StyleBarTops>(t, b, s); }
RAVOT_API(int) StyleSlashCurves(const wchar_t* t, wchar_t* b, int s) {
  return Decorate<ravot::StyleSlashCurves>(t, b, s);
}
RAVOT_API(int) StyleCurvesAndBars(const wchar_t* t, wchar_t* b, int s) {
  return Decorate<ravot::StyleCurvesAndBars>(t, b, s);
}
// Each ":" becomes ";", including one that was a colon from the start: "a:b" passes through
// StyleCurvesAndBars unchanged and comes back from here as "a;b".
RAVOT_API(int) RestoreSlashCurves(const wchar_t* t, wchar_t* b, int s) {
  return Decorate<ravot::RestoreSlashCurves>(t, b, s);
}
RAVOT_API(int) StyleDotted(const wchar_t* t, wchar_t* b, int s) { return Decorate<ravot::StyleDotted>(t, b, s); }
RAVOT_API(int) ShadeArtEdges(const wchar_t* t, wchar_t* b, int s) { return Decorate<ravot::ShadeArtEdges>(t, b, s); }

// A carriage return at the end opens one more line: "a" counts 1, "a" and a return count 2. The
// answer 0 means an empty text or an invalid one.
RAVOT_API(int) CountTextLines(const wchar_t* text) {
  return Answer(
      0, [](const std::wstring& t) { return ravot::CountTextLines(t); }, text);
}
// An empty result may be an empty line or a line the text lacks; CountTextLines gives the highest
// valid number.
RAVOT_API(int) ExtractTextLine(const wchar_t* text, int lineNumber, wchar_t* buffer, int size) {
  return AnswerText(
      buffer, size, [=](const std::wstring& t) { return ravot::ExtractTextLine(t, lineNumber); }, text);
}
RAVOT_API(int)
ExchangeTexts(const wchar_t* text, const wchar_t* first, const wchar_t* second, wchar_t* buffer, int size) {
  // One pass is what makes the exchange work. With "a" and "b", the text "ab" becomes "ba"; two
  // ReplaceAllText calls in a row would first make "bb" and then "aa".
  return AnswerText(
      buffer, size,
      [](std::wstring t, const std::wstring& a, const std::wstring& b) { return ravot::ExchangeTexts(t, a, b); }, text,
      first, second);
}
RAVOT_API(int) ReverseCharacterOrder(const wchar_t* text, wchar_t* buffer, int size) {
  return AnswerText(
      buffer, size, [](const std::wstring& t) { return ravot::ReverseCharacterOrder(t); }, text);
}
// The result has twice the input's length, "ab" giving "aabb", so this input of 2 needs a buffer
// of 5.
RAVOT_API(int) RepeatEachCharacter(const wchar_t* text, wchar_t* buffer, int size) {
  return AnswerText(
      buffer, size, [](const std::wstring& t) { return ravot::RepeatEachCharacter(t); }, text);
}
// Positions count from 1, so 2 picks "b" from "abc", while 0 and 4 give the empty text. A
// surrogate pair is one position but fills two units, so a buffer for any character needs size 3.
RAVOT_API(int) PickCharacterAt(const wchar_t* text, int position, wchar_t* buffer, int size) {
  return AnswerText(
      buffer, size, [=](const std::wstring& t) { return ravot::PickCharacterAt(t, position); }, text);
}
RAVOT_API(int) RepeatEachCharacterPerLine(const wchar_t* text, wchar_t* buffer, int size) {
  return AnswerText(
      buffer, size, [](const std::wstring& t) { return ravot::RepeatEachCharacterPerLine(t); }, text);
}
// This effect reaches the header's bound 3 * n + 1: a lone carriage return separates two empty
// lines, which become space, CR LF, space, 4 characters from 1.
RAVOT_API(int) IndentEachLine(const wchar_t* text, wchar_t* buffer, int size) {
  return AnswerText(
      buffer, size, [](std::wstring t) { return ravot::IndentEachLine(t); }, text);
}
// After IndentEachLine this takes the added spaces away, but the line breaks stay CR LF even where
// the text had a carriage return alone.
RAVOT_API(int) UnindentEachLine(const wchar_t* text, wchar_t* buffer, int size) {
  return AnswerText(
      buffer, size, [](std::wstring t) { return ravot::UnindentEachLine(t); }, text);
}
RAVOT_API(int) MirrorTextSideways(const wchar_t* text, wchar_t* buffer, int size) {
  return AnswerText(
      buffer, size, [](const std::wstring& t) { return ravot::MirrorTextSideways(t); }, text);
}
// The by-value parameter gives the library call a string of its own that it may change, which the
// const reference in MirrorTextSideways would not allow.
RAVOT_API(int) FlipTextUpsideDown(const wchar_t* text, wchar_t* buffer, int size) {
  return AnswerText(
      buffer, size, [](std::wstring t) { return ravot::FlipTextUpsideDown(t); }, text);
}
// It takes the speaker from a line given by ReadLastChatLine: "Pal Two:", a tab and "hello" give
// "Pal Two". Later colons in the message do not matter, since the first one ends the result.
RAVOT_API(int) ExtractTextBeforeColon(const wchar_t* text, wchar_t* buffer, int size) {
  return AnswerText(
      buffer, size, [](const std::wstring& t) { return ravot::ExtractTextBeforeColon(t); }, text);
}
RAVOT_API(int) ExtractTextAfterTab(const wchar_t* text, wchar_t* buffer, int size) {
  return AnswerText(
      buffer, size, [](const std::wstring& t) { return ravot::ExtractTextAfterTab(t); }, text);
}
// Items "a", "b" and "c" give "(a), (b), (c)", 13 characters. The header's bound of 4 extra for
// each item gives 15, as the last item has no comma and space behind it.
RAVOT_API(int) JoinListBoxItems(HWND listBox, wchar_t* buffer, int size) {
  return AnswerText(buffer, size, [=] { return ravot::JoinListBoxItems(listBox); });
}
RAVOT_API(void) PostTextLines(const wchar_t* text) {
  // The lambda receives a std::wstring made from the caller's text before posting starts, so a
  // handler that runs during the pauses and changes the caller's buffer does not alter the lines
  // still to come.
  Act([](const std::wstring& t) { ravot::PostTextLines(t); }, text);
}

}  // extern "C"
