// Client window access: the window paths into the chat client, the chat room
// locator, chat posting, keyword navigation, the window primitives and the one
// reader of the client's texts. Every operation accepts window handle 0:
// commands then send nothing and readers give an empty text.
#pragma once
#include <windows.h>

#include <initializer_list>
#include <functional>
#include <optional>
#include <string>

#include "client/opened_window.h"
#include "client/room_text.h"
#include "client/send.h"
#include "client/window_path.h"
#include "core/core.h"

namespace ravot {

// Chat rooms and keywords.
HWND LocateChatRoom();                       // front-most open chat room, 0 when none
bool IsChatRoom(HWND window);                 // an "AOL Child" of a room's shape
void PostChatLine(const std::wstring& text);  // says the text in that room
// Says the text in the given room (a window of LocateChatRoom's; 0 sends nothing).
void PostChatLineInRoom(HWND room, const std::wstring& text);
void GoToKeyword(const std::wstring& keyword);
void EnterChatRoom(const std::wstring& roomName);    // "aol://2719:2-2-" + name
void EnterChatRoom61(const std::wstring& roomName);  // "aol://2719:61-2-" + name
void EnterChatRoom21(const std::wstring& roomName);  // "aol://2719:21-2-" + name

// Window primitives.
void RevealWindow(HWND window);
void ConcealWindow(HWND window);
void PostCloseWindow(HWND window);
void WriteWindowText(HWND window, const std::wstring& text);
void ClickWindow(HWND window);
void PressSpaceKey(HWND window);
std::wstring ReadWindowCaption(HWND window);

// The one reader of the client's texts. The length a window announces is capped
// at limits::kClientTextCharacters (a longer text is read up to the cap); the
// text is what the window delivered within that length; a send that gets no
// answer gives an empty text; nothing a window answers can end the program.
std::wstring ReadWindowText(HWND window);  // WM_GETTEXTLENGTH, then WM_GETTEXT
// The same text, telling whether the client answered: nothing when a message
// went unanswered (window 0 included).
std::optional<std::wstring> TryReadWindowText(HWND window);
// A list item, read with the wide messages (the 8-bit LB_GETTEXT is not carried
// correctly across processes) into a buffer with room for an item that grew
// after it was measured; the text is kept within Windows-1252. An index the
// list does not have, or an item announcing more than the cap, reads as empty.
std::wstring ReadListItemTextAt(HWND listBox, int index);
std::wstring ReadListItemText(HWND listBox);  // its first entry
// The same item, telling whether the client answered: nothing when a message
// went unanswered (an index the list lacks is answered, with an empty text).
std::optional<std::wstring> TryReadListItemTextAt(HWND listBox, int index);
// How many items a walk over the list takes: its count (LB_GETCOUNT), at most
// limits::MostListItems(), 0 for a negative answer; nothing when unanswered.
std::optional<int> TryCountListItems(HWND listBox);
// The items of a list as a walk reads them, from the first: up to `count`
// (TryCountListItems), yielding before each, each handed to `take` with its
// index. The walk ends at the first index the list answers it lacks (LB_ERR):
// a list whose count lied, or that shrank meanwhile, has no item there nor
// beyond. False when a message went unanswered (the items before it were taken).
bool ReadListItems(HWND listBox, int count, const std::function<void(int index, std::wstring item)>& take);

// For the library's own operations: the commands above, telling whether the
// client answered every message they sent. An operation stops at its first
// unanswered step and sends nothing further. A click or a key press whose
// window is gone a moment after a message went unanswered counts as answered:
// the client closed the window in answer to it.
bool TryWriteWindowText(HWND window, const std::wstring& text);
bool TryClickWindow(HWND window);
bool TryPressSpaceKey(HWND window);
// WM_SETTEXT, then each character as WM_CHAR, stopping at the first unanswered one.
bool TryTypeIntoWindow(HWND box, const std::wstring& text, std::initializer_list<WPARAM> characters);

}  // namespace ravot
