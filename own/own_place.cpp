// Where the caller's own windows are: pinned on top or not, dragged, moved.
// The places go through SetWindowPos, which refuses a handle that names no
// window.
#include "own/own.h"

namespace ravot {

void PinWindowOnTop(HWND window) { SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }

void UnpinWindow(HWND window) { SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }

void BeginWindowDrag(HWND window) {
  ReleaseCapture();
  // SC_MOVE with the caption hit-test code in its low bits: a move by mouse.
  SendToOwnWindow(window, WM_SYSCOMMAND, SC_MOVE | HTCAPTION);
}

bool MoveOwnWindow(HWND window, int x, int y) {
  return SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE) != FALSE;
}

}  // namespace ravot
