// The text of a window of this process: a control of the program's own, or a
// window of the stand-in read in the stand-in's own process. GetWindowText reads
// such a window's text directly (a window of another process is read with the
// client reader instead, which asks the window and caps what it announces).
#pragma once
#include <windows.h>

#include <string>

#include "core/own_window_send.h"

namespace ravot {

// Char is wchar_t for the program's Unicode windows and char for the bytes of
// an 8-bit window.
template <class Char>
std::basic_string<Char> OwnWindowText(HWND window) {
  constexpr bool wide = sizeof(Char) == sizeof(wchar_t);
  if (!window) return {};
  const int length = wide ? GetWindowTextLengthW(window) : GetWindowTextLengthA(window);
  if (length <= 0) return {};
  std::basic_string<Char> text(static_cast<size_t>(length) + 1, Char{});
  int copied = 0;
  if constexpr (wide)
    copied = GetWindowTextW(window, text.data(), length + 1);
  else
    copied = GetWindowTextA(window, text.data(), length + 1);
  text.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
  return text;
}

// An item of a list box (or, with CB_GETLBTEXTLEN and CB_GETLBTEXT, a combo
// box) of this process's own Unicode windows; empty for an index it lacks.
inline std::wstring OwnListItemText(HWND control, int index, UINT lengthMessage = LB_GETTEXTLEN,
                                    UINT textMessage = LB_GETTEXT) {
  const LRESULT length = SendToOwnWindow(control, lengthMessage, static_cast<WPARAM>(index));
  if (length <= 0) return {};  // LB_ERR for an index past the end
  std::wstring item(static_cast<size_t>(length) + 1, L'\0');
  const LRESULT copied =
      SendToOwnWindow(control, textMessage, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item.data()));
  item.resize(copied > 0 && copied <= length ? static_cast<size_t>(copied) : 0);
  return item;
}

}  // namespace ravot
