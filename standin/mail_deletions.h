// The delete icons of the mail windows and the deletion log (see
// standin/mail.h): what a press deletes, as the option "mail-delete" says, and
// the list as it was at each press that deleted.
#pragma once
#include <windows.h>

#include <string>

namespace standin::mail {

// A window's row of `count` icons; the `deleteIcon`-th deletes from `list`.
void CreateIcons(HWND window, const std::string& tag, int count, int deleteIcon, HWND list);
// Sees every message that reaches a list first, to keep the log's copy of it true.
void NoteListMessage(HWND list, UINT message, WPARAM wParam);
// The deletion log since it was last asked, a line each (standin/mail.h).
std::string DeletionLog();

}  // namespace standin::mail
