/*
 * Keeps the selection and the top of the view as two marks, each an index with an optional text.
 * Note or Chose sets them from the list, Deleted shifts their indexes as single mails go, and
 * FoundIn searches by text after a fresh reading. PutBack sends only the indexes, so each change
 * must be reported first.
 */
#include "mail/persons_place.h"

#include <cstdlib>

#include "client/send.h"

namespace ravot::mail_list {

namespace {

// The index of the mail reading `mail` in `items` nearest to `around`; -1 when
// there is none.
int Nearest(const std::vector<std::wstring>& items, const std::wstring& mail, int around) {
  // The comparison is strict, so of two equally near mails the upper wins: around 5, matches at 3
  // and 7 give 3.
  int found = -1;
  for (int i = 0; i < static_cast<int>(items.size()); ++i)
    if (items[i] == mail && (found < 0 || std::abs(i - around) < std::abs(found - around))) found = i;
  return found;
}

}  // namespace

PersonsPlace::Mark PersonsPlace::MarkAt(int index, const Items* items) {
  Mark mark{index, std::nullopt};
  if (items && index >= 0 && index < static_cast<int>(items->size())) mark.mail = (*items)[index];
  return mark;
}

bool PersonsPlace::Note(HWND tree, const Items* items) {
  const auto place = ReadListPlace(tree);
  if (!place) return false;
  noted_ = true;
  selected_ = MarkAt(place->selected, items);
  top_ = MarkAt(place->top, items);
  return true;
}

bool PersonsPlace::Chose(HWND tree, int index, const Items& items) {
  const auto top = SendToClient(tree, LB_GETTOPINDEX);
  if (!top) return false;
  selected_ = MarkAt(index, &items);
  top_ = MarkAt(static_cast<int>(*top), &items);
  return true;
}

// With the selection at 4 and the top at 2, deleting 2 moves the selection to 3 and leaves the top
// at 2.
void PersonsPlace::Deleted(int index) {
  if (index < selected_.index) {
    --selected_.index;
  } else if (index == selected_.index) {
    selected_ = {};
  }
  if (index < top_.index) {
    --top_.index;
  } else if (index == top_.index) {
    top_.mail.reset();  // the view now begins at the mail that moved up into its place
  }
}

void PersonsPlace::FoundIn(const Items& fresh) {
  const int size = static_cast<int>(fresh.size());
  if (selected_.index >= 0) {
    const int at = selected_.mail ? Nearest(fresh, *selected_.mail, selected_.index)
                                  : (selected_.index < size ? selected_.index : -1);
    selected_ = MarkAt(at, &fresh);
  }
  int top = top_.mail ? Nearest(fresh, *top_.mail, top_.index) : -1;
  // When its mail is not found, the top keeps its index or falls back to the last mail; an empty
  // list gives -1, which becomes 0 below.
  if (top < 0) top = top_.index < size ? top_.index : size - 1;
  top_ = MarkAt(top < 0 ? 0 : top, &fresh);
}

bool PersonsPlace::PutBack(HWND tree) const {
  if (!noted_) return true;
  return PutBackListPlace(tree, {selected_.index, top_.index < 0 ? 0 : top_.index});
}

}  // namespace ravot::mail_list
