#include "text/lower_case.h"

namespace ravot {

std::wstring ToLowerCase(std::wstring_view text) {
  std::wstring lowered(text);
  for (wchar_t& c : lowered) c = LowerCaseLetter(c);
  return lowered;
}

}  // namespace ravot
