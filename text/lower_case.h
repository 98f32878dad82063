// The letter case used where the library ignores case: one mapping of our own
// over the letters of Windows-1252 (the characters that reach the client), the
// same on every platform and in every locale. It maps one character to one, so a
// lowered copy has the same length and positions in it are positions in the text.
#pragma once
#include <string>
#include <string_view>

namespace ravot {

// A-Z, À-Þ (but not the multiplication sign ×), Š, Œ, Ž and Ÿ to their small
// letters; every other character unchanged.
constexpr wchar_t LowerCaseLetter(wchar_t c) {
  if (c >= L'A' && c <= L'Z') return static_cast<wchar_t>(c + 32);
  if (c >= L'\u00C0' && c <= L'\u00DE' && c != L'\u00D7') return static_cast<wchar_t>(c + 32);
  switch (c) {
    case L'\u0160': return L'\u0161';  // Š
    case L'\u0152': return L'\u0153';  // Œ
    case L'\u017D': return L'\u017E';  // Ž
    case L'\u0178': return L'\u00FF';  // Ÿ
    default: return c;
  }
}

std::wstring ToLowerCase(std::wstring_view text);

// A name as the client compares screen names and room names: without its
// spaces, in small letters.
std::wstring NameForComparison(std::wstring_view name);

}  // namespace ravot
