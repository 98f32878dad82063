#include "local/list_fields.h"

namespace ravot {

namespace {

// Tabs count as spaces around a field, as in classic sequential input: they are
// skipped in front of a field and dropped at the end of an unquoted one. Inside
// a field they stay; they never end one.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A line ends at CR LF, at a lone CR or at a lone LF, so files written on other
// systems read line by line too.
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

std::string ListFieldReader::Next() {
  const std::size_t size = bytes_.size();
  auto skipLineEnd = [&] {
    if (bytes_[position_] == '\r' && position_ + 1 < size && bytes_[position_ + 1] == '\n') ++position_;
    ++position_;
  };
  // Ends the field at the comma or line end at the reader's position (if any).
  auto skipDelimiter = [&] {
    if (position_ >= size) return;
    if (bytes_[position_] == ',') {
      ++position_;
    } else {
      skipLineEnd();
    }
  };

  while (position_ < size && IsBlank(bytes_[position_])) ++position_;
  // Blanks up to the end of the file, or an empty line: an empty field.
  if (position_ >= size) return {};
  if (IsLineEnd(bytes_[position_])) {
    skipLineEnd();
    return {};
  }

  if (bytes_[position_] == '"') {
    // A quoted field runs to the next double quote, across commas and line ends
    // alike. Without a closing quote it runs to the end of the file: the rest is
    // kept rather than lost.
    const std::size_t start = position_ + 1;
    const std::size_t close = bytes_.find('"', start);
    if (close == std::string_view::npos) {
      position_ = size;
      return std::string(bytes_.substr(start));
    }
    std::string field(bytes_.substr(start, close - start));
    // Text between the closing quote and the next comma or line end is dropped,
    // as classic sequential input does.
    position_ = close + 1;
    while (position_ < size && bytes_[position_] != ',' && !IsLineEnd(bytes_[position_])) ++position_;
    skipDelimiter();
    return field;
  }

  // An unquoted field ends at a comma or a line end; blanks at its end are dropped.
  const std::size_t start = position_;
  while (position_ < size && bytes_[position_] != ',' && !IsLineEnd(bytes_[position_])) ++position_;
  std::size_t end = position_;
  while (end > start && IsBlank(bytes_[end - 1])) --end;
  skipDelimiter();
  return std::string(bytes_.substr(start, end - start));
}

std::pair<std::string_view, std::string_view> SplitPairField(std::string_view field) {
  const std::size_t star = field.find('*');
  // No "*": the whole field is each part.
  if (star == std::string_view::npos) return {field, field};
  return {field.substr(0, star), field.substr(star + 1)};
}

}  // namespace ravot
