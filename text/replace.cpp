#include "text/replace.h"

#include "text/lower_case.h"
#include "text/occurrences.h"

namespace ravot {

std::wstring& ReplaceAllText(std::wstring& text, std::wstring_view find, std::wstring_view replacement) {
  if (find.empty() || find.size() > text.size()) return text;
  // `find` and `replacement` may point into `text`: the text changes only at the end.
  text_detail::PatternMatcher matcher(find, [](wchar_t c) { return LowerCaseLetter(c); });
  std::wstring result;
  size_t copied = 0;  // text[0, copied) is in the result already
  for (size_t i = 0; i < text.size(); ++i) {
    if (!matcher.Feed(text[i])) continue;
    // The leftmost occurrence, and the search goes on right behind it.
    if (copied == 0) result.reserve(text.size());
    result.append(text, copied, i + 1 - find.size() - copied);
    result.append(replacement);
    copied = i + 1;
    matcher.Restart();
  }
  if (copied == 0) return text;  // nothing found
  result.append(text, copied);
  text = std::move(result);
  return text;
}

}  // namespace ravot
