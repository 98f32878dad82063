/*
 * Runs the field reader over whole file contents given as literals, and the pair splitter over
 * single fields, and compares the pieces with tables of expected results. No file or window is
 * involved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "local/list_fields.h"

namespace ravot {
namespace {

// Calls Next() in the way the list readers do. The loop ends because each call moves forward by at
// least one byte.
std::vector<std::string> ReadAllFields(std::string_view bytes) {
  std::vector<std::string> fields;
  ListFieldReader reader(bytes);
  while (!reader.AtEnd()) fields.push_back(reader.Next());
  return fields;
}

struct FieldCase {
  const char* what;
  std::string bytes;
  std::vector<std::string> fields;
};

// Whether a last empty field appears depends on the bytes left: after "a," the comma is consumed
// and nothing remains, so there is one field, while in "a,\r\n" the line end remains and gives an
// empty second one. Two blanks after the last line end are bytes too, and give one empty field.
TEST(ListFieldReader, SplitsFilesIntoFields) {
  const FieldCase cases[] = {
      {"one item a line", "one\r\ntwo\r\n", {"one", "two"}},
      {"a comma ends a field, spaces in front are skipped", "a, b\r\n", {"a", "b"}},
      {"leading spaces", "  c\r\n", {"c"}},
      {"a quoted field keeps its commas", "\"x, y, z\"\r\n", {"x, y, z"}},
      {"spaces before a quoted field", "  \"p,q\"\r\n", {"p,q"}},
      {"an empty line is an empty field", "one\r\n\r\ntwo\r\n", {"one", "", "two"}},
      {"a last line without its line end", "one\r\nend", {"one", "end"}},
      {"an empty file has no field", "", {}},
      {"asterisks are plain text", "x*y*z\r\n", {"x*y*z"}},
      {"bytes above 127 pass unchanged", "r\xF8t\r\n", {"r\xF8t"}},
      // The finer points decided for this reader.
      {"tabs around a field are blanks", "\tq\t ,r\r\n", {"q", "r"}},
      {"spaces at the end of an unquoted field are dropped", "s   \r\n", {"s"}},
      {"a tab inside a field stays", "a\tb\r\n", {"a\tb"}},
      {"text after the closing quote is dropped", "\"q\"tail,next\r\n", {"q", "next"}},
      {"a quoted field runs across line ends", "\"l1\r\nl2\"\r\nz\r\n", {"l1\r\nl2", "z"}},
      {"a quote left open runs to the end of the file", "\"open, rest\r\n", {"open, rest\r\n"}},
      {"lone LF and lone CR end lines too", "a\nb\rc", {"a", "b", "c"}},
      {"a comma before the line end gives an empty field", "a,\r\nb\r\n", {"a", "", "b"}},
      {"a comma at the very end of the file gives nothing more", "a,", {"a"}},
      {"commas alone", ",,\r\n", {"", "", ""}},
      {"blanks up to the end of the file", "a\r\n  ", {"a", ""}},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadAllFields(c.bytes), c.fields) << c.what;
}

// A field without an asterisk comes back whole as both parts, while "x*" gives an empty second
// part, so the two cases stay distinct.
TEST(SplitPairField, SplitsAtTheFirstAsterisk) {
  struct {
    // The results are views too; the literals here outlive them.
    std::string_view field, first, second;
  } const cases[] = {
      {"x*y", "x", "y"}, {"x*y*z", "x", "y*z"}, {"*y", "", "y"}, {"x*", "x", ""}, {"no star", "no star", "no star"},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    const auto [first, second] = SplitPairField(c.field);
    EXPECT_EQ(first, c.first) << c.field;
    EXPECT_EQ(second, c.second) << c.field;
  }
}

}  // namespace
}  // namespace ravot
