// The duplicate walk of the mailbox's first page in its literal form:
// each mail compared with every later one, each comparison reading both mails
// again, an index looked at again after each delete, no bound on presses.
// Kept here as the measure of DeleteDuplicateMail; not a part of the library.
#pragma once
#include <windows.h>

namespace reference {

void DeleteDuplicateMail(HWND progressWindow, bool showProgress);

}  // namespace reference
