// What the client's picture buttons ("_AOL_Icon") show: a small glyph and a
// short label saying what the icon is, drawn by the icon itself, so that the
// client's windows keep exactly the children they have. Icons that do nothing
// in the stand-in are drawn greyed; icons that open a menu carry a small
// arrow; an icon the stand-in has no picture for shows a plain face.
#pragma once
#include <windows.h>

namespace standin {

// Paints the whole face of an icon into its client area.
void PaintIcon(HWND icon, HDC dc, bool pressed);

}  // namespace standin
