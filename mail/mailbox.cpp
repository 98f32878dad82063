// The client's mailbox and its first three tab pages.
#include "client/client.h"
#include "mail/mail.h"
#include "mail/mail_list.h"

namespace ravot {

namespace {

// Counted from 1, as are the page numbers below.
constexpr int kMailboxDeleteIcon = 7;
constexpr mail_list::ProgressWords kProgressWords{L"Now checking #", L" for match with #"};

// The mailbox is known by its shape: a tab control with a tab page in it.
bool IsMailbox(HWND child) { return FindChild(FindChild(child, "_AOL_TabControl"), "_AOL_TabPage") != nullptr; }

// Nothing is checked between the nested lookups: a missing tab control or page has to come through
// them as 0, which the mail_list functions take as an empty list.
HWND PageTree(HWND mailbox, int page) {
  return FindChild(FindNthChild(FindChild(mailbox, "_AOL_TabControl"), "_AOL_TabPage", page), "_AOL_Tree");
}

// The mailbox is looked up anew at each call, so two calls in a row may reach different mailboxes
// when another comes to the front in between.
HWND TabTree(int page) { return PageTree(LocateMailbox(), page); }

// The first page's tree and the mailbox's delete icon, found in one walk.
mail_list::MailList FirstTab() {
  // Looked up once, so that tree and icon belong to the same mailbox; otherwise the icon pressed
  // could delete in another window than the one whose list was read.
  HWND mailbox = LocateMailbox();
  return {PageTree(mailbox, 1), FindNthChild(mailbox, "_AOL_Icon", kMailboxDeleteIcon)};
}

}  // namespace

HWND LocateMailbox() { return FindClientChild(IsMailbox); }

int CountFirstTabMail() { return mail_list::Count(TabTree(1)); }
int CountSecondTabMail() { return mail_list::Count(TabTree(2)); }
int CountThirdTabMail() { return mail_list::Count(TabTree(3)); }

void OpenFirstTabMail(int index) { mail_list::Open(TabTree(1), index); }
void OpenSecondTabMail(int index) { mail_list::Open(TabTree(2), index); }
void OpenThirdTabMail(int index) { mail_list::Open(TabTree(3), index); }

// With false, NULs stay in the subject, and the list box takes the text only up to the first:
// "ab\0cd" is listed as "ab", while ReadFirstTabSubject gives "abcd".
void ListFirstTabSubjects(HWND listBox) { mail_list::ListSubjects(TabTree(1), listBox, false); }
void ListSecondTabSubjects(HWND listBox) { mail_list::ListSubjects(TabTree(2), listBox, false); }
void ListThirdTabSubjects(HWND listBox) { mail_list::ListSubjects(TabTree(3), listBox, false); }

std::wstring ReadFirstTabSender(int index) { return mail_list::ReadSender(TabTree(1), index); }
std::wstring ReadFirstTabSubject(int index) { return mail_list::ReadSubject(TabTree(1), index); }

void DeleteFirstTabMail(int index) { mail_list::DeleteOne(FirstTab(), index); }

void DeleteMailFromSender(const std::wstring& screenName) { mail_list::DeleteFromSender(FirstTab(), screenName); }

void DeleteMailNotFromSender(const std::wstring& screenName) { mail_list::DeleteNotFromSender(FirstTab(), screenName); }

void DeleteDuplicateMail(HWND progressWindow, bool showProgress) {
  mail_list::DeleteDuplicates(FirstTab(), progressWindow, showProgress, kProgressWords);
}

}  // namespace ravot
