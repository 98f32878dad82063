// Chat room members: who is in the open chat room, read out of the client's
// memory (the member scan), the user's own screen name, and marking a member
// through the member window the client opens on a double click in its member
// list. No operation keeps state between calls or reports an error: without a
// client or a chat room the counts are 0, the texts empty, and nothing is sent.
//
// The caller's list box and combo box are LISTBOX and COMBOBOX controls of the
// program's own windows; each name read is appended to them as one item, in the
// order read (or at its sorted place in a sorted control).
#pragma once
#include <windows.h>

#include <string>

namespace ravot {

// The own screen name, from the caption "Welcome, NAME!" of the front-most
// welcome window: the caption from its tenth character up to its first "!",
// or to its end when it holds no "!". Empty when no welcome window is open.
std::wstring ReadUserScreenName();

// The number of entries of the member list of the front-most chat room; 0
// when no chat room is open (or the client does not answer).
int CountRoomMembers();

// Appends the name of every member list entry to the list box, leaving out
// entries equal to the own screen name (letter case included) unless
// includeOwnName. The list box is not cleared first. An entry whose records
// cannot be read gives an empty name.
void ListRoomMembers(HWND listBox, bool includeOwnName);

// The same for a combo box, which then shows its first item (also when no name
// was added but it held items before). Without a chat room the combo box is
// left untouched.
void ListRoomMembersInComboBox(HWND comboBox, bool includeOwnName);

// The front-most member window: an "AOL Child" of the client with a check box,
// a static text, a glyph and at least two icons. 0 when none is open.
HWND LocateMemberWindow();

// Opens the member window of the entry at `index` (from 0) with a double click,
// clicks its check box until it reads checked, then closes the window. The
// entry is selected for the double click, which goes only when the selection
// is still there (a user who clicked another entry meanwhile keeps it, and
// nothing more is done); the user's selection and view of the member list are
// posted back behind the double click. Only the
// member window that the double click opened is used: one that was open before
// (of another member, say) is left alone. Each click is sent, so the client has
// handled one before the box is read and clicked again. An index outside the
// list does nothing. The waits yield to the program's windows and end at
// limits::ClientWindowSeconds(); the check box is clicked at most
// limits::kCheckBoxClicks times. At a limit nothing further is sent (the
// member window is left open).
void MarkRoomMemberAt(int index);

// Marks the first entry whose name equals `screenName` ignoring letter case,
// never the own screen name: nothing is sent when no such entry exists.
void MarkRoomMember(const std::wstring& screenName);

}  // namespace ravot
