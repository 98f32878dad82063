/*
 * Turns one line of markup into runs of text, each with a face, a colour and bold, italic and
 * underline flags. Read walks the line once from left to right and hands each piece to Add as text
 * or to Apply as a tag. Apply changes the reader's current style, and Add stamps that style on the
 * text it appends. A reader serves one line only, because Read moves its runs out at the end.
 */
#include "standin/markup.h"

#include <cctype>
#include <string_view>
#include <utility>

namespace standin {

namespace {

// The cast matters for bytes above 127: a plain char may be negative there, which std::tolower
// does not accept.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }
bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

std::string Lowered(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = Lower(c);
  return out;
}

// A tag begins with "<" and a letter, or "</" and a letter; any other "<" is text.
bool OpensTag(std::string_view rest) {
  if (rest.size() < 2 || rest[0] != '<') return false;
  return IsLetter(rest[1]) || (rest[1] == '/' && rest.size() > 2 && IsLetter(rest[2]));
}

// "#rrggbb" (the "#" may be left out); nothing for anything else.
Color ParseColor(std::string_view value) {
  if (!value.empty() && value[0] == '#') value.remove_prefix(1);
  if (value.size() != 6) return kNoColor;
  for (char c : value)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return kNoColor;
  // Six hex digits are certain here, so std::stoul cannot throw. "#ff8000" splits into 255, 128
  // and 0, which ColorOf packs as 0x000080ff.
  const unsigned long rgb = std::stoul(std::string(value), nullptr, 16);
  return ColorOf((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255);
}

// NAME=VALUE pairs after a tag's name; a value is quoted with " or ', or runs
// to the next space.
std::vector<std::pair<std::string, std::string>> AttributesOf(std::string_view s) {
  std::vector<std::pair<std::string, std::string>> out;
  size_t i = 0;
  auto skipSpaces = [&] {
    while (i < s.size() && IsSpace(s[i])) ++i;
  };
  while (true) {
    skipSpaces();
    if (i >= s.size()) break;
    const size_t nameStart = i;
    while (i < s.size() && !IsSpace(s[i]) && s[i] != '=') ++i;
    std::string name = Lowered(s.substr(nameStart, i - nameStart));
    skipSpaces();
    std::string value;
    if (i < s.size() && s[i] == '=') {
      ++i;
      skipSpaces();
      if (i < s.size() && (s[i] == '"' || s[i] == '\'')) {
        const char quote = s[i++];
        const size_t end = s.find(quote, i);
        // Without a closing quote the value takes all that is left of the tag.
        value = std::string(s.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i));
        i = end == std::string_view::npos ? s.size() : end + 1;
      } else {
        const size_t valueStart = i;
        while (i < s.size() && !IsSpace(s[i])) ++i;
        value = std::string(s.substr(valueStart, i - valueStart));
      }
    }
    // A stray "=" yields an empty name and is dropped with its value; it has been consumed by
    // then, so the loop still moves on.
    if (!name.empty()) out.emplace_back(std::move(name), std::move(value));
  }
  return out;
}

class MarkupReader {
 public:
  std::vector<StyledRun> Read(std::string_view line) {
    size_t i = 0;
    while (i < line.size()) {
      const size_t open = line.find('<', i);
      if (open == std::string_view::npos) {
        Add(line.substr(i));
        break;
      }
      const size_t close = OpensTag(line.substr(open)) ? line.find('>', open) : std::string_view::npos;
      if (close == std::string_view::npos) {
        // Only the "<" itself becomes text and the search resumes right after it, so in "a <
        // b<b>c" the later <b> still counts.
        Add(line.substr(i, open + 1 - i));
        i = open + 1;
        continue;
      }
      Add(line.substr(i, open - i));
      const std::string_view tag = line.substr(open, close + 1 - open);
      // OpensTag has made sure of a letter after "<" or "</", so the text passed on is never empty
      // and Apply may read its first character.
      if (!Apply(tag.substr(1, tag.size() - 2))) Add(tag);
      i = close + 1;
    }
    return std::move(runs_);
  }

 private:
  // Changes the style for a tag the room knows (its text between "<" and ">");
  // false for any other.
  bool Apply(std::string_view tag) {
    const bool closing = tag[0] == '/';
    if (closing) tag.remove_prefix(1);
    size_t nameEnd = 0;
    while (nameEnd < tag.size() && !IsSpace(tag[nameEnd])) ++nameEnd;
    const std::string name = Lowered(tag.substr(0, nameEnd));
    if (name == "b" || name == "i" || name == "u") {
      // Depths, not flags: in "<b><b>x</b>y" the y is still bold. A closing tag with nothing open
      // changes nothing.
      int& depth = name == "b" ? bold_ : name == "i" ? italic_ : underline_;
      if (!closing)
        ++depth;
      else if (depth > 0)
        --depth;
      return true;
    }
    if (name != "font") return false;
    if (closing) {
      if (!fonts_.empty()) {
        font_ = fonts_.back();
        fonts_.pop_back();
      }
      return true;
    }
    // Saved even when the tag has no usable attribute, so that each </font> undoes exactly one
    // <font>.
    fonts_.push_back(font_);
    for (const auto& [attribute, value] : AttributesOf(tag.substr(nameEnd))) {
      if (attribute == "face" && !value.empty()) font_.face = value;
      if (attribute == "color")
        if (const Color color = ParseColor(value); color != kNoColor) font_.color = color;
    }
    return true;
  }

  void Add(std::string_view text) {
    if (text.empty()) return;
    // The flags come from the depths, not from the saved fonts, so a <b> opened inside a <font>
    // outlasts its </font>.
    TextStyle style = font_;
    style.bold = bold_ > 0;
    style.italic = italic_ > 0;
    style.underline = underline_ > 0;
    if (!runs_.empty() && runs_.back().style == style)
      runs_.back().text += text;
    else
      runs_.push_back({std::string(text), style});
  }

  TextStyle font_;                // face and colour now
  std::vector<TextStyle> fonts_;  // face and colour before each <font> still open
  int bold_ = 0, italic_ = 0, underline_ = 0;
  std::vector<StyledRun> runs_;
};

}  // namespace

std::vector<StyledRun> ParseMarkup(const std::string& line) { return MarkupReader().Read(line); }

}  // namespace standin
