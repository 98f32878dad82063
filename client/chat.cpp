// The chat room locator, chat posting and keyword navigation.
#include "client/client.h"

namespace ravot {

// A chat room is an "AOL Child" that holds all four control classes of a room;
// other client windows (instant messages, mail) lack at least one.
bool IsChatRoom(HWND candidate) {
  if (!candidate) return false;
  for (const char* cls : {"RICHCNTL", "_AOL_Listbox", "_AOL_Icon", "_AOL_Static"})
    if (!FindChild(candidate, cls)) return false;
  return true;
}

namespace {

HWND FindKeywordBox() { return FindChild(FindChild(FindClientToolbar(), "_AOL_Combobox"), "Edit"); }

}  // namespace

HWND LocateChatRoom() { return FindClientChild(IsChatRoom); }

void PostChatLine(const std::wstring& text) { PostChatLineInRoom(LocateChatRoom(), text); }

// The room's input box and the keyword box are boxes the person types in:
// what they typed and did not send comes back after our line.
void PostChatLineInRoom(HWND room, const std::wstring& text) {
  HWND input = FindNthChild(room, "RICHCNTL", 2);
  SayThroughBox(input, text, {13});
}

void GoToKeyword(const std::wstring& keyword) { SayThroughBox(FindKeywordBox(), keyword, {32, 13}); }

void EnterChatRoom(const std::wstring& roomName) { GoToKeyword(L"aol://2719:2-2-" + roomName); }
void EnterChatRoom61(const std::wstring& roomName) { GoToKeyword(L"aol://2719:61-2-" + roomName); }
void EnterChatRoom21(const std::wstring& roomName) { GoToKeyword(L"aol://2719:21-2-" + roomName); }

}  // namespace ravot
