/*
 * Lowers texts one unit at a time; names also lose their spaces, so "Ab C" and "abc" compare
 * equal.
 */
#include "text/lower_case.h"

namespace ravot {

std::wstring ToLowerCase(std::wstring_view text) {
  std::wstring lowered(text);
  for (wchar_t& c : lowered) c = LowerCaseLetter(c);
  return lowered;
}

std::wstring NameForComparison(std::wstring_view name) {
  std::wstring compact;
  compact.reserve(name.size());
  for (wchar_t c : name)
    if (c != L' ') compact += LowerCaseLetter(c);
  return compact;
}

}  // namespace ravot
