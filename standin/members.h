// The rooms' member lists and what the client knows of its members: each entry's
// item data is the address of a member item record in the stand-in's own memory,
// which holds at offset 24 the address of a member name record, which holds the
// screen name (Windows-1252, ended by a NUL) at offset 6. A double click on an
// entry opens the member window of the selected entry: an "AOL Child" with a
// check box ("_AOL_Checkbox", which answers BM_GETCHECK and toggles on a press
// and release), a static text, a glyph and three icons. A member whose window
// was closed with the box checked is marked: the next window of that member
// shows its box checked. Commands:
//   member ROOM NAME...        adds members at the end of the room's member list
//   members ROOM COUNT         adds COUNT members "Member 1", "Member 2", ...
//   badmember ROOM KIND        adds an entry whose records cannot be read: KIND
//                              "item" (its item data point to memory that cannot
//                              be read) or "name" (its name record cannot be read)
//   leave ROOM INDEX           removes the entry at INDEX (its records are freed)
//   churn ROOM MS              members leave and join every MS milliseconds
//                              (anywhere in the list, records freed and new);
//                              "churn ROOM 0" stops and answers how many changed
//   welcome [CAPTION]          an "AOL Child" captioned "Welcome, " + the screen
//                              name + "!", or CAPTION
//   memberwindow NAME [LACK]   opens a member window for NAME at once; LACK
//                              (checkbox, static, glyph, or icon2: every icon but
//                              the first) leaves that out
//   memberwindows              every member window opened: tag, name
//                              (hexadecimal), checked (0/1), clicks, open (0/1);
//                              a line each
// Options:
//   member-window-delay MS     a double click opens the member window MS later
//   member-window 0|1          0: a double click opens nothing
//   checkbox-clicks N          a member window's check box toggles only from its
//                              N-th click on (0: never)
//   member-input-delay MS      the client is behind with its input: clicks and
//                              closes posted to a member window or its check box
//                              are acted on MS later, in the order they came,
//                              while what is sent to them is answered at once
#pragma once
#include <windows.h>

#include <string>

namespace standin {

// Adds a member entry (a Windows-1252 screen name) at the end of a member list.
void AddMemberEntry(HWND list, const std::string& name);

}  // namespace standin
