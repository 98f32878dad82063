// Client window access: the window paths into the chat client, the chat room
// locator, chat posting, keyword navigation, the window primitives and the wait.
// Every operation accepts window handle 0: commands then send nothing and
// readers give an empty text.
#pragma once
#include <windows.h>
#include <string>

#include "client/limits.h"
#include "client/send.h"
#include "client/wait.h"
#include "client/window_path.h"
#include "client/window_text.h"

namespace ravot {

// Chat rooms and keywords.
HWND LocateChatRoom();                       // front-most open chat room, 0 when none
void PostChatLine(const std::wstring& text);  // says the text in that room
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
std::wstring ReadWindowText(HWND window);
std::wstring ReadWindowCaption(HWND window);
std::wstring ReadListItemText(HWND listBox);  // its first entry

}  // namespace ravot
