// The fonts of the program's windows, made once and kept for the program's life.
#pragma once
#include <windows.h>

namespace ravot::app {

// A font by face name and size in points, at the screen's dots per inch. Where
// the system lacks the face, a close substitute of the same kind is taken.
HFONT FormFont(const wchar_t* face, double points, bool bold = false);

// The system's default font for controls.
HFONT SystemFont();

}  // namespace ravot::app
