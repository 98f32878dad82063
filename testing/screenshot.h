// The screen as the user sees it now: its pixels, and a copy saved as a BMP file.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

namespace testkit {

class Screenshot {
 public:
  Screenshot();
  COLORREF At(int x, int y) const;
  // The smallest rectangle holding every pixel of `color` inside `within`,
  // right and bottom inclusive; empty (right < left) when there is none.
  RECT BoundsOf(COLORREF color, RECT within) const;
  bool Save(const std::wstring& path) const;

 private:
  int width_ = 0, height_ = 0;
  std::vector<DWORD> pixels_;  // top row first, 0x00RRGGBB
};

}  // namespace testkit
