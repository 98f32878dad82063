// The client window interface exported: chat rooms and keywords, the window
// primitives, the reader of the client's texts and the wait.
#include "client/client.h"
#include "core/wait.h"
#include "dll/export_support.h"

using ravot::dll::Act;
using ravot::dll::Answer;
using ravot::dll::AnswerText;

extern "C" {

// HWND{} is the null handle handed to Answer as the fallback, so no open room and a call that
// could not run both reach the caller as 0.
RAVOT_API(HWND) LocateChatRoom(void) { return Answer(HWND{}, ravot::LocateChatRoom); }
RAVOT_API(void) PostChatLine(const wchar_t* text) { Act(ravot::PostChatLine, text); }
RAVOT_API(int) ReadChatRoomText(wchar_t* buffer, int size) { return AnswerText(buffer, size, ravot::ReadChatRoomText); }
RAVOT_API(int) ReadLastChatLine(wchar_t* buffer, int size) { return AnswerText(buffer, size, ravot::ReadLastChatLine); }
RAVOT_API(void) GoToKeyword(const wchar_t* keyword) { Act(ravot::GoToKeyword, keyword); }
RAVOT_API(void) EnterChatRoom(const wchar_t* roomName) { Act(ravot::EnterChatRoom, roomName); }
RAVOT_API(void) EnterChatRoom61(const wchar_t* roomName) { Act(ravot::EnterChatRoom61, roomName); }
RAVOT_API(void) EnterChatRoom21(const wchar_t* roomName) { Act(ravot::EnterChatRoom21, roomName); }

// The call inside needs its ravot:: qualifier here as in the other wrappers: the bare name would
// find this exported function, which would then call itself without end.
RAVOT_API(void) RevealWindow(HWND window) {
  Act([=] { ravot::RevealWindow(window); });
}
RAVOT_API(void) ConcealWindow(HWND window) {
  Act([=] { ravot::ConcealWindow(window); });
}
RAVOT_API(void) PostCloseWindow(HWND window) {
  Act([=] { ravot::PostCloseWindow(window); });
}
RAVOT_API(void) WriteWindowText(HWND window, const wchar_t* text) {
  // Only the window is captured. The text travels through Act as a plain pointer, so that a null
  // one can be turned away before a std::wstring is built from it, which the language leaves
  // undefined.
  Act([=](const std::wstring& t) { ravot::WriteWindowText(window, t); }, text);
}
RAVOT_API(void) ClickWindow(HWND window) {
  Act([=] { ravot::ClickWindow(window); });
}
RAVOT_API(void) PressSpaceKey(HWND window) {
  Act([=] { ravot::PressSpaceKey(window); });
}

// A text of 10 characters read with size 4 leaves 3 characters and the NUL in the buffer and
// returns 10; a second call with size 11 then holds it all, unless the text has grown meanwhile.
RAVOT_API(int) ReadWindowText(HWND window, wchar_t* buffer, int size) {
  return AnswerText(buffer, size, [=] { return ravot::ReadWindowText(window); });
}
RAVOT_API(int) ReadWindowCaption(HWND window, wchar_t* buffer, int size) {
  return AnswerText(buffer, size, [=] { return ravot::ReadWindowCaption(window); });
}
RAVOT_API(int) ReadListItemText(HWND listBox, wchar_t* buffer, int size) {
  return AnswerText(buffer, size, [=] { return ravot::ReadListItemText(listBox); });
}
RAVOT_API(int) ReadListItemTextAt(HWND listBox, int index, wchar_t* buffer, int size) {
  return AnswerText(buffer, size, [=] { return ravot::ReadListItemTextAt(listBox, index); });
}

RAVOT_API(void) WaitSeconds(double seconds) {
  Act([=] { ravot::WaitSeconds(seconds); });
}

}  // extern "C"
