// The small operations the rest of the library is built from.
#include "client/client.h"

namespace ravot {

namespace {

// ShowWindow on another thread's window waits for that thread to handle the
// change; a hung client must not freeze us, so its windows are shown and hidden
// asynchronously. Our own windows change at once.
void ShowAnyWindow(HWND window, int command) {
  if (!window) return;
  if (GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId())
    ShowWindow(window, command);
  else
    ShowWindowAsync(window, command);
}

}  // namespace

void RevealWindow(HWND window) { ShowAnyWindow(window, SW_SHOW); }

void ConcealWindow(HWND window) { ShowAnyWindow(window, SW_HIDE); }

void PostCloseWindow(HWND window) { PostToClient(window, WM_CLOSE); }

void WriteWindowText(HWND window, const std::wstring& text) {
  const std::string bytes = ToWindows1252(text);
  SendToClient(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(bytes.c_str()));
}

void ClickWindow(HWND window) {
  if (SendToClient(window, WM_LBUTTONDOWN)) SendToClient(window, WM_LBUTTONUP);
}

void PressSpaceKey(HWND window) {
  if (SendToClient(window, WM_KEYDOWN, VK_SPACE)) SendToClient(window, WM_KEYUP, VK_SPACE);
}

std::wstring ReadWindowText(HWND window) {
  const auto length = SendToClient(window, WM_GETTEXTLENGTH);
  if (!length || *length <= 0) return {};
  // Characters the window does not deliver stay NUL, as callers expect.
  std::string buffer(static_cast<size_t>(*length) + 1, '\0');
  SendToClient(window, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()));
  buffer.resize(static_cast<size_t>(*length));
  return FromWindows1252(buffer);
}

std::wstring ReadWindowCaption(HWND window) {
  if (!window) return {};
  const int length = GetWindowTextLengthA(window);
  if (length <= 0) return {};
  std::string buffer(static_cast<size_t>(length) + 1, '\0');
  GetWindowTextA(window, buffer.data(), length + 1);
  buffer.resize(static_cast<size_t>(length));
  return FromWindows1252(buffer);
}

std::wstring ReadListItemText(HWND listBox) {
  // Read wide: the 8-bit LB_GETTEXT is not marshalled correctly across
  // processes, and the wide answer is the same text.
  const auto length = SendToClientWide(listBox, LB_GETTEXTLEN, 0);
  if (!length || *length < 0) return {};
  std::wstring buffer(static_cast<size_t>(*length) + 1, L'\0');
  const auto copied = SendToClientWide(listBox, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(buffer.data()));
  if (!copied || *copied < 0) return {};
  buffer.resize(static_cast<size_t>(*length));
  // Text from the client is Windows-1252 text; keep it within that code page.
  return FromWindows1252(ToWindows1252(buffer));
}

}  // namespace ravot
