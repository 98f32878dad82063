// The small operations the rest of the library is built from.
#include "client/client.h"

namespace ravot {

namespace {

// ShowWindow on another thread's window waits for that thread to handle the
// change; a hung client must not freeze us, so its windows are shown and hidden
// asynchronously (and, like every message to the client, not while the program
// is closing). Our own windows change at once.
void ShowAnyWindow(HWND window, int command) {
  if (!window) return;
  if (GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId())
    ShowWindow(window, command);
  else if (!QuitPending())
    ShowWindowAsync(window, command);
}

// A press: a fixed pair of messages, the second only once the first was
// answered. The client may answer a press by closing its window (OK, Save,
// No), and a send whose handling destroys the window can go unanswered (seen
// under Wine): when the window is gone a moment after a silence, the press did
// its work. A window that is still there did not answer.
bool Press(HWND window, UINT first, UINT second, WPARAM wParam) {
  if (!window || !IsWindow(window)) return false;
  for (UINT message : {first, second})
    if (!SendToClient(window, message, wParam))
      return WaitFor([window] { return !IsWindow(window); }, limits::kPressClosedWindowSeconds);
  return true;
}

// A posted press: the second message behind the first in the window's queue.
bool PostPress(HWND window, UINT first, UINT second, WPARAM wParam) {
  return PostToClient(window, first, wParam) && PostToClient(window, second, wParam);
}

}  // namespace

void RevealWindow(HWND window) { ShowAnyWindow(window, SW_SHOW); }

void ConcealWindow(HWND window) { ShowAnyWindow(window, SW_HIDE); }

void PostCloseWindow(HWND window) { PostToClient(window, WM_CLOSE); }

bool TryWriteWindowText(HWND window, const std::wstring& text) {
  const std::string bytes = ToWindows1252(text);
  return SendToClient(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(bytes.c_str())).has_value();
}

bool TryClickWindow(HWND window) { return Press(window, WM_LBUTTONDOWN, WM_LBUTTONUP, 0); }

bool TryPressSpaceKey(HWND window) { return Press(window, WM_KEYDOWN, WM_KEYUP, VK_SPACE); }

bool PostClickWindow(HWND window) { return PostPress(window, WM_LBUTTONDOWN, WM_LBUTTONUP, 0); }

bool PostKeyPress(HWND window, WPARAM key) { return PostPress(window, WM_KEYDOWN, WM_KEYUP, key); }

bool PostDoubleClick(HWND window) { return PostToClient(window, WM_LBUTTONDBLCLK); }

bool TryTypeIntoWindow(HWND box, const std::wstring& text, std::initializer_list<WPARAM> characters) {
  if (!TryWriteWindowText(box, text)) return false;
  for (WPARAM character : characters)
    if (!SendToClient(box, WM_CHAR, character)) return false;
  return true;
}

void WriteWindowText(HWND window, const std::wstring& text) { TryWriteWindowText(window, text); }
void ClickWindow(HWND window) { TryClickWindow(window); }
void PressSpaceKey(HWND window) { TryPressSpaceKey(window); }

}  // namespace ravot
