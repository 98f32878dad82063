// Literals outside ASCII, Windows-1252 characters as Unicode escapes:
// « 00AB, » 00BB, ‹ 2039, › 203A, ¯ 00AF, ´ 00B4, ‘ 2018, ’ 2019, ˆ 02C6,
// ¸ 00B8, „ 201E.
#include "text/transforms.h"

#include <algorithm>
#include <stdexcept>

#include "text/characters.h"
#include "text/line_split.h"
#include "text/occurrences.h"
#include "text/replace.h"

namespace ravot {

using text_detail::JoinLines;
using text_detail::SplitAtCarriageReturns;

namespace {

// Null means that nothing runs between lines; passing null to SetLineYield switches the yielding
// off again.
LineYield g_lineYield = nullptr;

// Indenting and flipping let the program's windows run once per line, as the
// library's long operations do, when the program has set the yield.
void LetWindowsRun() {
  if (g_lineYield) g_lineYield();
}

}  // namespace

void SetLineYield(LineYield yield) { g_lineYield = yield; }

std::wstring& ExchangeTexts(std::wstring& text, std::wstring_view first, std::wstring_view second) {
  if (first.size() == 1 && second.size() == 1) {  // every use in the library: a plain swap
    const wchar_t a = first[0], b = second[0];
    // Each character is tested against its old value and written once, so a new b is not turned
    // back into a: "(x)" gives ")x(".
    for (wchar_t& c : text) c = c == a ? b : c == b ? a : c;
    return text;
  }
  // The exchange is symmetric, so trading the views keeps its meaning, and the loop tests first
  // before second. "aab" with "a" and "aa" takes "aa" and gives "ab".
  if (second.size() > first.size()) std::swap(first, second);  // the longer one wins a tie
  // Both searches run on the unchanged text and the result is built apart, so inserted text is not
  // searched and the indexes stay valid. Starts inside an occurrence already taken are stepped
  // over.
  const std::vector<bool> firstStarts = text_detail::FindOccurrenceStarts(text, first, text_detail::SameCharacter);
  const std::vector<bool> secondStarts = text_detail::FindOccurrenceStarts(text, second, text_detail::SameCharacter);
  std::wstring result;
  bool found = false;
  size_t copied = 0;  // text[0, copied) is in the result already
  for (size_t i = 0; i < text.size();) {
    const bool isFirst = firstStarts[i];
    if (!isFirst && !secondStarts[i]) {
      ++i;
      continue;
    }
    if (!found) result.reserve(text.size());
    found = true;
    result.append(text, copied, i - copied);
    result.append(isFirst ? second : first);
    i += isFirst ? first.size() : second.size();
    copied = i;
  }
  if (!found) return text;
  result.append(text, copied);
  text = std::move(result);
  return text;
}

// A surrogate pair is one character (text/characters.h): its two units keep
// their order wherever the character goes.
std::wstring ReverseCharacterOrder(std::wstring_view text) {
  std::wstring reversed(text.size(), L'\0');
  // Filling runs from the back, so the first character lands last and end finishes at 0.
  size_t end = text.size();
  text_detail::ForEachCharacter(text, [&](std::wstring_view c) {
    end -= c.size();
    c.copy(reversed.data() + end, c.size());
  });
  return reversed;
}

std::wstring RepeatEachCharacter(std::wstring_view text) {
  std::wstring doubled;
  doubled.reserve(text.size() * 2);
  text_detail::ForEachCharacter(text, [&](std::wstring_view c) { doubled.append(c).append(c); });
  return doubled;
}

std::wstring PickCharacterAt(std::wstring_view text, int position) {
  if (position < 0) throw std::invalid_argument("PickCharacterAt: negative position");
  if (position == 0) return {};
  // The prefix tells where the wanted character begins: for position 3 in "abc" it is "ab", so the
  // character is at index 2. Zero has to leave earlier, as taking 1 from it would wrap to a huge
  // count. For position 4 the prefix is the whole text.
  const std::wstring_view before = text_detail::FirstCharacters(text, static_cast<size_t>(position) - 1);
  if (before.size() == text.size()) return {};
  return std::wstring(text.substr(before.size(), text_detail::CharacterSize(text, before.size())));
}

std::wstring RepeatEachCharacterPerLine(std::wstring_view text) {
  // Splitting first keeps the breaks from being doubled: "a\r\nb" gives "aa\r\nbb".
  std::vector<std::wstring> lines = SplitAtCarriageReturns(text);
  for (std::wstring& line : lines) line = RepeatEachCharacter(line);
  return JoinLines(lines);
}

std::wstring& IndentEachLine(std::wstring& text) {
  std::vector<std::wstring> lines = SplitAtCarriageReturns(text);
  for (std::wstring& line : lines) {
    // The yield may run other code of the program; until the loop ends the changes are in lines
    // alone and text keeps its old content.
    LetWindowsRun();
    line.insert(line.begin(), L' ');
  }
  text = JoinLines(lines);
  return text;
}

std::wstring& UnindentEachLine(std::wstring& text) {
  // The first character of a line goes whatever it is, not just a space; an empty line stays and
  // keeps its break.
  std::vector<std::wstring> lines = SplitAtCarriageReturns(text);
  for (std::wstring& line : lines)
    if (!line.empty()) line.erase(0, text_detail::CharacterSize(line, 0));
  text = JoinLines(lines);
  return text;
}

std::wstring MirrorTextSideways(std::wstring_view text) {
  std::vector<std::wstring> lines = SplitAtCarriageReturns(text);
  for (std::wstring& line : lines) line = ReverseCharacterOrder(line);
  // The pairs below share no character, so their order is free. "ab(" is "(ba" after the reversal
  // and ")ba" after the exchange.
  std::wstring mirrored = JoinLines(lines);
  ExchangeTexts(mirrored, L"/", L"\\");
  ExchangeTexts(mirrored, L"[", L"]");
  ExchangeTexts(mirrored, L"{", L"}");
  ExchangeTexts(mirrored, L"(", L")");
  ExchangeTexts(mirrored, L"\u00AB", L"\u00BB");
  ExchangeTexts(mirrored, L"\u2039", L"\u203A");
  ExchangeTexts(mirrored, L"<", L">");
  return mirrored;
}

std::wstring& FlipTextUpsideDown(std::wstring& text) {
  if (text.empty()) return text;
  std::vector<std::wstring> lines = SplitAtCarriageReturns(text);
  for (size_t i = 0; i < lines.size(); ++i) LetWindowsRun();
  std::reverse(lines.begin(), lines.end());
  text = JoinLines(lines);
  // The order matters: ",," is merged after the exchange of "," and "'".
  ExchangeTexts(text, L"/", L"\\");
  ExchangeTexts(text, L"\u00AF", L"_");
  ExchangeTexts(text, L",", L"'");
  ReplaceAllText(text, L",,", L",");
  // Coming after the merge, this leaves two backquotes as two commas.
  ReplaceAllText(text, L"`", L",");
  ExchangeTexts(text, L"\u00B4", L".");
  ReplaceAllText(text, L"\u2018", L".");
  ReplaceAllText(text, L"\u2019", L",");
  ExchangeTexts(text, L"\u02C6", L"\u00B8");
  ExchangeTexts(text, L"\u201E", L"\"");
  return text;
}

std::wstring ExtractTextBeforeColon(std::wstring_view text) {
  const size_t colon = text.find(L':');
  if (colon == std::wstring_view::npos) return {};
  return std::wstring(text.substr(0, colon));
}

std::wstring ExtractTextAfterTab(std::wstring_view text) {
  const size_t tab = text.find(L'\t');
  if (tab == std::wstring_view::npos) return {};
  // For a tab at the very end, tab + 1 equals the size, which substr accepts and answers with an
  // empty text.
  return std::wstring(text.substr(tab + 1));
}

}  // namespace ravot
