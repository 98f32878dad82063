#include "testing/user_input.h"

#include <vector>

namespace testkit {

namespace {

INPUT MouseInput(POINT at, DWORD flags) {
  const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  INPUT in{};
  in.type = INPUT_MOUSE;
  in.mi.dx = at.x * 65535 / (width - 1);
  in.mi.dy = at.y * 65535 / (height - 1);
  in.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  return in;
}

DWORD DownFlag(int button) {
  return button == VK_RBUTTON   ? MOUSEEVENTF_RIGHTDOWN
         : button == VK_MBUTTON ? MOUSEEVENTF_MIDDLEDOWN
                                : MOUSEEVENTF_LEFTDOWN;
}
DWORD UpFlag(int button) {
  return button == VK_RBUTTON ? MOUSEEVENTF_RIGHTUP : button == VK_MBUTTON ? MOUSEEVENTF_MIDDLEUP : MOUSEEVENTF_LEFTUP;
}

void Send(std::vector<INPUT> inputs) {
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
  Sleep(30);  // let the system deliver it before the next
}

INPUT Key(WORD vk, bool up) {
  INPUT in{};
  in.type = INPUT_KEYBOARD;
  in.ki.wVk = vk;
  in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return in;
}

}  // namespace

void MoveMouseTo(POINT at) { Send({MouseInput(at, 0)}); }
void PressMouse(POINT at, int button) { Send({MouseInput(at, 0), MouseInput(at, DownFlag(button))}); }
void ReleaseMouse(POINT at, int button) { Send({MouseInput(at, UpFlag(button))}); }

// Under Wine a move of the pointer may be followed, some milliseconds later,
// by a move that the window system reports at the pointer's previous place
// (seen in the program's queue between a button's press and its release,
// stamped before the press). A push button takes that move as the press
// dragged off it, and the release then clicks nothing. So the pointer goes to
// the place first, and the press comes once such late moves have landed; the
// release comes behind a move to the place, which would push the button again.
void ClickAt(POINT at, int button) {
  MoveMouseTo(at);
  PressMouse(at, button);
  Send({MouseInput(at, 0), MouseInput(at, UpFlag(button))});
}

POINT CentreOf(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

void ClickWindowCentre(HWND window) {
  Eventually([&] { return IsWindowVisible(window) != 0; }, 5);
  ClickAt(CentreOf(window));
}

void PressKey(WORD vk) { PressKeys({vk}); }

void PressKeys(const std::vector<WORD>& keys) {
  std::vector<INPUT> inputs;
  for (WORD vk : keys) {
    inputs.push_back(Key(vk, false));
    inputs.push_back(Key(vk, true));
  }
  if (!inputs.empty()) Send(inputs);
}

void PressKeyWith(WORD modifier, WORD vk) {
  Send({Key(modifier, false), Key(vk, false), Key(vk, true), Key(modifier, true)});
}

void TypeText(const std::wstring& text) {
  std::vector<INPUT> inputs;
  for (wchar_t ch : text) {
    for (bool up : {false, true}) {
      INPUT in{};
      in.type = INPUT_KEYBOARD;
      in.ki.wScan = ch;
      in.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
      inputs.push_back(in);
    }
  }
  if (!inputs.empty()) Send(inputs);
}

}  // namespace testkit
