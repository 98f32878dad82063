/*
 * Keeps a map from child window to its kind and data, and sends the window's Enter, icon clicks,
 * layout and timer ticks to the room or instant message code by that kind. A window that is not in
 * the map, or is Plain, gets no action.
 */
#include "standin/child_kinds.h"

#include <map>

#include "standin/instant_messages.h"
#include "standin/rooms.h"

namespace standin {

namespace {
std::map<HWND, ChildInfo>& Children() {
  static std::map<HWND, ChildInfo> children;
  return children;
}
}  // namespace

void RememberChild(HWND child, ChildInfo info) { Children()[child] = std::move(info); }

// The pointer leads into the map: adding other windows leaves it valid, ForgetChild for this one
// does not.
ChildInfo* InfoOf(HWND child) {
  auto it = Children().find(child);
  return it == Children().end() ? nullptr : &it->second;
}

void ForgetChild(HWND child) { Children().erase(child); }

bool ChildHandlesEnter(HWND child, HWND input) {
  ChildInfo* info = InfoOf(child);
  if (info && info->kind == ChildKind::Room) return RoomEnter(child, input);
  return false;
}

void ChildIconClicked(HWND child, int number) {
  ChildInfo* info = InfoOf(child);
  if (info && info->kind == ChildKind::InstantMessage) InstantMessageIconClicked(child, *info, number);
}

void LayOutChild(HWND child) {
  ChildInfo* info = InfoOf(child);
  if (info && info->kind == ChildKind::Room) LayOutRoom(child);
  if (info && info->kind == ChildKind::InstantMessage) LayOutInstantMessage(child);
}

// The timer repeats until AddNextInstantMessageIcon first returns false.
void ChildTimer(HWND child, UINT_PTR id) {
  ChildInfo* info = InfoOf(child);
  if (info && info->kind == ChildKind::InstantMessage && !AddNextInstantMessageIcon(child)) KillTimer(child, id);
}

}  // namespace standin
