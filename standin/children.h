// What each kind of client child window does. A module describes a kind once
// (what Enter in its text box, a click on one of its icons, a timer and a new
// size do) and tags each window it opens with it.
#pragma once
#include <windows.h>

#include <string>

namespace standin {

struct ChildKind {
  // Enter (WM_CHAR 13) in one of the window's "RICHCNTL" boxes; true when taken.
  bool (*enter)(HWND child, HWND box) = nullptr;
  // One of its "_AOL_Icon" children was pressed and released; number from 1.
  void (*iconClicked)(HWND child, int number) = nullptr;
  void (*timer)(HWND child, UINT_PTR id) = nullptr;
  void (*layOut)(HWND child) = nullptr;
  // Any other message, first; true when it was handled (with *result set).
  bool (*message)(HWND child, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) = nullptr;
};

struct ChildInfo {
  const ChildKind* kind = nullptr;
  std::string name;  // the room's name, the addressee, ...
};

void RememberChild(HWND child, ChildInfo info);
ChildInfo* InfoOf(HWND child);
void ForgetChild(HWND child);
// Whether the child was opened as a window of this kind.
bool IsKind(HWND child, const ChildKind& kind);

// Handlers called by the "AOL Child" window procedure.
bool ChildHandlesEnter(HWND child, HWND box);  // true when the Enter was taken
void ChildIconClicked(HWND child, int number);
void LayOutChild(HWND child);
void ChildTimer(HWND child, UINT_PTR id);
bool ChildMessage(HWND child, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

}  // namespace standin
