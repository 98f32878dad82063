// The window classes of the stand-in client, its frame with the toolbar and the
// MDI area, and the pieces every module builds its windows from.
#pragma once
#include <windows.h>

#include <functional>
#include <string>

namespace standin {

void RegisterClientClasses();

// For the modules' own classes: a class of ours on top of a system control
// ("EDIT", "LISTBOX", "BUTTON", ...) keeping its behaviour, `proc` (when given)
// seeing each message first and passing on through the returned procedure; and
// a plain class of ours.
WNDPROC Superclass(const char* system, const char* ours, WNDPROC proc = nullptr);
// The same without a procedure of its own, unless a module installed before
// has registered `ours` already (with a procedure of its own, which stays).
void SuperclassOnce(const char* system, const char* ours);
void RegisterPlainClass(const char* name, WNDPROC proc, HBRUSH background = GetSysColorBrush(COLOR_BTNFACE));
// Frame, toolbar with its icons and keyword box, and the MDI area; then every
// step added with AddFrameStep (a menu bar, say).
void CreateFrame();
void AddFrameStep(std::function<void(HWND frame)> step);

inline constexpr int kToolbarIcons = 12;
// What a press and release of the n-th toolbar icon (from 1) does; the icon's
// window is passed (a popup menu opens under it).
void SetToolbarAction(int number, std::function<void(HWND icon)> action);

// Opens a child window of the MDI area (front-most) and returns it.
HWND OpenChild(const std::string& tag, const std::string& caption);
void CloseChild(HWND child);
void CloseAllChildren();
HWND BringToFront(HWND child);

// What the keyword box opens: the handler whose prefix (compared without regard
// to case) begins the typed keyword gets the rest of it; of two with the same
// prefix, the one added last (a module installed later can take a prefix over).
// The client trims the spaces around the keyword first.
void AddKeyword(const std::string& prefix, std::function<void(const std::string& rest)> open);
void OpenKeyword(const std::string& typed);

// Creates an "_AOL_Icon" under parent; a press-and-release posts kIconClicked
// to the parent with the icon's number (from 1) in wParam.
HWND CreateIcon(HWND parent, const std::string& tag, int number, int x, int y);
inline constexpr UINT kIconClicked = WM_APP + 1;
// Posted by a child to itself: the client closes the window after it is done with it.
inline constexpr UINT kCloseSelf = WM_APP + 2;

// Lays out a dialog window's children one under another, in the order made.
void StackChildren(HWND window);
// Counts a click that may open a window; whether it is the `wanted`-th (0: none is).
inline bool OpensAt(int& clicks, int wanted) { return wanted > 0 && ++clicks == wanted; }

}  // namespace standin
