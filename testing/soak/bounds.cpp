/*
 * Turns the "Lasts at most" sentence of a function's comment into a sum of terms and works that
 * sum out in seconds. BoundOf flattens the comment to one line, cuts out the sentence, splits it
 * at its separators and gives each piece to ReadTerm; Bound::Seconds later multiplies the terms by
 * the limits and item counts of one call. A piece that cannot be read whole makes BoundOf return
 * an error and no terms, so a half-read bound never gets out.
 */
#include "testing/soak/bounds.h"

#include <cctype>
#include <cstdlib>

namespace soak {

namespace {

constexpr std::string_view kStatement = "Lasts at most ";
constexpr std::string_view kPerDeletion = "for each mail deleted ";

// The comment's words as one line: its line breaks and leading stars gone.
std::string Flattened(std::string_view comment) {
  // Blanks are only remembered in a flag and written before the next kept character, so runs
  // shrink to one and blanks at either end vanish. "client-", a line break, " * window limit"
  // becomes "client-window limit": the star is skipped with the flag still set, and the hyphen
  // suppresses the space.
  std::string flat;
  bool space = false;
  for (size_t i = 0; i < comment.size(); ++i) {
    const char c = comment[i];
    if (c == '\n' || c == '\r' || c == '\t' || c == ' ') {
      space = true;
      continue;
    }
    // A star that opens a continued line of the comment.
    if (c == '*' && space && i + 1 < comment.size() && comment[i + 1] == ' ') {
      continue;
    }
    // A word broken at its hyphen ("client-" and "window limit") stays one word.
    if (space && !flat.empty() && flat.back() != '-') flat += ' ';
    space = false;
    flat += c;
  }
  return flat;
}

// Consumes the word only on a match; on failure the text is untouched, so callers can try
// alternatives one after another.
bool Take(std::string_view& text, std::string_view word) {
  if (text.substr(0, word.size()) != word) return false;
  text.remove_prefix(word.size());
  return true;
}

// Reads count, unit and multiplier from left to right and must use up the whole text. "0.7 s a
// member" gives 0.7, Seconds, Member; an article leaves the count at 1.
std::optional<Bound::Term> ReadTerm(std::string_view text) {
  Bound::Term term{1, Bound::Unit::Seconds, Bound::Each::Call};
  if (!Take(text, "a ") && !Take(text, "an ") && !Take(text, "the ")) {
    const std::string number(text.substr(0, text.find(' ')));
    char* end = nullptr;
    term.count = std::strtod(number.c_str(), &end);
    // The end pointer rejects numbers with trailing letters, such as "2x"; the negated comparison
    // rejects NaN as well as negative counts.
    if (number.empty() || *end != '\0' || !(term.count >= 0)) return std::nullopt;
    text.remove_prefix(number.size());
    if (!Take(text, " ")) return std::nullopt;
  }
  // The first matching prefix wins, so longer words must come first: "send limit" before "send
  // limits" would leave a stray "s", and "s" any earlier would swallow the start of "seconds
  // given".
  static const std::pair<std::string_view, Bound::Unit> units[] = {{"client-window limits", Bound::Unit::ClientWindow},
                                                                   {"client-window limit", Bound::Unit::ClientWindow},
                                                                   {"send limits", Bound::Unit::Send},
                                                                   {"send limit", Bound::Unit::Send},
                                                                   {"popup-menu limits", Bound::Unit::PopupMenu},
                                                                   {"popup-menu limit", Bound::Unit::PopupMenu},
                                                                   {"seconds given", Bound::Unit::SecondsGiven},
                                                                   {"s", Bound::Unit::Seconds}};
  bool found = false;
  for (const auto& [word, unit] : units)
    if (Take(text, word)) {
      term.unit = unit;
      found = true;
      break;
    }
  if (!found) return std::nullopt;
  static const std::pair<std::string_view, Bound::Each> eaches[] = {
      {"", Bound::Each::Call},        {" a member", Bound::Each::Member}, {" a mail", Bound::Each::Mail},
      {" a line", Bound::Each::Line}, {" a key", Bound::Each::Key},       {" a step", Bound::Each::Step}};
  // Compares the whole remainder, not a prefix, so unknown words after the unit make the term
  // unreadable.
  for (const auto& [word, each] : eaches)
    if (text == word) {
      term.each = each;
      return term;
    }
  return std::nullopt;
}

}  // namespace

bool Bound::WaitsForMenu() const {
  for (const Term& t : terms)
    if (t.unit == Unit::PopupMenu) return true;
  return false;
}

// With a send limit of 5, a client-window limit of 10 and 3 mails deleted, "2 send limits, 0.7 s
// and for each mail deleted a client-window limit" gives 10 + 0.7 + 30 = 40.7. No terms give 0.
double Bound::Seconds(const Limits& limits, const Items& items) const {
  double total = 0;
  for (const Term& t : terms) {
    double unit = 0;
    switch (t.unit) {
      case Unit::ClientWindow: unit = limits.clientWindow; break;
      case Unit::Send: unit = limits.send; break;
      case Unit::PopupMenu: unit = limits.popupMenu; break;
      case Unit::Seconds: unit = 1; break;
      case Unit::SecondsGiven: unit = items.secondsGiven > 0 ? items.secondsGiven : 0; break;
    }
    double times = 1;
    switch (t.each) {
      case Each::Call: break;
      case Each::Member: times = items.members; break;
      case Each::Mail: times = items.mails; break;
      case Each::Line: times = items.lines; break;
      case Each::Key: times = items.keys; break;
      case Each::Step: times = items.steps; break;
    }
    // Multiplies on top of the term's own multiplier, so a call that deleted nothing drops the
    // term.
    if (t.perDeletion) times *= items.deleted;
    total += t.count * unit * times;
  }
  return total;
}

ReadBound BoundOf(std::string_view comment) {
  const std::string flat = Flattened(comment);
  const size_t at = flat.find(kStatement);
  // No statement is not an error: both the bound and the error text stay empty.
  if (at == std::string::npos) return {};
  // The sentence ends at a full stop that no digit follows (0.7 s has one inside).
  size_t end = at + kStatement.size();
  while (end < flat.size() &&
         !(flat[end] == '.' && !(end + 1 < flat.size() && std::isdigit(static_cast<unsigned char>(flat[end + 1])))))
    ++end;
  const std::string sentence = flat.substr(at, end - at);
  if (end >= flat.size()) return {{}, "a statement without its full stop: " + sentence};
  std::string_view rest = std::string_view(sentence).substr(kStatement.size());
  ReadBound read;
  // Lives outside the loop because the phrase stands once but covers the terms that follow it too.
  bool perDeletion = false;
  // Terms are separated by ", " and by " and ".
  while (!rest.empty()) {
    // Cuts at whichever separator comes first; with none left, cut stays npos and the rest is the
    // last term.
    size_t cut = std::string_view::npos, skip = 0;
    for (std::string_view separator : {", ", " and "}) {
      const size_t p = rest.find(separator);
      if (p < cut) {
        cut = p;
        skip = separator.size();
      }
    }
    std::string_view word = rest.substr(0, cut);
    if (word.substr(0, 4) == "and ") word.remove_prefix(4);  // ", and" before the last term
    if (word.substr(0, kPerDeletion.size()) == kPerDeletion) {
      perDeletion = true;
      word.remove_prefix(kPerDeletion.size());
    }
    auto term = ReadTerm(word);
    if (!term) return {{}, "a term the soak cannot read: \"" + std::string(word) + "\" in: " + sentence};
    term->perDeletion = perDeletion;
    read.bound.terms.push_back(*term);
    rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + skip);
  }
  if (read.bound.terms.empty()) return {{}, "a statement without terms: " + sentence};
  return read;
}

}  // namespace soak
