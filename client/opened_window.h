// An operation that opens a window of the client by a click acts only on the
// window its own click opened. The user may have one of the same kind open (a
// half-written mail, a profile), or an earlier call may have left one when it
// reached its limit; the click is posted, so the first look after it can come
// before the new window exists. So the operation notes, before the click, the
// windows that would match, and afterwards takes only a matching window that
// was not among them.
//
//   OpenedWindow writeMail(ClientChildren(IsWriteMailWindow));  // before the click
//   ... the click ...
//   WaitFor([&] { return IsReady(writeMail.Find()); });
#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace ravot {

// Finds the first window of some kind that `skip` does not rule out; 0 when
// there is none.
using WindowFinder = std::function<HWND(const std::function<bool(HWND)>& skip)>;

// The client's windows ("AOL Child" under its MDI area) that pass `test`,
// front-most first.
WindowFinder ClientChildren(std::function<bool(HWND)> test);
// The client's windows captioned `caption`.
WindowFinder ClientChildrenCaptioned(const std::wstring& caption);
// The client's top-level windows of a class and caption (its modal windows).
WindowFinder TopWindows(const char* className, const std::wstring& caption);
// The client's top-level windows of a class, whatever their caption.
WindowFinder TopWindowsOfClass(const char* className);
// The client's message boxes, each once it is shown (see LocateClientMessageBox).
WindowFinder ClientMessageBoxes();
// The popup menus ("#32768") that the thread of `window` shows: the client's
// menus, for one of its icons, and never a menu of another program. A menu
// counts while it is visible.
WindowFinder PopupMenusOf(HWND window);

class OpenedWindow {
 public:
  // Notes every window that `find` gives now: call it before the click.
  explicit OpenedWindow(WindowFinder find);
  // The first window that `find` gives and that was not there when noted; 0
  // when there is none (yet).
  HWND Find() const;
  bool WasThere(HWND window) const;

 private:
  WindowFinder find_;
  std::vector<HWND> before_;
};

}  // namespace ravot
