// Text transforms: character-level effects, line-by-line effects and two
// splitters for single lines. Texts built from lines join them with carriage
// return and line feed, whatever separated them before. In-out texts: the
// caller's text holds the result, which is also returned.
//
// A character is what a reader sees as one: a surrogate pair (a character
// beyond the first 65536, such as an emoji, written in two UTF-16 units) is
// one character, which the effects move, repeat, pick and drop whole; a lone
// surrogate is a character of its own and stays as it is. So a well-formed
// text gives a well-formed result, and positions count characters.
#pragma once
#include <string>
#include <string_view>

namespace ravot {

// The seam through which the long line effects let the program's windows run:
// a program with windows sets it (to the core's YieldToWindows) at its start.
// Until then, and in pure code, nothing runs between lines.
using LineYield = void (*)();
void SetLineYield(LineYield yield);

// Every occurrence of each of the two texts becomes the other, in one pass from
// left to right, exact comparison (case counts). The search goes on right
// behind each inserted text; where both begin at the same place the longer one
// is taken. An empty text occurs nowhere.
std::wstring& ExchangeTexts(std::wstring& text, std::wstring_view first, std::wstring_view second);

std::wstring ReverseCharacterOrder(std::wstring_view text);
// Every character, line breaks included, written twice in a row.
std::wstring RepeatEachCharacter(std::wstring_view text);
// The character at `position` (counted from 1); empty for 0 or beyond the end.
// Throws std::invalid_argument for a negative position.
std::wstring PickCharacterAt(std::wstring_view text, int position);

// The line-by-line effects. Their lines are the text's pieces between carriage
// returns, line feeds removed; an empty text counts as one empty line.
// IndentEachLine and FlipTextUpsideDown let the program's windows run once per
// line, through the line yield.
std::wstring RepeatEachCharacterPerLine(std::wstring_view text);  // RepeatEachCharacter of every line
std::wstring& IndentEachLine(std::wstring& text);                 // every line behind one space ("" gives " ")
std::wstring& UnindentEachLine(std::wstring& text);               // every line without its first character
// Every line reversed, and / \, [ ], { }, ( ), « », ‹ ›, < > exchanged.
std::wstring MirrorTextSideways(std::wstring_view text);
// The lines in reverse order, then up and down facing characters exchanged.
std::wstring& FlipTextUpsideDown(std::wstring& text);

// The characters before the first ":"; empty when there is none.
std::wstring ExtractTextBeforeColon(std::wstring_view text);
// The characters after the first tab; empty when there is none.
std::wstring ExtractTextAfterTab(std::wstring_view text);

}  // namespace ravot
