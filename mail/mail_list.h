// One mail list of the client (the tree of a mailbox page, or of the
// Incoming/Saved Mail window) and what the mail operations do with it. Each
// family of operations is written once here; the mailbox and the saved-mail
// window only find their list. A tree of 0 (no such window or page) makes
// counts 0, readers empty and commands do nothing: no message is sent.
#pragma once
#include <windows.h>

#include <string>

namespace ravot::mail_list {

struct MailList {
  HWND tree = nullptr;
  HWND deleteIcon = nullptr;  // deletes the tree's selected mail; 0 when missing
};

int Count(HWND tree);  // LB_GETCOUNT's answer unchanged, 0 for none
// Selects the mail and posts Enter to the tree, when the index is in the list
// and the mail is still the one selected; then posts the user's place back.
void Open(HWND tree, int index);
// Appends each mail's subject to the caller's list box, yielding before each;
// the count is taken once (at most limits::MostListItems()), and the list's
// last mail ends it whatever the count said. NULs are taken out
// of the subjects when asked.
void ListSubjects(HWND tree, HWND listBox, bool withoutNuls);
std::wstring ReadSender(HWND tree, int index);   // empty for an index not in the list
std::wstring ReadSubject(HWND tree, int index);  // without NULs; empty likewise
// Selects the mail and presses the delete icon, when the index is in the list
// and the mail is still the one selected; then puts the user's place back, on
// the mails it was on, once the mail is gone.
void DeleteOne(const MailList& list, int index);

// The deleting walks (their rules are described in mail/mail.h).
void DeleteFromSender(const MailList& list, const std::wstring& screenName);
void DeleteNotFromSender(const MailList& list, const std::wstring& screenName);
// The caption shows `before` i `between` j for the mails i and j compared.
struct ProgressWords {
  const wchar_t* before;
  const wchar_t* between;
};
void DeleteDuplicates(const MailList& list, HWND progressWindow, bool showProgress, ProgressWords words);

}  // namespace ravot::mail_list
