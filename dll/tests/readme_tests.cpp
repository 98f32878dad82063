// README.txt and ravot.js held against ravot.h, as they ship beside the
// programs: the table of types names every type of the header with its true
// size and nothing else, each declaration README.txt shows in Basic, Python,
// C# and Delphi has the header's function with the table's type for every
// argument and answer, and so has each of ravot.js, which declares them all
// for koffi.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "testing/driver.h"

namespace {

std::string ReadBeside(const wchar_t* name) {
  std::ifstream file(std::filesystem::path(testkit::ProgramBeside(name)), std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::vector<std::string> Split(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  if (Trimmed(text).empty()) return parts;
  size_t from = 0;
  for (size_t at; (at = text.find(separator, from)) != std::string::npos; from = at + separator.size())
    parts.push_back(Trimmed(text.substr(from, at - from)));
  parts.push_back(Trimmed(text.substr(from)));
  return parts;
}

// A C parameter's type: the declaration without its name, spaces made single.
std::string TypeOfParameter(const std::string& parameter) {
  std::string type = std::regex_replace(parameter, std::regex(R"(\s*\b\w+\s*$)"), "");
  return std::regex_replace(type, std::regex(R"(\s+)"), " ");
}

struct Signature {
  std::string answer;
  std::vector<std::string> parameters;
};

// Every RAVOT_FUNCTION(answer, Name, (parameters)); at the start of a line.
std::map<std::string, Signature> HeaderFunctions(const std::string& header) {
  std::map<std::string, Signature> functions;
  const std::regex declaration(R"(\nRAVOT_FUNCTION\((\w+), (\w+), \(([^)]*)\)\);)");
  for (std::sregex_iterator it(header.begin(), header.end(), declaration), end; it != end; ++it) {
    Signature s{(*it)[1], {}};
    const std::string parameters = std::regex_replace((*it)[3].str(), std::regex(R"(\s+)"), " ");
    if (Trimmed(parameters) != "void")
      for (const std::string& p : Split(parameters, ",")) s.parameters.push_back(TypeOfParameter(p));
    functions[(*it)[2]] = s;
  }
  return functions;
}

// The table of types: one row a C type, its size in a 32-bit and in a 64-bit
// program ("4/8", or one number for both), and its name in each language.
enum Language { kBasic, kPython, kCSharp, kDelphi, kKoffi, kLanguages };
struct TypeRow {
  int bytes = -1, bytes64 = -1;
  std::string in[kLanguages];
};

std::map<std::string, TypeRow> TypesTable(const std::string& readme) {
  std::map<std::string, TypeRow> table;
  std::smatch head;
  if (!std::regex_search(readme, head, std::regex(R"(\n  ravot\.h +bytes )"))) return table;
  const size_t rows = readme.find('\n', static_cast<size_t>(head.position(0)) + 1) + 1;
  std::istringstream lines(readme.substr(rows));
  for (std::string line; std::getline(lines, line) && !Trimmed(line).empty();) {
    const std::vector<std::string> cells = Split(std::regex_replace(Trimmed(line), std::regex(" {2,}"), "\t"), "\t");
    if (cells.size() != 2 + kLanguages) {
      ADD_FAILURE() << "a row of the table without a column for each language: " << line;
      continue;
    }
    const size_t slash = cells[1].find('/');
    const int bytes = std::stoi(cells[1]);
    const int bytes64 = slash == std::string::npos ? bytes : std::stoi(cells[1].substr(slash + 1));
    table[cells[0]] = {bytes, bytes64, {cells[2], cells[3], cells[4], cells[5], cells[6]}};
  }
  return table;
}

// A declaration shown in README.txt, in the types of its language.
struct Declared {
  Language language;
  std::string name, answer;
  std::vector<std::string> parameters;
};

// koffi's prototypes in ravot.js: 'answer __stdcall Name(type name, ...)'.
std::vector<Declared> KoffiDeclarations(const std::string& script) {
  std::vector<Declared> found;
  const std::regex prototype(R"('([^'(]*\S) __stdcall (\w+)\(([^)]*)\)')");
  for (std::sregex_iterator it(script.begin(), script.end(), prototype), end; it != end; ++it) {
    Declared d{kKoffi, (*it)[2], (*it)[1], {}};
    if (Trimmed((*it)[3]) != "void")
      for (const std::string& p : Split((*it)[3], ",")) d.parameters.push_back(TypeOfParameter(p));
    found.push_back(d);
  }
  return found;
}

std::vector<Declared> Declarations(const std::string& readme) {
  std::vector<Declared> found;
  auto each = [&](const char* pattern, auto make) {
    const std::regex r(pattern);
    for (std::sregex_iterator it(readme.begin(), readme.end(), r), end; it != end; ++it) found.push_back(make(*it));
  };
  // Basic: "ByVal name As Long" is "ByVal As Long"; a Sub answers nothing.
  each(R"(Declare (Sub|Function) (\w+) Lib "ravot\.dll" \(([^)]*)\)( As \w+)?)", [](const std::smatch& m) {
    Declared d{kBasic, m[2], m[1] == "Sub" ? "Sub" : Trimmed(m[4]), {}};
    for (const std::string& p : Split(m[3], ","))
      d.parameters.push_back(std::regex_replace(p, std::regex(R"(^(ByVal|ByRef) \w+ )"), "$1 "));
    return d;
  });
  // Python: a function's argtypes line and its restype line.
  std::map<std::string, std::string> restypes;
  const std::regex restype(R"(ravot\.(\w+)\.restype = (\S+))");
  for (std::sregex_iterator it(readme.begin(), readme.end(), restype), end; it != end; ++it)
    restypes[(*it)[1]] = (*it)[2];
  each(R"(ravot\.(\w+)\.argtypes = \[([^\]]*)\])", [&](const std::smatch& m) {
    return Declared{kPython, m[1], restypes.contains(m[1]) ? restypes[m[1]] : "(no restype)", Split(m[2], ",")};
  });
  // C#: "string text" is "string".
  each(R"(static extern (\S+) (\w+)\(([^)]*)\);)", [](const std::smatch& m) {
    Declared d{kCSharp, m[2], m[1], {}};
    for (const std::string& p : Split(m[3], ",")) d.parameters.push_back(TypeOfParameter(p));
    return d;
  });
  // Delphi: "Text: PWideChar" is "PWideChar"; a procedure answers nothing.
  each(R"((procedure|function) (\w+)(\(([^)]*)\))?(: (\w+))?; stdcall; external 'ravot\.dll';)",
       [](const std::smatch& m) {
         Declared d{kDelphi, m[2], m[1] == "procedure" ? "procedure" : m[6].str(), {}};
         for (const std::string& p : Split(m[4], ";")) d.parameters.push_back(Trimmed(p.substr(p.find(':') + 1)));
         return d;
       });
  return found;
}

// The name of a C type as an answer: Basic's without ByVal, the rest as they stand.
std::string AsAnswer(Language language, const std::string& cell) {
  return language == kBasic ? std::regex_replace(cell, std::regex(R"(^By(Val|Ref) )"), "") : cell;
}

class ShippedTexts : public ::testing::Test {
 protected:
  const std::string header = ReadBeside(L"ravot.h");
  const std::string readme = ReadBeside(L"README.txt");
  const std::string script = ReadBeside(L"ravot.js");
  const std::map<std::string, Signature> functions = HeaderFunctions(header);
  const std::map<std::string, TypeRow> table = TypesTable(readme);
};

TEST_F(ShippedTexts, TheTableOfTypesIsTheHeadersWithTheirTrueSizes) {
  ASSERT_GT(functions.size(), 100u);
  std::set<std::string> used;
  for (const auto& [name, s] : functions) {
    used.insert(s.answer);
    used.insert(s.parameters.begin(), s.parameters.end());
  }
  const std::map<std::string, int> sizes = {{"const wchar_t*", sizeof(const wchar_t*)},
                                            {"wchar_t*", sizeof(wchar_t*)},
                                            {"int", sizeof(int)},
                                            {"BOOL", sizeof(BOOL)},
                                            {"HWND", sizeof(HWND)},
                                            {"double", sizeof(double)},
                                            {"const int*", sizeof(const int*)},
                                            {"void", 0}};
  // In a 64-bit Windows program (this test is a 32-bit one): pointers and
  // handles are 8 bytes, int and BOOL stay 4.
  const std::map<std::string, int> sizes64 = {{"const wchar_t*", 8}, {"wchar_t*", 8}, {"int", 4},        {"BOOL", 4},
                                              {"HWND", 8},           {"double", 8},   {"const int*", 8}, {"void", 0}};
  std::set<std::string> listed;
  for (const auto& [type, row] : table) {
    listed.insert(type);
    ASSERT_TRUE(sizes.contains(type)) << type << ": a type this test does not know";
    EXPECT_EQ(row.bytes, sizes.at(type)) << type;
    EXPECT_EQ(row.bytes64, sizes64.at(type)) << type << " in a 64-bit program";
  }
  EXPECT_EQ(listed, used);
}

TEST_F(ShippedTexts, EveryDeclarationShownHasTheHeadersTypes) {
  const char* const languages[] = {"Basic", "Python", "C#", "Delphi", "koffi"};
  std::set<Language> seen;
  std::vector<Declared> declared = Declarations(readme);
  const std::vector<Declared> koffi = KoffiDeclarations(script);
  declared.insert(declared.end(), koffi.begin(), koffi.end());
  for (const Declared& d : declared) {
    SCOPED_TRACE(std::string(languages[d.language]) + " " + d.name);
    seen.insert(d.language);
    ASSERT_TRUE(functions.contains(d.name)) << "no such function in ravot.h";
    const Signature& s = functions.at(d.name);
    ASSERT_TRUE(table.contains(s.answer));
    EXPECT_EQ(d.answer, AsAnswer(d.language, table.at(s.answer).in[d.language]));
    ASSERT_EQ(d.parameters.size(), s.parameters.size());
    for (size_t i = 0; i < s.parameters.size(); ++i) {
      ASSERT_TRUE(table.contains(s.parameters[i]));
      EXPECT_EQ(d.parameters[i], table.at(s.parameters[i]).in[d.language]) << "argument " << i + 1;
    }
  }
  EXPECT_EQ(seen.size(), static_cast<size_t>(kLanguages)) << "declarations of each language";
}

// ravot.js declares every function of the header, each once.
TEST_F(ShippedTexts, TheKoffiDeclarationsAreEveryFunctionOfTheHeader) {
  std::multiset<std::string> declared, inHeader;
  for (const Declared& d : KoffiDeclarations(script)) declared.insert(d.name);
  for (const auto& [name, s] : functions) inHeader.insert(name);
  EXPECT_EQ(declared, inHeader);
}

}  // namespace
