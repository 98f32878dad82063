// Chat rooms: a view of what is said, the input box, the member list, icons
// and a static text; Enter in the input box says its line. Commands:
//   room NAME [MEMBER...]   opens a room (or brings it to the front)
//   nearroom NAME           a window with every class of a room but the icons
//   oneedit NAME            a room with one "RICHCNTL" only
//   say NAME SPEAKER TEXT   someone says a line in the room: its view shows
//                           "SPEAKER:\tTEXT" (TEXT in hexadecimal, bytes)
// The room keywords are standin/room_entry.cpp's: it opens rooms through OpenRoom.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

namespace standin {

HWND OpenRoom(const std::string& name, const std::vector<std::string>& members);
HWND FindRoom(const std::string& name);

}  // namespace standin
