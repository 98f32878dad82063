// The one caption reader: a window's text as GetWindowText gives it. For a
// window of another process (the client's) that is the caption the system
// keeps for it, read without a message crossing to that process; for a window
// of this process (a control of the caller's, or a window of the stand-in read
// in its own process) it is the window's answer to WM_GETTEXT. A window of
// another process whose text is more than its caption (an edit control's) is
// read with the client reader instead, which asks the window and caps what it
// announces.
#pragma once
#include <windows.h>

#include <cstddef>
#include <limits>
#include <string>

namespace ravot {

// Char is wchar_t for the wide text of a Unicode window and char for the
// bytes of an 8-bit one (the client's captions are Windows-1252 bytes). At most
// `most` characters: the length a window announces is capped there, and the
// text is what the window delivered within that length (a window that
// announced more than it gave gives what it gave).
template <class Char>
std::basic_string<Char> CaptionText(HWND window, std::size_t most = std::numeric_limits<int>::max() - 1) {
  constexpr bool wide = sizeof(Char) == sizeof(wchar_t);
  if (!window) return {};
  const int announced = wide ? GetWindowTextLengthW(window) : GetWindowTextLengthA(window);
  if (announced <= 0) return {};
  const std::size_t length = static_cast<std::size_t>(announced) < most ? static_cast<std::size_t>(announced) : most;
  std::basic_string<Char> text(length + 1, Char{});
  int copied = 0;
  if constexpr (wide)
    copied = GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
  else
    copied = GetWindowTextA(window, text.data(), static_cast<int>(text.size()));
  text.resize(copied <= 0 ? 0 : static_cast<std::size_t>(copied) < length ? static_cast<std::size_t>(copied) : length);
  return text;
}

}  // namespace ravot
