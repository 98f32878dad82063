// Chat rooms: a view of what is said, the input box, the member list, icons
// and a static text; Enter in the input box says its line.
#pragma once
#include <windows.h>

namespace standin {

bool RoomEnter(HWND room, HWND input);
void LayOutRoom(HWND room);

}  // namespace standin
