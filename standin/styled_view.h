// A room's view as the room's people see it. The view stays an 8-bit
// "RICHCNTL" that holds what was said, byte for byte ("Speaker:\tline" lines
// separated by CR LF): WM_GETTEXT answers with those bytes. On top of it, filling
// it whole, lies a rich edit control of the system that shows each line styled:
// the speaker's name plain, then the line's markup rendered.
//
// The markup of a line: <font face=NAME color=#rrggbb> (either attribute, values
// quoted or not) and </font> closing the last one open; <B>, <I>, <U> and their
// closing tags, in any letter case. Anything else between "<" and ">" is no tag
// the room knows and shows as it was written. A line starts plain: what one line
// leaves open does not reach the next.
//
// Commands, for the tests:
//   shown TAG                 the text the view shows (lines separated by CR), hexadecimal
//   shownbox TAG FIRST COUNT  where the COUNT characters of the shown text from
//                             FIRST (from 0, on one line) lie on the screen:
//                             "left top right bottom", right and bottom exclusive
#pragma once
#include <windows.h>

#include <string>
#include <vector>

namespace standin {

struct TextStyle {
  std::string face;          // empty: the view's own face
  COLORREF color = CLR_INVALID;  // CLR_INVALID: the view's own colour
  bool bold = false, italic = false, underline = false;
  bool operator==(const TextStyle&) const = default;
};

struct StyledRun {
  std::string text;  // Windows-1252 bytes
  TextStyle style;
  bool operator==(const StyledRun&) const = default;
};

// The runs a line of markup shows, neighbours of the same style joined.
std::vector<StyledRun> ParseMarkup(const std::string& line);

// Makes a view with the given style under `parent` and tracks it under `tag`.
HWND CreateStyledView(const std::string& tag, HWND parent, DWORD style);

void InstallStyledViewCommands();

}  // namespace standin
