// Forwarding the mail that is open in a read window.
#include "mail/mail.h"
#include "mail/writing_windows.h"

namespace ravot {

namespace {

constexpr int kForwardIcon = 7;      // of a read window
constexpr int kSendForwardIcon = 12;  // of the compose window that forwarding opens
// The client puts a prefix of this many characters before a forwarded subject.
constexpr size_t kSubjectPrefixLength = 5;

// Drops the prefix the client put before the subject. A subject shorter than
// the prefix cannot hold it: it is left as the client set it and nothing is
// written. False when the client did not answer the reading or the writing.
bool DropSubjectPrefix(HWND subjectField) {
  const auto subject = TryReadWindowText(subjectField);
  if (!subject) return false;
  if (subject->size() < kSubjectPrefixLength) return true;
  return mail_writing::WriteThenYield(subjectField, subject->substr(kSubjectPrefixLength));
}

// Presses Send once a second until the client has sent the mail and closed the
// compose window (true), or has opened its Error window instead (false; the
// pass that finds it still presses and waits). False too when the client does
// neither within the client-window limit or limits::kMailSendPresses passes,
// or stops answering: nothing more is pressed then.
bool PressSendUntilGone(HWND mdi, HWND composer) {
  const double start = MonotonicSeconds();
  bool refused = false;
  for (int pass = 0; !refused && composer; ++pass) {
    if (pass == limits::kMailSendPresses || MonotonicSeconds() - start >= limits::ClientWindowSeconds()) return false;
    YieldToWindows();
    refused = mail_writing::FindErrorWindow(mdi) != nullptr;
    composer = LocateMailComposer();
    if (composer && !TryClickWindow(FindNthChild(composer, "_AOL_Icon", kSendForwardIcon))) return false;
    WaitSeconds(1.0);
  }
  return !composer;
}

}  // namespace

void ForwardOpenMail(const std::wstring& recipients, const std::wstring& message, bool dropSubjectPrefix) {
  HWND read = LocateOpenMail();
  if (!read || !TryClickWindow(FindNthChild(read, "_AOL_Icon", kForwardIcon))) return;
  const mail_writing::ComposeWindow w = mail_writing::WaitForReadyComposer(LocateMailComposer);
  if (!w.window) return;
  if (dropSubjectPrefix && !DropSubjectPrefix(w.subject)) return;
  if (!mail_writing::WriteThenYield(w.recipients, recipients) || !mail_writing::WriteThenYield(w.body, message)) return;
  // Once the client has sent the mail, the read window has done its part. A
  // refusal leaves the read, compose and Error windows open for the caller.
  if (PressSendUntilGone(FindClientMdiArea(), w.window)) PostCloseWindow(read);
}

}  // namespace ravot
