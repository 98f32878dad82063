// Operations on the program's own windows, shared by its forms and offered to
// callers: keep a window above all others, undo that, and let the user move a
// borderless window with the mouse.
#pragma once
#include <windows.h>

namespace ravot {

void PinWindowOnTop(HWND window);
void UnpinWindow(HWND window);
// Call from a mouse-button-down handler: the system then moves the window with
// the mouse until the button is released.
void BeginWindowDrag(HWND window);

}  // namespace ravot
