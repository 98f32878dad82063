// A client that builds each window it opens one child at a time, on request:
//   option children-slowly ORDER   from now on (ORDER 0: no longer)
// The children of every "AOL Child" and every top-level window that the client
// opens are made at once, as the modules make them, but kept aside, out of
// every search, and put into their window one by one, one every kSlowChildMs.
// ORDER is "made" (the order they were made), "reversed" (the classes made
// last come first) or a number that seeds a drawn order. The children of one
// class always come in the order they were made (the client's icons are told
// apart by their number), and the window's child order ends as it was made.
// "reset" ends the mode.
#pragma once
#include <windows.h>

namespace standin {

inline constexpr UINT kSlowChildMs = 25;

// The window a new child of `parent` is made in: `parent` itself, or the place
// aside when `parent` builds its children slowly.
HWND ParentForNewChild(HWND parent);
// Called once the child is made in the window ParentForNewChild gave.
void ChildMade(HWND child, HWND parent);
// A window the client opens: when the mode is on, its children come slowly.
void WindowOpened(HWND window);

}  // namespace standin
