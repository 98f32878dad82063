// The soak's table of calls, made from ravot.h: every export of the DLL is in
// it, each once, and every bound the header states reads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "testing/driver.h"
#include "testing/soak/bounds.h"
#include "testing/soak/call_table.h"

namespace {

std::string ReadBeside(const wchar_t* name) {
  std::ifstream in(std::filesystem::path(testkit::ProgramBeside(name)), std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

TEST(CallTable, HoldsEveryExportOfTheModuleDefinitionOnce) {
  std::set<std::string> table;
  for (size_t i = 0; i < soak::ExportCount(); ++i) EXPECT_TRUE(table.insert(soak::ExportsBegin()[i].name).second);
  const std::string def = ReadBeside(L"ravot.def");
  std::set<std::string> exported;
  const std::regex line(R"(\n\s+(\w+)@\d+)");
  for (std::sregex_iterator it(def.begin(), def.end(), line), end; it != end; ++it) exported.insert((*it)[1]);
  ASSERT_GT(exported.size(), 100u);
  EXPECT_EQ(table, exported);
}

TEST(CallTable, EveryBoundTheHeaderStatesReads) {
  int stated = 0;
  for (size_t i = 0; i < soak::ExportCount(); ++i) {
    const soak::Export& e = soak::ExportsBegin()[i];
    const soak::ReadBound read = soak::BoundOf(e.comment);
    EXPECT_EQ(read.error, "") << e.name;
    stated += !read.bound.terms.empty();
  }
  EXPECT_GT(stated, 0);
}

}  // namespace
