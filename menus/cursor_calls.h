// The cursor calls behind PickToolbarMenuEntry, passed in so that a test can
// see where the cursor was put: under Wine a move reaches the X server as a
// pointer warp whose motion comes back as input later, so the position read
// back is not a measure of what was asked.
#pragma once
#include <windows.h>

namespace ravot::menus_detail {

struct CursorCalls {
  BOOL(WINAPI* getPosition)(POINT* place);  // GetCursorPos
  BOOL(WINAPI* setPosition)(int x, int y);  // SetCursorPos
};

// The calls in use: the system's, unless a test has put others in.
const CursorCalls& ActiveCursorCalls();
void UseCursorCalls(const CursorCalls& calls);
const CursorCalls& SystemCursorCalls();

}  // namespace ravot::menus_detail
