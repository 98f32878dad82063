// The buffer rule of ravot.h, on a text effect whose answer is known: at most
// size - 1 characters and a NUL, the whole length as the answer, size 0 asks
// for the length, and invalid arguments leave the buffer alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ravot.h"

namespace {

constexpr int kRoom = 10;

// A buffer of kRoom characters, every one '#' until the call writes.
struct Buffer {
  wchar_t chars[kRoom];
  Buffer() { std::fill(chars, chars + kRoom, L'#'); }
  std::wstring All() const { return std::wstring(chars, kRoom); }
};

TEST(BufferRule, CutsWithANulAndAnswersTheWholeLength) {
  struct Case {
    const wchar_t* text;
    int size;
    int answer;
    const wchar_t* buffer;  // all kRoom characters after the call
  };
  const Case cases[] = {
      {L"abcdef", 10, 6, L"fedcba\0###"}, {L"abcdef", 7, 6, L"fedcba\0###"},  // just room for it
      {L"abcdef", 6, 6, L"fedcb\0####"},                                      // cut by one
      {L"abcdef", 4, 6, L"fed\0######"},  {L"abcdef", 1, 6, L"\0#########"},  // room for the NUL alone
      {L"abcdef", 0, 6, L"##########"},                                       // asks for the length, writes nothing
      {L"", 4, 0, L"\0#########"},                                            // the empty text is a text
      {nullptr, 4, 0, L"\0#########"},                                        // no text: the empty answer
      {L"abcdef", -1, 0, L"##########"},                                      // a negative size: nothing written
  };
  for (const auto& c : cases) {
    Buffer buffer;
    EXPECT_EQ(ReverseCharacterOrder(c.text, buffer.chars, c.size), c.answer) << c.size;
    EXPECT_EQ(buffer.All(), std::wstring(c.buffer, kRoom)) << c.size;
  }
}

// A character of two UTF-16 units (U+1F600, a grinning face) is cut whole or
// not at all: a buffer never ends with half of it.
TEST(BufferRule, ACutNeverSplitsASurrogatePair) {
  struct Case {
    int size;
    const wchar_t* buffer;
  };
  // ReverseCharacterOrder("ab" U+1F600) is U+1F600 "ba", four units.
  const Case cases[] = {
      {5,
       L"\xD83D\xDE00"
       L"ba\0#####"},
      {4,
       L"\xD83D\xDE00"
       L"b\0######"},
      {3, L"\xD83D\xDE00\0#######"},
      {2, L"\0#########"},  // the first half alone would not fit its second
      {1, L"\0#########"},
  };
  for (const auto& c : cases) {
    Buffer buffer;
    EXPECT_EQ(ReverseCharacterOrder(L"ab\xD83D\xDE00", buffer.chars, c.size), 4) << c.size;
    EXPECT_EQ(buffer.All(), std::wstring(c.buffer, kRoom)) << c.size;
  }
}

TEST(BufferRule, SizeZeroNeedsNoBufferAndANullBufferWithASizeIsRefused) {
  EXPECT_EQ(ReverseCharacterOrder(L"abcdef", nullptr, 0), 6);
  EXPECT_EQ(ReverseCharacterOrder(L"abcdef", nullptr, 4), 0);
  EXPECT_EQ(ReadUserScreenName(nullptr, 0), 0);  // no client: the empty text
}

TEST(BufferRule, ACallersBufferMayBeInputAndOutput) {
  wchar_t text[16] = L"a b  c d";
  EXPECT_EQ(DeleteAllSpaces(text, text, 16), 4);
  EXPECT_EQ(std::wstring(text), L"abcd");
  wchar_t lines[16] = L"x\r\ny";
  EXPECT_EQ(IndentEachLine(lines, lines, 16), 6);
  EXPECT_EQ(std::wstring(lines), L" x\r\n y");
}

}  // namespace
