// What each kind of client child window does: chat rooms say lines, the Send
// Instant Message window sends and asks, other windows only stand there.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

namespace standin {

enum class ChildKind { Plain, Room, InstantMessage };

struct ChildInfo {
  ChildKind kind = ChildKind::Plain;
  std::string name;  // room name, or the addressee of an instant message
  std::vector<std::string> members;
};

void RememberChild(HWND child, ChildInfo info);
ChildInfo* InfoOf(HWND child);
void ForgetChild(HWND child);

// Handlers called by the "AOL Child" window procedure.
bool ChildHandlesEnter(HWND child, HWND input);  // true when the Enter was taken
void ChildIconClicked(HWND child, int number);
void LayOutChild(HWND child);
void ChildTimer(HWND child, UINT_PTR id);

}  // namespace standin
