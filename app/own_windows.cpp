#include "app/own_windows.h"

#include "core/own_window_send.h"

namespace ravot {

void PinWindowOnTop(HWND window) { SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }

void UnpinWindow(HWND window) { SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }

void BeginWindowDrag(HWND window) {
  ReleaseCapture();
  // SC_MOVE with the caption hit-test code in its low bits: a move by mouse.
  SendToOwnWindow(window, WM_SYSCOMMAND, SC_MOVE | HTCAPTION);
}

}  // namespace ravot
