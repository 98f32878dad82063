/*
 * Maps each child window to a ChildInfo whose kind is a table of function pointers, and passes the
 * window's events through that table. An unknown window, a null kind or an empty slot means
 * nothing is done, and the handlers with a bool result return false.
 */
#include "standin/children.h"

#include <map>

namespace standin {

namespace {
std::map<HWND, ChildInfo>& Children() {
  static std::map<HWND, ChildInfo> children;
  return children;
}

const ChildKind* KindOf(HWND child) {
  const ChildInfo* info = InfoOf(child);
  return info ? info->kind : nullptr;
}
}  // namespace

void RememberChild(HWND child, ChildInfo info) { Children()[child] = std::move(info); }

ChildInfo* InfoOf(HWND child) {
  auto it = Children().find(child);
  return it == Children().end() ? nullptr : &it->second;
}

void ForgetChild(HWND child) { Children().erase(child); }

// Kinds are compared by address, so two with equal handlers still differ, and a ChildKind must
// outlive the windows that point to it.
bool IsKind(HWND child, const ChildKind& kind) { return KindOf(child) == &kind; }

bool ChildHandlesEnter(HWND child, HWND box) {
  const ChildKind* kind = KindOf(child);
  return kind && kind->enter && kind->enter(child, box);
}

void ChildIconClicked(HWND child, int number) {
  const ChildKind* kind = KindOf(child);
  if (kind && kind->iconClicked) kind->iconClicked(child, number);
}

void LayOutChild(HWND child) {
  const ChildKind* kind = KindOf(child);
  if (kind && kind->layOut) kind->layOut(child);
}

void ChildTimer(HWND child, UINT_PTR id) {
  const ChildKind* kind = KindOf(child);
  if (kind && kind->timer) kind->timer(child, id);
}

// When no handler is called, *result stays unwritten.
bool ChildMessage(HWND child, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const ChildKind* kind = KindOf(child);
  return kind && kind->message && kind->message(child, message, wParam, lParam, result);
}

}  // namespace standin
