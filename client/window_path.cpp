/*
 * Walks from the client's frame down to the window wanted, one FindWindowExA step at a time.
 * Top-level searches share NextTopWindow, which filters the system's matches by owning process or
 * thread; child searches chain, a null from one step passing through the next as null. No handle
 * is kept: searches that start at the frame look it up again on every call.
 */
#include "client/window_path.h"

#include "core/text_convert.h"

namespace ravot {

namespace {

DWORD ProcessOf(HWND window) {
  DWORD process = 0;
  if (window) GetWindowThreadProcessId(window, &process);
  return process;
}

// The next top-level window of a class and caption after `after` that `mine` takes.
template <class Mine>
HWND NextTopWindow(const char* className, const char* caption, HWND after, Mine&& mine) {
  // A null parent makes FindWindowExA search the top-level windows; resuming after w passes over
  // each one that `mine` refused.
  for (HWND w = FindWindowExA(nullptr, after, className, caption); w; w = FindWindowExA(nullptr, w, className, caption))
    if (mine(w)) return w;
  return nullptr;
}

}  // namespace

HWND FindNextTopWindow(const char* className, const char* caption, HWND after) {
  const DWORD client = ProcessOf(FindClientFrame());
  // ProcessOf also gives 0 for a window that vanished during the search, so a client of 0 could
  // match it.
  if (!client) return nullptr;
  return NextTopWindow(className, caption, after, [client](HWND w) { return ProcessOf(w) == client; });
}

HWND FindNextThreadWindow(const char* className, DWORD thread, HWND after) {
  if (!thread) return nullptr;
  return NextTopWindow(className, nullptr, after,
                       [thread](HWND w) { return GetWindowThreadProcessId(w, nullptr) == thread; });
}

HWND FindTopWindow(const char* className) { return FindNextTopWindow(className, nullptr, nullptr); }

HWND FindTopWindow(const char* className, const std::wstring& caption) {
  return FindNextTopWindow(className, ToWindows1252(caption).c_str(), nullptr);
}

HWND FindVisibleTopWindow(const char* className, const std::wstring& caption) {
  // Kept in a local because every step of the loop passes its pointer again.
  const std::string bytes = ToWindows1252(caption);
  for (HWND w = FindNextTopWindow(className, bytes.c_str(), nullptr); w;
       w = FindNextTopWindow(className, bytes.c_str(), w))
    if (IsWindowVisible(w)) return w;
  return nullptr;
}

HWND FindChild(HWND parent, const char* className) {
  return parent ? FindWindowExA(parent, nullptr, className, nullptr) : nullptr;
}

HWND FindChild(HWND parent, const char* className, const std::wstring& caption) {
  return parent ? FindWindowExA(parent, nullptr, className, ToWindows1252(caption).c_str()) : nullptr;
}

HWND FindNextChild(HWND parent, HWND after, const char* className) {
  // A null `after` would make FindWindowExA start again at the first child, so a walk past its end
  // would loop.
  return parent && after ? FindWindowExA(parent, after, className, nullptr) : nullptr;
}

HWND FindNextChild(HWND parent, HWND after, const char* className, const std::wstring& caption) {
  return parent && after ? FindWindowExA(parent, after, className, ToWindows1252(caption).c_str()) : nullptr;
}

HWND FindNthChild(HWND parent, const char* className, int n) {
  if (n < 1) return nullptr;
  HWND child = FindChild(parent, className);
  // For n = 3 the loop steps at i = 1 and i = 2, from the first child to the third; it stops early
  // once child is null.
  for (int i = 1; child && i < n; ++i) child = FindNextChild(parent, child, className);
  return child;
}

// The frame names the client: it is looked for among every program's windows.
HWND FindClientFrame() { return FindWindowA("AOL Frame25", nullptr); }

HWND FindClientMdiArea() { return FindChild(FindClientFrame(), "MDIClient"); }

HWND FindClientToolbar() { return FindChild(FindChild(FindClientFrame(), "AOL Toolbar"), "_AOL_Toolbar"); }

HWND FindCaptionedClientChild(const std::wstring& caption) {
  return FindChild(FindClientMdiArea(), "AOL Child", caption);
}

HWND LocateClientMessageBox() { return FindVisibleTopWindow("#32770", L"America Online"); }

HWND FindClientBoxButton(HWND box, const std::wstring& caption) { return FindChild(box, "Button", caption); }

HWND FindClientBoxButton(HWND box) { return FindChild(box, "Button"); }

HWND FindClientBoxText(HWND box) { return FindNthChild(box, "Static", 2); }

}  // namespace ravot
