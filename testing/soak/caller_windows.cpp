#include "testing/soak/caller_windows.h"

#include "core/clock.h"
#include "testing/soak/gaps.h"

namespace soak {

namespace {

constexpr wchar_t kClass[] = L"RavotSoakWindow";
constexpr UINT_PTR kTimer = 1;
// Boxes fill up as calls add to them; past this many items they are emptied.
constexpr LRESULT kMostItems = 400;
constexpr int kLongestText = 64 * 1024;

struct Place {
  const wchar_t* caption;
  int x, y;
};
// Top right, beside the client and away from the corner where a toolbar pick
// parks the cursor.
constexpr Place kMain{L"ravot soak", 984, 0}, kProgress{L"soak progress", 984, 50}, kSlider{L"soak slider", 984, 100};

LRESULT CALLBACK OwnProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  if (m == WM_TIMER && wp == kTimer) {
    CallGaps().Tick(ravot::MonotonicSeconds());
    return 0;
  }
  if (m == WM_CLOSE) return 0;
  return DefWindowProcW(w, m, wp, lp);
}

HWND Top(const Place& p) {
  return CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, kClass, p.caption, WS_POPUP | WS_VISIBLE | WS_BORDER, p.x,
                         p.y, 40, 40, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
}

HWND Control(HWND parent, const wchar_t* cls, DWORD style) {
  return CreateWindowExW(0, cls, L"", WS_CHILD | style, 0, 0, 30, 60, parent, nullptr, GetModuleHandleW(nullptr),
                         nullptr);
}

void PutBack(HWND w, const Place& p) {
  SetWindowTextW(w, p.caption);
  SetWindowPos(w, HWND_NOTOPMOST, p.x, p.y, 40, 40, SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

}  // namespace

CallerWindows::CallerWindows() {
  WNDCLASSW wc{};
  wc.lpfnWndProc = OwnProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = kClass;
  RegisterClassW(&wc);
  main_ = Top(kMain);
  progress_ = Top(kProgress);
  slider_ = Top(kSlider);
  tops_ = {main_, progress_, slider_};
  lists_ = {Control(main_, L"LISTBOX", 0), Control(main_, L"LISTBOX", LBS_SORT)};
  combos_ = {Control(main_, L"COMBOBOX", CBS_DROPDOWN), Control(main_, L"COMBOBOX", CBS_DROPDOWNLIST)};
  // A box that wraps its lines costs Wine's edit control time that grows with
  // the square of a paragraph (measured in a box this narrow: 20 000 characters
  // took 6.9 s to set, 70 000 took 99 s; 0.04 s without wrapping), which the
  // soak would take for the library's.
  text_ = Control(main_, L"EDIT", ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL);
  for (int i = 0; i < 4; ++i) {
    HWND w = i % 2 ? Control(main_, L"LISTBOX", 0) : Top(kSlider);
    DestroyWindow(w);
    gone_.push_back(w);
  }
  SetTimer(main_, kTimer, kTickMs, nullptr);
}

CallerWindows::~CallerWindows() {
  KillTimer(main_, kTimer);
  for (HWND w : tops_) DestroyWindow(w);
}

bool CallerWindows::IsOurs(HWND window) const {
  for (HWND top : tops_)
    if (window == top || IsChild(top, window)) return true;
  return false;
}

void CallerWindows::Tidy() {
  PutBack(main_, kMain);
  PutBack(progress_, kProgress);
  PutBack(slider_, kSlider);
  for (HWND list : lists_)
    if (SendMessageW(list, LB_GETCOUNT, 0, 0) > kMostItems) SendMessageW(list, LB_RESETCONTENT, 0, 0);
  for (HWND combo : combos_)
    if (SendMessageW(combo, CB_GETCOUNT, 0, 0) > kMostItems) SendMessageW(combo, CB_RESETCONTENT, 0, 0);
  if (GetWindowTextLengthW(text_) > kLongestText) SetWindowTextW(text_, L"");
  ReleaseCapture();
}

void CallerWindows::Pump() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) continue;  // a call may post one; the soak does not end for it
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

}  // namespace soak
