// Driving a program's windows as a user would: real mouse and keyboard input
// through SendInput, aimed at windows found by class and caption.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "core/clock.h"

namespace testkit {

// Waits (sleeping, not dispatching) until `ready()` holds or `seconds` pass.
template <class Ready>
bool Eventually(Ready ready, double seconds = 10) {
  const double start = ravot::MonotonicSeconds();
  while (!ready()) {
    if (ravot::MonotonicSeconds() - start > seconds) return false;
    Sleep(5);
  }
  return true;
}

void MoveMouseTo(POINT screen);
void PressMouse(POINT screen, int button = VK_LBUTTON);
void ReleaseMouse(POINT screen, int button = VK_LBUTTON);
void ClickAt(POINT screen, int button = VK_LBUTTON);
// Clicks the middle of a window once it is visible.
void ClickWindowCentre(HWND window);
POINT CentreOf(HWND window);

void PressKey(WORD virtualKey);
// Presses and releases each key in turn, in one call. Wine queues them one
// by one, so input from elsewhere (a move the window system makes up when a
// window shows under the pointer, say) may still come between two of them.
void PressKeys(const std::vector<WORD>& virtualKeys);
void PressKeyWith(WORD modifier, WORD virtualKey);  // Alt+O and the like
void TypeText(const std::wstring& text);

}  // namespace testkit
