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

// A fixed pair of messages; the second goes only when the first was answered.
bool SendPair(HWND window, UINT first, UINT second, WPARAM wParam) {
  return SendToClient(window, first, wParam) && SendToClient(window, second, wParam);
}

}  // namespace

void RevealWindow(HWND window) { ShowAnyWindow(window, SW_SHOW); }

void ConcealWindow(HWND window) { ShowAnyWindow(window, SW_HIDE); }

void PostCloseWindow(HWND window) { PostToClient(window, WM_CLOSE); }

bool TryWriteWindowText(HWND window, const std::wstring& text) {
  const std::string bytes = ToWindows1252(text);
  return SendToClient(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(bytes.c_str())).has_value();
}

bool TryClickWindow(HWND window) { return SendPair(window, WM_LBUTTONDOWN, WM_LBUTTONUP, 0); }

bool TryPressSpaceKey(HWND window) { return SendPair(window, WM_KEYDOWN, WM_KEYUP, VK_SPACE); }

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
