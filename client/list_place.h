// Where a person is in a list of the client that they see: the item they have
// selected and the item at the top of the view (how far it is scrolled). An
// operation that selects an item of such a list to act on it notes the place
// first and puts it back afterwards, so the person finds the list as they left
// it. Indexes count from 0; a selection of -1 is none.
#pragma once
#include <windows.h>

#include <optional>

namespace ravot {

struct ListPlace {
  int selected = -1;  // LB_GETCURSEL
  int top = 0;        // LB_GETTOPINDEX
};

// The list's place now (two messages); nothing when the client did not answer.
std::optional<ListPlace> ReadListPlace(HWND list);
// The list's selected item (LB_GETCURSEL, -1 for none); nothing when unanswered.
std::optional<int> ReadListSelection(HWND list);
// Puts a place back: the selection, then the top item (the selection alone
// would scroll the view to show it). False when a message went unanswered.
bool PutBackListPlace(HWND list, ListPlace place);
// The same, posted: for a list that still has keys or a click of ours to
// handle, posted before it. The client handles the messages posted to a window
// in the order they were posted, so it acts on our selection first; a sent put
// back would be handled before those and make the client act on the person's
// item. Neither message carries a pointer.
bool PostListPlace(HWND list, ListPlace place);

}  // namespace ravot
