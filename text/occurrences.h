// Finding a pattern in a text in one pass (Knuth-Morris-Pratt), so the
// replacing and exchanging operations stay linear in the length of the text
// whatever the pattern. Internal to text/.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ravot::text_detail {

inline constexpr auto SameCharacter = [](wchar_t c) { return c; };

// Fed the characters of a text one by one, says where an occurrence of the
// pattern ends. `fold` maps each character of both sides before they are
// compared (SameCharacter for an exact search, a lower-case mapping for one that
// ignores case). The pattern must not be empty.
template <class Fold>
class PatternMatcher {
 public:
  PatternMatcher(std::wstring_view pattern, Fold fold) : pattern_(pattern), border_(pattern.size(), 0), fold_(fold) {
    for (wchar_t& c : pattern_) c = fold_(c);
    for (size_t i = 1, k = 0; i < pattern_.size(); ++i) {
      while (k > 0 && pattern_[i] != pattern_[k]) k = border_[k - 1];
      if (pattern_[i] == pattern_[k]) ++k;
      border_[i] = k;
    }
  }

  // True when an occurrence ends with `c`. Matching goes on into overlapping
  // occurrences unless Restart is called.
  bool Feed(wchar_t c) {
    c = fold_(c);
    while (matched_ > 0 && c != pattern_[matched_]) matched_ = border_[matched_ - 1];
    if (c == pattern_[matched_]) ++matched_;
    if (matched_ < pattern_.size()) return false;
    matched_ = border_[matched_ - 1];
    return true;
  }

  // Forgets what was matched so far: the next occurrence begins after this point.
  void Restart() { matched_ = 0; }

 private:
  std::wstring pattern_;
  // border_[i]: length of the longest proper prefix of pattern_[0..i] that is also its suffix.
  std::vector<size_t> border_;
  Fold fold_;
  size_t matched_ = 0;
};

// Every place where the pattern begins, overlapping occurrences included; an
// empty pattern begins nowhere.
template <class Fold>
std::vector<bool> FindOccurrenceStarts(std::wstring_view text, std::wstring_view pattern, Fold fold) {
  std::vector<bool> starts(text.size(), false);
  if (pattern.empty() || pattern.size() > text.size()) return starts;
  PatternMatcher<Fold> matcher(pattern, fold);
  for (size_t i = 0; i < text.size(); ++i)
    if (matcher.Feed(text[i])) starts[i + 1 - pattern.size()] = true;
  return starts;
}

}  // namespace ravot::text_detail
