// The text operations in their literal form, step by step: every replacement
// rebuilds the whole text and searches a fresh lower-case copy, and the
// line-by-line effects take each line with ExtractTextLine, which searches from
// the start of the text every time. The reference that the fuzz target compares
// the library against and the text benchmark times it beside; quadratic on
// purpose, and never part of the library.
#pragma once
#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

#include "text/lower_case.h"
#include "text/transforms.h"

namespace ravot::literal {

inline std::wstring& ReplaceAllText(std::wstring& text, std::wstring_view findView, std::wstring_view replacementView) {
  const std::wstring find(findView), replacement(replacementView);
  if (find.empty()) return text;  // as decided for the library: never loop
  const std::wstring lowerFind = ToLowerCase(find);
  size_t from = 0;
  for (;;) {
    const size_t p = ToLowerCase(text).find(lowerFind, from);
    if (p == std::wstring::npos) return text;
    text = text.substr(0, p) + replacement + text.substr(p + find.size());
    from = p + replacement.size();
  }
}

inline int CountTextLines(const std::wstring& text) {
  if (text.empty()) return 0;
  int count = 0;
  for (size_t p = text.find(L'\r'); p != std::wstring::npos; p = text.find(L'\r', p + 1)) ++count;
  return count + 1;
}

// Position of the k-th carriage return (k >= 1), or npos.
inline size_t NthCarriageReturn(const std::wstring& text, int k) {
  size_t p = std::wstring::npos;
  for (int i = 0; i < k; ++i) {
    p = text.find(L'\r', p == std::wstring::npos ? 0 : p + 1);
    if (p == std::wstring::npos) return p;
  }
  return p;
}

inline std::wstring ExtractTextLine(const std::wstring& text, int n) {
  if (n < 1) throw std::invalid_argument("line numbers count from 1");
  const int count = CountTextLines(text);
  if (count < n) return {};
  if (n == 1 && count == 1) return text;
  std::wstring taken;
  if (n == 1) {
    taken = text.substr(0, text.find(L'\r'));
  } else {
    const size_t from = NthCarriageReturn(text, n - 1);
    const size_t to = NthCarriageReturn(text, n);
    taken = to == std::wstring::npos ? text.substr(from) : text.substr(from, to - from + 1);
  }
  ReplaceAllText(taken, L"\r", L"");
  ReplaceAllText(taken, L"\n", L"");
  return taken;
}

// Longer texts: the search resumes right behind the inserted text; at one
// place the longer one is taken (as decided for the library).
inline std::wstring& ExchangeTexts(std::wstring& text, std::wstring_view firstView, std::wstring_view secondView) {
  std::wstring first(firstView), second(secondView);
  if (second.size() > first.size()) std::swap(first, second);
  size_t from = 0;
  for (;;) {
    const size_t atFirst = first.empty() ? std::wstring::npos : text.find(first, from);
    const size_t atSecond = second.empty() ? std::wstring::npos : text.find(second, from);
    if (atFirst == std::wstring::npos && atSecond == std::wstring::npos) return text;
    if (atFirst <= atSecond) {
      text = text.substr(0, atFirst) + second + text.substr(atFirst + first.size());
      from = atFirst + second.size();
    } else {
      text = text.substr(0, atSecond) + first + text.substr(atSecond + second.size());
      from = atSecond + first.size();
    }
  }
}

// The shared frame: a copy with a line break appended, walked line by line.
template <class PerLine>
std::wstring WalkLines(const std::wstring& text, PerLine perLine) {
  const std::wstring copy = text + L"\r\n";
  std::wstring accumulator;
  const int count = CountTextLines(copy);
  for (int j = 1; j <= count; ++j) accumulator += perLine(ExtractTextLine(copy, j)) + L"\r\n";
  return accumulator;
}

inline std::wstring DropLastFour(std::wstring accumulator) { return accumulator.substr(0, accumulator.size() - 4); }

inline std::wstring RepeatEachCharacterPerLine(const std::wstring& text) {
  return DropLastFour(WalkLines(text, [](const std::wstring& line) { return RepeatEachCharacter(line); }));
}

// Keeps the first L + N - 1 characters (L the text's length, N the lines of
// the copy): right for texts whose lines are separated by CR LF only.
inline std::wstring IndentEachLine(std::wstring& text) {
  const size_t length = text.size();
  const std::wstring copy = text + L"\r\n";
  const std::wstring accumulator = WalkLines(text, [](const std::wstring& line) { return L" " + line; });
  text = accumulator.substr(0, length + static_cast<size_t>(CountTextLines(copy)) - 1);
  return text;
}

inline std::wstring UnindentEachLine(std::wstring& text) {
  text = DropLastFour(WalkLines(text, [](const std::wstring& line) { return line.empty() ? line : line.substr(1); }));
  return text;
}

inline std::wstring MirrorTextSideways(const std::wstring& text) {
  std::wstring accumulator = WalkLines(text, [](const std::wstring& line) { return ReverseCharacterOrder(line); });
  ExchangeTexts(accumulator, L"/", L"\\");
  ExchangeTexts(accumulator, L"[", L"]");
  ExchangeTexts(accumulator, L"{", L"}");
  ExchangeTexts(accumulator, L"(", L")");
  ExchangeTexts(accumulator, L"\u00AB", L"\u00BB");
  ExchangeTexts(accumulator, L"\u2039", L"\u203A");
  ExchangeTexts(accumulator, L"<", L">");
  return DropLastFour(accumulator);
}

inline std::wstring FlipTextUpsideDown(std::wstring& text) {
  if (text.empty()) return text;
  const std::wstring copy = text + L"\r\n";
  const int count = CountTextLines(text);
  std::wstring flipped;
  for (int j = 1; j <= count; ++j)
    flipped = j == 1 ? ExtractTextLine(copy, j) : ExtractTextLine(copy, j) + L"\r\n" + flipped;
  text = flipped;
  ExchangeTexts(text, L"/", L"\\");
  ExchangeTexts(text, L"\u00AF", L"_");
  ExchangeTexts(text, L",", L"'");
  ReplaceAllText(text, L",,", L",");
  ReplaceAllText(text, L"`", L",");
  ExchangeTexts(text, L"\u00B4", L".");
  ReplaceAllText(text, L"\u2018", L".");
  ReplaceAllText(text, L"\u2019", L",");
  ExchangeTexts(text, L"\u02C6", L"\u00B8");
  ExchangeTexts(text, L"\u201E", L"\"");
  return text;
}

}  // namespace ravot::literal
