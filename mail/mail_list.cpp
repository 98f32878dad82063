// The families of mail list operations, once for every list.
#include "mail/mail_list.h"

#include "client/client.h"
#include "core/own_window_send.h"
#include "mail/mail_items.h"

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

}  // namespace

int Count(HWND tree) {
  const auto count = SendToClient(tree, LB_GETCOUNT);
  return count ? static_cast<int>(*count) : 0;
}

void Open(HWND tree, int index) {
  if (!InList(tree, index)) return;
  if (!SendToClient(tree, LB_SETCURSEL, static_cast<WPARAM>(index))) return;
  // Posted: the client opens the mail after we have gone on.
  if (PostToClient(tree, WM_KEYDOWN, VK_RETURN)) PostToClient(tree, WM_KEYUP, VK_RETURN);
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
  if (!InList(list.tree, index)) return;
  if (!SendToClient(list.tree, LB_SETCURSEL, static_cast<WPARAM>(index))) return;
  TryClickWindow(list.deleteIcon);
}

}  // namespace ravot::mail_list
