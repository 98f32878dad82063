/*
 * Keeps one map from each open top window to its icon handler, so that a reset can close them all.
 * CreateTopWindow and KeepTopWindow add entries, and destroying a modal window takes its entry
 * out. InstallTopWindows must run before the first modal window is created, since it registers
 * their class.
 */
#include "standin/top_windows.h"

#include <map>

#include "standin/commands.h"
#include "standin/modules.h"
#include "standin/registry.h"
#include "standin/state.h"
#include "standin/frame.h"

namespace standin {

namespace {

using IconHandler = void (*)(HWND window, int number);

// Every top window open, with what its icons do.
std::map<HWND, IconHandler>& TopWindows() {
  static std::map<HWND, IconHandler> windows;
  return windows;
}

LRESULT CALLBACK ModalProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  if (m == kIconClicked) {
    auto it = TopWindows().find(w);
    if (it != TopWindows().end() && it->second) it->second(w, static_cast<int>(wp));
    return 0;
  }
  if (m == kCloseSelf) {
    DestroyWindow(w);
    return 0;
  }
  if (m == WM_NCDESTROY) ForgetTopWindow(w);
  return DefWindowProcA(w, m, wp, lp);
}

void CloseTopWindows() {
  // Destroying a modal window runs ModalProc's WM_NCDESTROY at once, which erases its entry.
  // Looping over a copy keeps the iterator valid.
  for (const auto& [window, clicked] : std::map<HWND, IconHandler>(TopWindows())) DestroyWindow(window);
  TopWindows().clear();
}

}  // namespace

HWND CreateTopWindow(const std::string& tag, const char* caption, int w, int h, IconHandler iconClicked) {
  HWND window = CreateTracked(tag, "_AOL_Modal", caption, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 300, 200, w,
                              h, Client().frame);
  TopWindows()[window] = iconClicked;
  return window;
}

void KeepTopWindow(HWND window) { TopWindows()[window] = nullptr; }

void ForgetTopWindow(HWND window) { TopWindows().erase(window); }

void InstallTopWindows() {
  RegisterPlainClass("_AOL_Modal", ModalProc);
  AddResetStep(CloseTopWindows);
}

}  // namespace standin
