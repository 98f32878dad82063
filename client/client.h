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
HWND LocateChatRoom();                        // front-most open chat room, 0 when none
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
// What a person has typed into a box of the client (a room's input box, the
// keyword box, a reply box) and not sent: the text, and the selection as
// character positions from 0 (start <= end; equal for a plain caret, which
// EM_SETSEL puts back at the end). Read with WM_GETTEXTLENGTH, then, for a box
// that holds text, EM_GETSEL and WM_GETTEXT (with room for what was typed
// meanwhile: limits::kTypedTextSlackCharacters; a text longer than
// limits::kTypedTextCharacters is read a second time, whole); a selection that
// the box answers out of the text's range reads as a caret at its end. Nothing
// when a message went unanswered.
struct TypedText {
  std::wstring text;
  size_t selectionStart = 0, selectionEnd = 0;
};
std::optional<TypedText> TryReadTypedText(HWND box);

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
// The same item read inside a work of SendToClientBeside (client/send.h), so
// that a run of reads and other messages whose answers decide what is asked
// next costs one hand-over: for the look at a list just before a press.
std::optional<std::wstring> ReadListItemBeside(beside::Sends& sends, int index);
// The items of a list as a walk reads them, from the first: up to `count`
// (TryCountListItems), each handed to `take` with its index. They are read a
// block at a time by the thread beside ours, yielding before each block and,
// while one is read, whenever a yield is due (core/wait.h). The walk ends at the first index the list answers it lacks
// (LB_ERR): a list whose count lied, or that shrank meanwhile, has no item there nor beyond. False when a message went
// unanswered (the items before it were taken).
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

// Presses posted instead of sent: the pair of messages goes into the window's
// queue and the call returns at once, the second message only when the first
// went (false for window 0, a window that is gone, or while the program is
// closing). For the presses an operation must not wait in: a click that opens
// a popup menu or a modal window (a sent one returns only once that has
// closed), or a window the operation then waits for, yielding; keys to a popup
// menu, whose own loop reads them from the queue; and a press that the client
// takes after the operation has gone on.
bool PostClickWindow(HWND window);           // WM_LBUTTONDOWN, WM_LBUTTONUP
bool PostKeyPress(HWND window, WPARAM key);  // WM_KEYDOWN, WM_KEYUP with the key
// A double click that opens the window of a list's selected item, which the
// operation then waits for.
bool PostDoubleClick(HWND window);  // WM_LBUTTONDBLCLK

// Says `line` through a box that a person may be typing in, and gives them
// their text back. The line is written into the box alone (WM_SETTEXT), then
// each of `characters` is typed (WM_CHAR; Enter, say) and `sendIcon`, when
// given, is clicked, so that the client sends what the box holds. Before, the
// box's text and selection are read (TryReadTypedText); once the client has
// taken our line out of the box (limits::kLineTakenSeconds at most), the
// person's text goes back in with its selection (WM_SETTEXT, EM_SETSEL), and
// what they typed into the box after our line went out is put in place of
// their selection. A box the person left empty gets exactly the line and the
// keys, as a box of the program's own would. True when the client took the
// line.
//
// What no message can keep: a key that lands between our read and our line's
// WM_SETTEXT is overwritten, one that lands between that and the client's
// taking the line goes out with it, one that lands between the last look and
// the put-back is overwritten, and one between the put-back and EM_SETSEL lands
// where WM_SETTEXT left the caret. A client that stops answering: when our
// line was not taken in, the person's text is put back at once (it comes in
// behind our line); when the client answers nothing more once the keys or the
// click went, the box is left as it is, for writing into it then could send
// the person's text.
bool SayThroughBox(HWND box, const std::wstring& line, std::initializer_list<WPARAM> characters,
                   HWND sendIcon = nullptr);

}  // namespace ravot
