// The characters of a text, for the effects that work character by character.
// Texts are UTF-16: a high surrogate followed by a low one (a surrogate pair)
// is one character, and every other unit is a character of its own, a lone
// surrogate included, which is kept as it is. Where wchar_t is wider than 16
// bits, a text holding UTF-16 units is read the same way (and a UTF-32 text has
// no surrogates: there every unit is a character), so the effects are the same
// code, and give the same results, on every platform. Internal to text/ (and
// the DLL's buffer rule, which never cuts a pair in two).
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace ravot::text_detail {

constexpr bool IsHighSurrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }
constexpr bool IsLowSurrogate(wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The number of units of the character that begins at `at` (below the text's
// size): 2 for a surrogate pair, else 1.
constexpr size_t CharacterSize(std::wstring_view text, size_t at) {
  return IsHighSurrogate(text[at]) && at + 1 < text.size() && IsLowSurrogate(text[at + 1]) ? 2 : 1;
}

// Hands each character of the text to `take`, from the first, as a view of its
// one or two units.
template <class Take>
void ForEachCharacter(std::wstring_view text, Take&& take) {
  for (size_t at = 0; at < text.size();) {
    const size_t size = CharacterSize(text, at);
    take(text.substr(at, size));
    at += size;
  }
}

inline size_t CountCharacters(std::wstring_view text) {
  size_t count = 0;
  ForEachCharacter(text, [&](std::wstring_view) { ++count; });
  return count;
}

// The first `count` characters of the text (all of them when it has fewer).
inline std::wstring_view FirstCharacters(std::wstring_view text, size_t count) {
  size_t at = 0;
  for (; at < text.size() && count > 0; --count) at += CharacterSize(text, at);
  return text.substr(0, at);
}

// The text's first `units` units (all of them when it has fewer), or one unit
// fewer where the last would be the first half of a pair cut in two.
inline std::wstring_view CutBetweenCharacters(std::wstring_view text, size_t units) {
  if (units >= text.size()) return text;
  if (units > 0 && CharacterSize(text, units - 1) == 2) --units;
  return text.substr(0, units);
}

// Whether every surrogate of the text is one half of a pair.
inline bool IsWellFormed(std::wstring_view text) {
  bool wellFormed = true;
  ForEachCharacter(text, [&](std::wstring_view c) {
    if (c.size() == 1 && (IsHighSurrogate(c[0]) || IsLowSurrogate(c[0]))) wellFormed = false;
  });
  return wellFormed;
}

}  // namespace ravot::text_detail
