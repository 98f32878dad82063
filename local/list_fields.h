// The list-file field reader: splits the bytes of a list file into fields by
// the rules of comma-separated sequential input. Pure code, no windows.h: it
// builds and is tested natively and fuzzed.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace ravot {

// Reads one field after another from the whole contents of a list file. The
// list readers call Next() while AtEnd() is false; every item is one field.
class ListFieldReader {
 public:
  explicit ListFieldReader(std::string_view bytes) : bytes_(bytes) {}

  bool AtEnd() const { return position_ >= bytes_.size(); }

  // The next field, and the reader moves past it and past the comma or line end
  // that ends it. Always moves forward by at least one byte unless at the end.
  std::string Next();

 private:
  std::string_view bytes_;
  std::size_t position_ = 0;
};

// A field of a pair file: the text before its first "*" and all text after
// that "*" (further asterisks stay in the second part). A field without "*"
// gives the whole field as both parts: the second part is all that follows the
// (missing) asterisk, and the first list gets the whole field too, so that the
// two lists keep one item per line.
std::pair<std::string_view, std::string_view> SplitPairField(std::string_view field);

}  // namespace ravot
