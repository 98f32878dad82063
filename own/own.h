// The caller's own windows: the windows of the program that calls the library
// (ravot idle's forms, or a program calling ravot.dll), as the library touches
// them: its list, combo and text boxes, the windows it pins, drags and slides.
// Every message, text and move the library gives one of them goes through here;
// the client's windows are client/'s. A handle that names no window gets
// nothing (own/own_send.h says which).
#pragma once
#include <windows.h>

#include <string>

#include "own/caption_text.h"
#include "own/own_send.h"

namespace ravot {

// Sets the window's text with WM_SETTEXT (CaptionText<wchar_t> reads it).
void SetOwnWindowText(HWND window, const std::wstring& text);

// An item of a list box (or, with CB_GETLBTEXTLEN and CB_GETLBTEXT, a combo
// box) of the caller's Unicode windows; empty for an index it lacks.
std::wstring OwnListItemText(HWND control, int index, UINT lengthMessage = LB_GETTEXTLEN,
                             UINT textMessage = LB_GETTEXT);

// Keep a window above all others, and undo that.
void PinWindowOnTop(HWND window);
void UnpinWindow(HWND window);
// Call from a mouse-button-down handler: the system then moves the window with
// the mouse until the button is released.
void BeginWindowDrag(HWND window);
// Puts the window's top left corner at (x, y) in pixels, its size, its place
// in the z-order and the active window unchanged; false when it cannot be
// moved (it is gone).
bool MoveOwnWindow(HWND window, int x, int y);

}  // namespace ravot
