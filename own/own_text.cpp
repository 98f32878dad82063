// Texts and items of the caller's own boxes, through the guarded send.
#include "own/own.h"

namespace ravot {

void SetOwnWindowText(HWND window, const std::wstring& text) {
  SendToOwnWindow(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

std::wstring OwnListItemText(HWND control, int index, UINT lengthMessage, UINT textMessage) {
  const LRESULT length = SendToOwnWindow(control, lengthMessage, static_cast<WPARAM>(index));
  if (length <= 0) return {};  // LB_ERR for an index past the end
  std::wstring item(static_cast<size_t>(length) + 1, L'\0');
  const LRESULT copied =
      SendToOwnWindow(control, textMessage, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item.data()));
  item.resize(copied > 0 && copied <= length ? static_cast<size_t>(copied) : 0);
  return item;
}

}  // namespace ravot
