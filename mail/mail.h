// Mail: the client's mailbox and its first three tab pages, the Incoming/Saved
// Mail window, writing and forwarding mail, and the client's Error window.
// Item indexes count from 0; a missing mailbox, window or item gives 0 or an
// empty text and commands aimed at it do nothing. List-box controls are the
// caller's own LISTBOX windows; progress windows are the caller's own windows,
// whose caption shows how far a walk has come.
#pragma once
#include <windows.h>

#include <string>

namespace ravot {

// ---- The mailbox and its tab pages --------------------------------------------

HWND LocateMailbox();
int CountFirstTabMail();
int CountSecondTabMail();
int CountThirdTabMail();
void OpenFirstTabMail(int index);
void OpenSecondTabMail(int index);
void OpenThirdTabMail(int index);
void ListFirstTabSubjects(HWND listBox);
void ListSecondTabSubjects(HWND listBox);
void ListThirdTabSubjects(HWND listBox);
std::wstring ReadFirstTabSender(int index);
std::wstring ReadFirstTabSubject(int index);
void DeleteFirstTabMail(int index);
void DeleteMailFromSender(const std::wstring& screenName);
void DeleteMailNotFromSender(const std::wstring& screenName);
void DeleteDuplicateMail(HWND progressWindow, bool showProgress);

// ---- The Incoming/Saved Mail window ----------------------------------------------

int CountSavedMail();
void OpenSavedMail(int index);
void DeleteSavedMail(int index);
void ListSavedMailSubjects(HWND listBox);
std::wstring ReadSavedMailSender(int index);
std::wstring ReadSavedMailSubject(int index);
void DeleteDuplicateSavedMail(HWND progressWindow, bool showProgress);

// ---- Writing and forwarding mail, the Error window -----------------------------

void SendMail(const std::wstring& recipients, const std::wstring& subject, const std::wstring& message);
void ForwardOpenMail(const std::wstring& recipients, const std::wstring& message, bool dropSubjectPrefix);
HWND LocateMailComposer();
HWND LocateOpenMail();
void CloseMailWindows();
int CountMailErrors();
std::wstring ReadMailErrorName(int lineNumber);  // lines counted from 1

}  // namespace ravot
