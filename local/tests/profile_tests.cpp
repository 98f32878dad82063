/*
 * Stores values in a settings file with StoreProfileValue, reads them back with FetchProfileValue,
 * and checks the text returned and, in some tests, the bytes on disk. Each test works on a file in
 * a TempFolder of its own, so keys stored by one test cannot answer another.
 */
#include <gtest/gtest.h>

#include <string>

#include "local/local.h"
#include "testing/temp_folder.h"

namespace ravot {
namespace {

using testkit::TempFolder;

// The search goes on one character after each hit, so overlapping pieces count too: "aa" is found
// twice in "aaa".
size_t CountOf(const std::string& text, const std::string& piece) {
  size_t count = 0;
  for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++count;
  return count;
}

TEST(ProfileValues, KeysAreWrittenInUpperCaseAndFoundInAnyCase) {
  TempFolder folder;
  const std::wstring file = folder / L"settings.ini";
  StoreProfileValue(L"Away", L"Name", L"r\u00F8t", file);
  EXPECT_EQ(TempFolder::Contents(file), "[Away]\r\nNAME=r\xF8t\r\n");
  for (const wchar_t* key : {L"name", L"NAME", L"Name"})
    EXPECT_EQ(FetchProfileValue(L"Away", key, file), L"r\u00F8t") << key;
}

// A key outside Windows-1252 is written with "?" for what the code page lacks,
// never as a look-alike that names another key.
TEST(ProfileValues, KeysOutsideWindows1252NeverBecomeLookAlikes) {
  TempFolder folder;
  const std::wstring file = folder / L"settings.ini";
  StoreProfileValue(L"S", L"Amy", L"plain", file);
  // All three keys become ?MY, so each later store lands on the line of the one before and a
  // single ?MY line remains beside AMY.
  for (const wchar_t* key : {L"\u0100my", L"\uFF02my", L"\u4E2Dmy"}) StoreProfileValue(L"S", key, L"other", file);
  EXPECT_EQ(TempFolder::Contents(file), "[S]\r\nAMY=plain\r\n?MY=other\r\n");
  EXPECT_EQ(FetchProfileValue(L"S", L"Amy", file), L"plain");
}

TEST(ProfileValues, MissingFileSectionOrKeyReadsEmpty) {
  TempFolder folder;
  const std::wstring file = folder / L"settings.ini";
  StoreProfileValue(L"Away", L"Name", L"x", file);
  EXPECT_EQ(FetchProfileValue(L"Away", L"Other", file), L"");
  EXPECT_EQ(FetchProfileValue(L"Elsewhere", L"Name", file), L"");
  EXPECT_EQ(FetchProfileValue(L"Away", L"Name", folder / L"none.ini"), L"");
}

TEST(ProfileValues, LongValuesReadBackCutTo749Characters) {
  TempFolder folder;
  const std::wstring file = folder / L"settings.ini";
  std::wstring value;
  // The alphabet repeats through the 800 characters, so a shifted or differently cut result would
  // not equal the first 749; the last 51 do not come back.
  for (int i = 0; i < 800; ++i) value += static_cast<wchar_t>(L'a' + i % 26);
  StoreProfileValue(L"S", L"Long", value, file);
  EXPECT_EQ(FetchProfileValue(L"S", L"long", file), value.substr(0, 749));
}

TEST(ProfileValues, StoringAgainReplacesTheValueInPlace) {
  TempFolder folder;
  const std::wstring file = folder / L"settings.ini";
  StoreProfileValue(L"S", L"Key", L"first", file);
  StoreProfileValue(L"S", L"key", L"second", file);
  const std::string contents = TempFolder::Contents(file);
  // Reading the value back could not tell a replaced line from a second one with the same key, so
  // the lines are counted as well.
  EXPECT_EQ(CountOf(contents, "KEY="), 1u) << contents;
  EXPECT_EQ(FetchProfileValue(L"S", L"Key", file), L"second");
}

}  // namespace
}  // namespace ravot
