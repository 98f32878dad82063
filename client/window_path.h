// Steps of a window path. Each step searches the direct children of a parent in
// the window system's child order (front to back). A step whose parent is 0 finds
// nothing: no step ever searches the desktop in place of a missing parent.
//
// The client's windows are the windows of the client's process: the process of
// its main window, "AOL Frame25". Its top-level windows (message boxes, modal
// windows) are looked for among that process's only, for any program may show
// a window of the same class and caption (a message box captioned "America
// Online", say); without a client there are none.
#pragma once
#include <windows.h>
#include <string>

namespace ravot {

// The client's top-level window of a class (and caption); 0 when there is none.
HWND FindTopWindow(const char* className);
HWND FindTopWindow(const char* className, const std::wstring& caption);
// The first such window that is visible: one still being built is not.
HWND FindVisibleTopWindow(const char* className, const std::wstring& caption);
// The client's next top-level window of a class and caption (8-bit, or null
// for any) after `after` in the window system's order (0: the first).
HWND FindNextTopWindow(const char* className, const char* caption, HWND after);
// The next top-level window of a class that the thread shows, after `after`
// in the window system's order (0: the first): a window of that thread alone
// (a popup menu of the client's, say), never one of another program; 0 when
// there is none, or thread is 0.
HWND FindNextThreadWindow(const char* className, DWORD thread, HWND after);

// The first direct child of a class (and caption) of parent; 0 when none.
HWND FindChild(HWND parent, const char* className);
HWND FindChild(HWND parent, const char* className, const std::wstring& caption);

// The next direct child of a class (and caption) after `after` (same parent);
// 0 when none.
HWND FindNextChild(HWND parent, HWND after, const char* className);
HWND FindNextChild(HWND parent, HWND after, const char* className, const std::wstring& caption);

// The n-th direct child of a class, counted from 1; 0 when there are fewer than
// n (the count never wraps back to the first) or n < 1.
HWND FindNthChild(HWND parent, const char* className, int n);

// The client's main window and its window area.
HWND FindClientFrame();    // "AOL Frame25", any caption
HWND FindClientMdiArea();  // its first "MDIClient" child
// The client's toolbar: "AOL Frame25" > "AOL Toolbar" > "_AOL_Toolbar", where
// its icons and its keyword box are.
HWND FindClientToolbar();

// The first of the client's windows ("AOL Child" under its MDI area), in the
// window system's child order (front-most first), that passes `test`; 0 when
// none does.
template <class Test>
HWND FindClientChild(Test&& test) {
  HWND mdi = FindClientMdiArea();
  for (HWND child = FindChild(mdi, "AOL Child"); child; child = FindNextChild(mdi, child, "AOL Child"))
    if (test(child)) return child;
  return nullptr;
}

// The front-most of the client's windows captioned exactly `caption`; 0 when none is.
HWND FindCaptionedClientChild(const std::wstring& caption);

// The client's message box, a "#32770" captioned "America Online", once it is
// shown: while the system builds a box it may create buttons that it destroys
// again, so a box is taken only when it is complete.
HWND LocateClientMessageBox();
// A button of such a box: the one captioned `caption` ("OK", "&No"), or the
// first whatever its caption; 0 when the box is 0 or has no such button. A
// button is pressed with TryPressSpaceKey (client.h): the press is sent, so the
// client has taken it before the next step, and a press whose box closed in
// answer to it counts as done.
HWND FindClientBoxButton(HWND box, const std::wstring& caption);
HWND FindClientBoxButton(HWND box);
// The box's text: its second "Static" child (the first is its icon).
HWND FindClientBoxText(HWND box);

}  // namespace ravot
