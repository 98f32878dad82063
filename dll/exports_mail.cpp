// Mail, exported: the mailbox and its tab pages, the Incoming/Saved Mail
// window, writing and forwarding, the Error window.
#include "dll/export_support.h"
#include "mail/mail.h"

using ravot::dll::Act;
using ravot::dll::Answer;
using ravot::dll::AnswerText;

extern "C" {

RAVOT_API(HWND) LocateMailbox(void) { return Answer(HWND{}, ravot::LocateMailbox); }
// 0 stands for an empty page, a missing mailbox and a client that did not answer. LocateMailbox
// helps to tell the second from the others.
RAVOT_API(int) CountFirstTabMail(void) { return Answer(0, ravot::CountFirstTabMail); }
RAVOT_API(int) CountSecondTabMail(void) { return Answer(0, ravot::CountSecondTabMail); }
RAVOT_API(int) CountThirdTabMail(void) { return Answer(0, ravot::CountThirdTabMail); }
// The index is a position and not a lasting identity: with a count of 3 the valid ones are 0, 1
// and 2. Once the list has changed, the same number may mean another mail, so count and read again
// before acting on it.
RAVOT_API(void) OpenFirstTabMail(int index) {
  Act([=] { ravot::OpenFirstTabMail(index); });
}
RAVOT_API(void) OpenSecondTabMail(int index) {
  Act([=] { ravot::OpenSecondTabMail(index); });
}
RAVOT_API(void) OpenThirdTabMail(int index) {
  Act([=] { ravot::OpenThirdTabMail(index); });
}
RAVOT_API(void) ListFirstTabSubjects(HWND listBox) {
  Act([=] { ravot::ListFirstTabSubjects(listBox); });
}
RAVOT_API(void) ListSecondTabSubjects(HWND listBox) {
  Act([=] { ravot::ListSecondTabSubjects(listBox); });
}
RAVOT_API(void) ListThirdTabSubjects(HWND listBox) {
  Act([=] { ravot::ListThirdTabSubjects(listBox); });
}
// The result is empty both for an index not in the list and when the client gives no answer, so
// compare the index with CountFirstTabMail first if the difference matters.
RAVOT_API(int) ReadFirstTabSender(int index, wchar_t* buffer, int size) {
  return AnswerText(buffer, size, [=] { return ravot::ReadFirstTabSender(index); });
}
RAVOT_API(int) ReadFirstTabSubject(int index, wchar_t* buffer, int size) {
  return AnswerText(buffer, size, [=] { return ravot::ReadFirstTabSubject(index); });
}
RAVOT_API(void) DeleteFirstTabMail(int index) {
  Act([=] { ravot::DeleteFirstTabMail(index); });
}
RAVOT_API(void) DeleteMailFromSender(const wchar_t* screenName) { Act(ravot::DeleteMailFromSender, screenName); }
RAVOT_API(void) DeleteMailNotFromSender(const wchar_t* screenName) { Act(ravot::DeleteMailNotFromSender, screenName); }
RAVOT_API(void) DeleteDuplicateMail(HWND progressWindow, BOOL showProgress) {
  // BOOL is an int, and some languages pass -1 for true. Comparing with FALSE takes every nonzero
  // value as true, where a comparison with TRUE, which is 1, would miss -1.
  Act([=] { ravot::DeleteDuplicateMail(progressWindow, showProgress != FALSE); });
}

RAVOT_API(int) CountSavedMail(void) { return Answer(0, ravot::CountSavedMail); }
RAVOT_API(void) OpenSavedMail(int index) {
  Act([=] { ravot::OpenSavedMail(index); });
}
RAVOT_API(void) DeleteSavedMail(int index) {
  Act([=] { ravot::DeleteSavedMail(index); });
}
RAVOT_API(void) ListSavedMailSubjects(HWND listBox) {
  Act([=] { ravot::ListSavedMailSubjects(listBox); });
}
RAVOT_API(int) ReadSavedMailSender(int index, wchar_t* buffer, int size) {
  return AnswerText(buffer, size, [=] { return ravot::ReadSavedMailSender(index); });
}
RAVOT_API(int) ReadSavedMailSubject(int index, wchar_t* buffer, int size) {
  // The index counts within the Incoming/Saved Mail window and is separate from those of the
  // mailbox pages; its upper bound comes from CountSavedMail.
  return AnswerText(buffer, size, [=] { return ravot::ReadSavedMailSubject(index); });
}
RAVOT_API(void) DeleteDuplicateSavedMail(HWND progressWindow, BOOL showProgress) {
  Act([=] { ravot::DeleteDuplicateSavedMail(progressWindow, showProgress != FALSE); });
}

RAVOT_API(void) SendMail(const wchar_t* recipients, const wchar_t* subject, const wchar_t* message) {
  Act(ravot::SendMail, recipients, subject, message);
}
RAVOT_API(void) ForwardOpenMail(const wchar_t* recipients, const wchar_t* message, BOOL dropSubjectPrefix) {
  // The flag is captured, while the two texts pass through the helper and arrive as r and m in the
  // order listed after the lambda. Both are strings, so a change to one order must be made to the
  // other too.
  Act([=](const std::wstring& r, const std::wstring& m) { ravot::ForwardOpenMail(r, m, dropSubjectPrefix != FALSE); },
      recipients, message);
}
RAVOT_API(HWND) LocateMailComposer(void) { return Answer(HWND{}, ravot::LocateMailComposer); }
RAVOT_API(HWND) LocateOpenMail(void) { return Answer(HWND{}, ravot::LocateOpenMail); }
RAVOT_API(void) CloseMailWindows(void) { Act(ravot::CloseMailWindows); }
RAVOT_API(int) CountMailErrors(void) { return Answer(0, ravot::CountMailErrors); }
RAVOT_API(int) ReadMailErrorName(int lineNumber, wchar_t* buffer, int size) {
  return AnswerText(buffer, size, [=] { return ravot::ReadMailErrorName(lineNumber); });
}

}  // extern "C"
