// The window classes of the stand-in client and the windows it opens.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

namespace standin {

void RegisterClientClasses();
// Frame, toolbar with its icons and keyword box, and the MDI area.
void CreateFrame();

// Opens a child window of the MDI area (front-most) and returns it.
HWND OpenChild(const std::string& tag, const std::string& caption);
void CloseChild(HWND child);
void CloseAllChildren();

// Chat rooms and windows that nearly look like them.
HWND OpenRoom(const std::string& name, const std::vector<std::string>& members);
HWND OpenNearRoom(const std::string& name);     // no "_AOL_Icon"
HWND OpenOneEditRoom(const std::string& name);  // one "RICHCNTL" only
HWND FindRoom(const std::string& name);

// The keyword box's Enter.
void OpenKeyword(const std::string& keyword);

// The Send Instant Message window.
HWND OpenInstantMessage(const std::string& to);

// Creates an "_AOL_Icon" under parent; a press-and-release posts kIconClicked
// to the parent with the icon's number (from 1) in wParam.
HWND CreateIcon(HWND parent, const std::string& tag, int number, int x, int y);
inline constexpr UINT kIconClicked = WM_APP + 1;
// Posted by a child to itself: the client closes the window after it is done with it.
inline constexpr UINT kCloseSelf = WM_APP + 2;

}  // namespace standin
