// The one way the library sends a message to a window of the caller's own (a
// list box, a combo box, a text box, a window to drag). The handle is the
// caller's to give, so one that names no window of a program's gets nothing:
// 0, gone, or one of the two values that the window system takes for every
// top-level window of every program (HWND_BROADCAST, and HWND_TOPMOST as
// Windows and Wine read it), which would carry the message to them all.
#pragma once
#include <windows.h>

namespace ravot {

// SendMessageW to a window that exists; 0 without sending otherwise.
inline LRESULT SendToOwnWindow(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
  if (!window || !IsWindow(window)) return 0;
  return SendMessageW(window, message, wParam, lParam);
}

}  // namespace ravot
