// The one conversion: Windows-1252 for the client, files and profile services,
// UTF-8 for the stand-in's channel.
#include <gtest/gtest.h>

#include "core/text_convert.h"

namespace {

TEST(TextConvert, EveryByteOfWindows1252ComesBackAsItWent) {
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(ravot::ToWindows1252(ravot::FromWindows1252(all)), all);
  EXPECT_EQ(ravot::FromWindows1252("\xB7 rav\xF8t \x80"), L"\u00B7 rav\u00F8t \u20AC");
}

// No look-alikes: what Windows-1252 cannot hold becomes "?", never a similar
// letter or a plain quotation mark.
TEST(TextConvert, CharactersOutsideWindows1252BecomeQuestionMarks) {
  struct Case {
    const wchar_t* text;
    const char* bytes;
  };
  const Case cases[] = {
      {L"\u0100my", "?my"},                     // A with macron: not "Amy"
      {L"say \uFF02hi\uFF02", "say ?hi?"},      // fullwidth quotation marks: not '"'
      {L"\u4E2D", "?"},                         // a CJK character
      {L"\u2260", "?"},                         // not equal: not "="
      {L"\U0001F600", "??"},                    // outside the basic plane: two units, two marks
      {L"\u00E9\u20AC\u2019", "\xE9\x80\x92"},  // inside Windows-1252: exact
  };
  for (const auto& c : cases) EXPECT_EQ(ravot::ToWindows1252(c.text), c.bytes) << c.bytes;
}

TEST(TextConvert, Utf8BothWays) {
  EXPECT_EQ(ravot::ToUtf8(L"rav\u00F8t \u4E2D"), "rav\xC3\xB8t \xE4\xB8\xAD");
  EXPECT_EQ(ravot::FromUtf8("rav\xC3\xB8t \xE4\xB8\xAD"), L"rav\u00F8t \u4E2D");
  EXPECT_EQ(ravot::ToUtf8(L""), "");
  EXPECT_EQ(ravot::FromUtf8(""), L"");
}

}  // namespace
