// A room's view as the room's people see it. The view stays an 8-bit
// "RICHCNTL" that holds what was said, byte for byte ("Speaker:\tline" lines
// separated by CR LF): WM_GETTEXT answers with those bytes. On top of it, filling
// it whole, lies a rich edit control of the system that shows each line styled:
// the speaker's name plain, then the line's markup rendered.
//
// The markup it renders is standin/markup.h's.
//
// Commands, for the tests:
//   shown TAG                 the text the view shows (lines separated by CR), hexadecimal
//   shownbox TAG FIRST COUNT  where the COUNT characters of the shown text from
//                             FIRST (from 0, on one line) lie on the screen:
//                             "left top right bottom", right and bottom exclusive
#pragma once
#include <windows.h>

#include <string>

#include "standin/markup.h"

namespace standin {

// Makes a view with the given style under `parent` and tracks it under `tag`.
HWND CreateStyledView(const std::string& tag, HWND parent, DWORD style);

void InstallStyledViewCommands();

}  // namespace standin
