// The client's windows of our own that stand on top of the frame, outside the
// MDI area: modal windows ("_AOL_Modal", captioned, their icons numbered from
// 1) and dialogs of our own. "reset" closes every one still open.
#pragma once
#include <windows.h>

#include <string>

namespace standin {

// Opens a modal window; `iconClicked` (when given) gets each press of one of
// its icons, with the icon's number.
HWND CreateTopWindow(const std::string& tag, const char* caption, int w, int h,
                     void (*iconClicked)(HWND window, int number) = nullptr);
// A top window made some other way (a dialog), closed on reset until it is
// forgotten (as it is destroyed).
void KeepTopWindow(HWND window);
void ForgetTopWindow(HWND window);

}  // namespace standin
