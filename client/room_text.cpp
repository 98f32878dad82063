/*
 * Each call reads the room's text afresh, and the last line is cut out by searching back from its
 * end.
 */
#include "client/room_text.h"

#include "client/client.h"

namespace ravot {

std::wstring ReadChatRoomText() { return ReadWindowText(FindChild(LocateChatRoom(), "RICHCNTL")); }

std::wstring ReadLastChatLine() { return LastChatLineOf(ReadChatRoomText()); }

std::wstring LastChatLineOf(std::wstring_view conversation) {
  constexpr std::wstring_view kLineBreaks = L"\r\n";
  const size_t end = conversation.find_last_not_of(kLineBreaks);
  if (end == std::wstring_view::npos) return {};
  const size_t breakBefore = conversation.find_last_of(kLineBreaks, end);
  // In "a\r\nbc\r\n" end is 4, breakBefore 2 and start 3, which gives "bc".
  const size_t start = breakBefore == std::wstring_view::npos ? 0 : breakBefore + 1;
  return std::wstring(conversation.substr(start, end + 1 - start));
}

}  // namespace ravot
