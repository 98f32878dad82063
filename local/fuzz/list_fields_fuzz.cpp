// Feeds arbitrary bytes to the list-file field reader: it must end, move forward
// on every field, and give only fields that the rules allow.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "local/list_fields.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  ravot::ListFieldReader reader(bytes);
  std::size_t fields = 0, total = 0;
  while (!reader.AtEnd()) {
    const std::string field = reader.Next();
    ++fields;
    total += field.size();
    // Every field is a piece of the file as it stands, and each one uses up at
    // least one byte of it, so the loop ends.
    Require(field.empty() || bytes.find(field) != std::string_view::npos);
    Require(fields <= size);
    Require(total <= size);
    // A field holding a double quote can only be an unquoted one: that ends at
    // no comma or line end and has no blanks around it.
    if (field.find('"') != std::string::npos) {
      Require(field.find_first_of(",\r\n") == std::string::npos);
      Require(field.front() != '"' && !IsBlank(field.front()) && !IsBlank(field.back()));
    }
    const auto [first, second] = ravot::SplitPairField(field);
    if (field.find('*') == std::string_view::npos) {
      Require(first == field && second == field);
    } else {
      Require(first.size() + 1 + second.size() == field.size());
      Require(first.find('*') == std::string_view::npos);
    }
  }
  return 0;
}
