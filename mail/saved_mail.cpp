// The client's Incoming/Saved Mail window.
#include "client/client.h"
#include "mail/mail.h"
#include "mail/mail_list.h"

namespace ravot {

namespace {

constexpr wchar_t kSavedMailCaption[] = L"Incoming/Saved Mail";
// Counted from 1 among the window's "_AOL_Icon" children.
constexpr int kSavedMailDeleteIcon = 4;
constexpr mail_list::ProgressWords kProgressWords{L"Checking #", L" with #"};

// Found by its whole caption; a window captioned with more is another window.
HWND SavedMailWindow() { return FindCaptionedClientChild(kSavedMailCaption); }

// Found anew for each call, so an index from an earlier count may mean another mail once the list
// has changed.
HWND SavedMailTree() { return FindChild(SavedMailWindow(), "_AOL_Tree"); }

// One lookup serves both handles, so the icon pressed belongs to the window whose list is read.
mail_list::MailList SavedMail() {
  HWND window = SavedMailWindow();
  return {FindChild(window, "_AOL_Tree"), FindNthChild(window, "_AOL_Icon", kSavedMailDeleteIcon)};
}

}  // namespace

int CountSavedMail() { return mail_list::Count(SavedMailTree()); }

void OpenSavedMail(int index) { mail_list::Open(SavedMailTree(), index); }

void DeleteSavedMail(int index) { mail_list::DeleteOne(SavedMail(), index); }

// With true, NULs go before the subject is added, so "ab\0cd" is listed as "abcd" and not cut off
// after "ab".
void ListSavedMailSubjects(HWND listBox) { mail_list::ListSubjects(SavedMailTree(), listBox, true); }

std::wstring ReadSavedMailSender(int index) { return mail_list::ReadSender(SavedMailTree(), index); }

std::wstring ReadSavedMailSubject(int index) { return mail_list::ReadSubject(SavedMailTree(), index); }

void DeleteDuplicateSavedMail(HWND progressWindow, bool showProgress) {
  mail_list::DeleteDuplicates(SavedMail(), progressWindow, showProgress, kProgressWords);
}

}  // namespace ravot
