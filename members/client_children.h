// The client's windows under its MDI area ("AOL Frame25" > "MDIClient"),
// examined in the window system's child order, front-most first.
#pragma once
#include "client/client.h"

namespace ravot {

// The first "AOL Child" that passes `test`; 0 when none does.
template <class Test>
HWND FirstClientChild(Test&& test) {
  HWND mdi = FindClientMdiArea();
  for (HWND child = FindChild(mdi, "AOL Child"); child; child = FindNextChild(mdi, child, "AOL Child"))
    if (test(child)) return child;
  return nullptr;
}

}  // namespace ravot
