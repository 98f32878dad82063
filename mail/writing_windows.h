// The windows of mail writing, for this library and for the operations
// elsewhere that send mail through it: where they are, what a compose window
// holds, and the one test of whether the client has finished building one.
#pragma once
#include <windows.h>

#include <functional>
#include <string>

#include "client/client.h"

namespace ravot::mail_writing {

inline constexpr wchar_t kWriteMailCaption[] = L"Write Mail";
inline constexpr wchar_t kErrorCaption[] = L"Error";

// The front-most "Error" window under the client's window area; 0 when none
// is open.
inline HWND FindErrorWindow(HWND mdi) { return FindChild(mdi, "AOL Child", kErrorCaption); }
// The client's Error windows, for an operation that takes only the one its own
// mail made.
inline WindowFinder ErrorWindows() { return ClientChildrenCaptioned(kErrorCaption); }
// The Error window's list of refused recipients: two heading lines, then one
// line for each recipient ("name - reason").
inline HWND FindErrorView(HWND errorWindow) { return FindChild(errorWindow, "_AOL_View"); }

// The controls of a compose window that writing and forwarding use.
struct ComposeWindow {
  HWND window = nullptr;
  HWND recipients = nullptr;  // first "_AOL_Edit"
  HWND copies = nullptr;      // second "_AOL_Edit", never written
  HWND subject = nullptr;     // third "_AOL_Edit"
  HWND body = nullptr;        // first "RICHCNTL"
  HWND comboBox = nullptr;    // first "_AOL_Combobox"
  HWND fontBox = nullptr;     // first "_AOL_Fontcombo"
  HWND sendIcon = nullptr;    // fourteenth "_AOL_Icon": Send of the Write Mail window
};

ComposeWindow FindComposeControls(HWND window);

// A compose window: it has an "_AOL_Static" captioned "Send Now".
bool IsMailComposer(HWND window);

// Ready once the client has built all of it: the window, its three edits, body,
// combo box, font box and fourteenth icon.
bool IsReady(const ComposeWindow& compose);

// Writes a field's text, then yields; false when the client did not take it.
bool WriteThenYield(HWND field, const std::wstring& text);

// Waits until `find` gives a compose window that is ready; all 0 when none is
// ready within the client-window limit.
ComposeWindow WaitForReadyComposer(const std::function<HWND()>& find);

// SendMail, telling which window it wrote the mail in: the Write Mail window
// that its own click opened, once Send was pressed there; 0 when it did not
// get so far.
HWND SendMailFromNewWindow(const std::wstring& recipients, const std::wstring& subject, const std::wstring& message);

}  // namespace ravot::mail_writing
