// Labels of the program's windows are drawn by their window, as text in one
// font and colour on a background colour or on whatever the window shows
// beneath them; they have no window of their own. Mouse presses on a label go
// to the label's handlers and not to the window's surface beneath it.
#pragma once
#include <windows.h>

#include <functional>
#include <string>

namespace ravot::app {

struct LabelStyle {
  HFONT font = nullptr;
  COLORREF textColor = RGB(0, 0, 0);
  bool transparent = false;  // else filled with backColor
  COLORREF backColor = RGB(255, 255, 255);
  bool centred = false;
  bool upArrow = false;  // the up-arrow pointer while the mouse is over it
};

struct LabelEvents {
  std::function<void(int button)> mouseDown;  // VK_LBUTTON, VK_RBUTTON or VK_MBUTTON
  std::function<void()> click;                // left button pressed and released on it
};

}  // namespace ravot::app
