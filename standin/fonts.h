// The stand-in's fonts: the symbol font its window buttons are drawn with, and
// the face of its own texts (the members label and list, the icons' labels).
#pragma once
#include <windows.h>

namespace standin {

// The system draws the buttons of captions and scroll bars with the "Marlett"
// symbol font. Where the system has none (a Wine prefix without Wine's own
// fonts), the stand-in takes Wine's copy for itself, so that its buttons show
// their symbols rather than the letters that stand for them.
void LoadWindowButtonFont();

// The face of the stand-in's own texts at a size in points, scaled to the
// screen's dots per inch, made once for each size and kept.
HFONT ClientFont(int points, bool bold = false);
// The same at a height in pixels, for what is drawn into a box of a fixed size.
HFONT ClientFontOfPixels(int pixels, bool bold = false);

}  // namespace standin
