// The windows of mail writing, inside the mail library: where they are, what a
// compose window holds, and the one test of whether the client has finished
// building one. Operations elsewhere reach mail writing through mail/mail.h
// alone: only this folder's own sources are built with RAVOT_MAIL_INSIDE.
#pragma once
#ifndef RAVOT_MAIL_INSIDE
#error "mail/writing_windows.h belongs to the mail library; include mail/mail.h"
#endif
#include <windows.h>

#include <functional>
#include <string>

#include "client/client.h"
#include "mail/mail.h"

namespace ravot::mail_writing {

inline constexpr wchar_t kWriteMailCaption[] = L"Write Mail";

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

}  // namespace ravot::mail_writing
