// A moment of PickToolbarMenuEntry that a test can act in: once the client's
// menu is seen and before the first key goes to it. There a test presses a key
// of the person's, as a person typing in the client does while a pick runs.
#pragma once
#include <windows.h>

namespace ravot::menus_detail {

using MenuSeen = void (*)(HWND menu);
// Called with the menu, each pick, until another call (or none) is put in.
void WhenMenuSeen(MenuSeen call);

}  // namespace ravot::menus_detail
