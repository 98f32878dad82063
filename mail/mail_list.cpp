// The families of mail list operations, once for every list.
#include "mail/mail_list.h"

#include "client/client.h"
#include "client/list_place.h"
#include "mail/mail_items.h"
#include "mail/persons_place.h"
#include "own/own.h"

namespace ravot::mail_list {

namespace {

// The count is asked whatever the index, as the client would see it asked.
bool InList(HWND tree, int index) {
  const int count = Count(tree);
  return index >= 0 && index < count;
}

MailItemFields ReadFields(HWND tree, int index) {
  if (!InList(tree, index)) return {};
  return SplitMailItem(ReadListItemTextAt(tree, index));
}

enum class Selection { Meant, Elsewhere, OnAnother, NoAnswer };

// Selects the mail at `index` and reads that it is still the mail `meant` (the
// list's mail at that index when the operation began) and that the selection
// is there: the person may have clicked another mail, or mail may have come or
// gone above it, meanwhile. Elsewhere: the selection is not where we put it,
// someone else moved it; OnAnother: it is ours, but on another mail. The
// selection is read last, one message before the press.
Selection SelectMeant(HWND tree, int index, const std::wstring& meant) {
  if (!SendToClient(tree, LB_SETCURSEL, static_cast<WPARAM>(index))) return Selection::NoAnswer;
  const auto now = TryReadListItemTextAt(tree, index);
  if (!now) return Selection::NoAnswer;
  const auto selected = ReadListSelection(tree);
  if (!selected) return Selection::NoAnswer;
  if (*selected != index) return Selection::Elsewhere;
  return *now == meant ? Selection::Meant : Selection::OnAnother;
}

}  // namespace

int Count(HWND tree) {
  const auto count = SendToClient(tree, LB_GETCOUNT);
  return count ? static_cast<int>(*count) : 0;
}

void Open(HWND tree, int index) {
  if (!InList(tree, index)) return;
  const auto meant = TryReadListItemTextAt(tree, index);
  if (!meant) return;
  const auto place = ReadListPlace(tree);
  if (!place) return;
  switch (SelectMeant(tree, index, *meant)) {
    case Selection::NoAnswer:
    case Selection::Elsewhere:  // the selection is someone else's now, and stays
      return;
    case Selection::OnAnother: PutBackListPlace(tree, *place); return;
    case Selection::Meant: break;
  }
  // Posted: the client opens the mail after we have gone on, and puts the
  // person's place back after that (client/list_place.h).
  if (!PostKeyPress(tree, VK_RETURN)) return;
  PostListPlace(tree, *place);
}

void ListSubjects(HWND tree, HWND listBox, bool withoutNuls) {
  ReadListItems(tree, TryCountListItems(tree).value_or(0), [&](int, std::wstring item) {
    std::wstring subject = SplitMailItem(item).subject;
    if (withoutNuls) subject = SubjectWithoutNuls(std::move(subject));
    SendToOwnWindow(listBox, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(subject.c_str()));
  });
}

std::wstring ReadSender(HWND tree, int index) { return ReadFields(tree, index).sender; }

std::wstring ReadSubject(HWND tree, int index) { return SubjectWithoutNuls(ReadFields(tree, index).subject); }

void DeleteOne(const MailList& list, int index) {
  // The count is asked whatever the index. Without a delete icon nothing can
  // be deleted, so nothing is selected either.
  const int count = Count(list.tree);
  if (index < 0 || index >= count || !list.deleteIcon) return;
  const auto meant = TryReadListItemTextAt(list.tree, index);
  PersonsPlace place;
  if (!meant || !place.Note(list.tree, nullptr)) return;
  switch (SelectMeant(list.tree, index, *meant)) {
    case Selection::NoAnswer:
    case Selection::Elsewhere: return;
    case Selection::OnAnother: place.PutBack(list.tree); return;
    case Selection::Meant: break;
  }
  if (!TryClickWindow(list.deleteIcon)) return;
  // A press that deleted nothing (the client may be asking whether to) leaves
  // the selection on the mail meant, which the client's question is about.
  const auto after = SendToClient(list.tree, LB_GETCOUNT);
  if (!after || *after != count - 1) return;
  place.Deleted(index);
  place.PutBack(list.tree);
}

}  // namespace ravot::mail_list
