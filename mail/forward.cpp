// Forwarding the mail that is open in a read window.
#include "mail/mail.h"
#include "mail/writing_windows.h"

namespace ravot {

namespace {

constexpr int kForwardIcon = 7;       // of a read window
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

// The compose window is still the one forwarding opened: the same window, and
// still a compose window (a handle can be reused once its window is gone).
bool StillThere(HWND composer) { return IsWindow(composer) && mail_writing::IsMailComposer(composer); }

// Presses Send of the forwarding's own compose window once a second until the
// client has sent the mail and closed that window (true), or has opened an
// Error window that was not there before the first press (false; the pass
// that finds it still presses and waits). False too when the client does
// neither within the client-window limit or limits::kMailSendPresses passes,
// or stops answering: nothing more is pressed then. No other window is ever
// pressed: the user's own drafts are compose windows too.
bool PressSendUntilGone(HWND composer) {
  const OpenedWindow errors(mail_writing::ErrorWindows());
  int presses = 0;
  bool there = true;
  const bool ended = RepeatPasses([&] {
    const bool refused = errors.Find() != nullptr;
    there = StillThere(composer);
    if (there && !TryClickWindow(FindNthChild(composer, "_AOL_Icon", kSendForwardIcon))) return true;
    WaitSeconds(1.0);
    return refused || !there || ++presses == limits::kMailSendPresses;
  });
  return ended && !there;
}

}  // namespace

void ForwardOpenMail(const std::wstring& recipients, const std::wstring& message, bool dropSubjectPrefix) {
  HWND read = LocateOpenMail();
  if (!read) return;
  // Only the compose window that this click opens is written in and sent.
  const OpenedWindow composers(ClientChildren(mail_writing::IsMailComposer));
  if (!TryClickWindow(FindNthChild(read, "_AOL_Icon", kForwardIcon))) return;
  const mail_writing::ComposeWindow w = mail_writing::WaitForReadyComposer([&] { return composers.Find(); });
  if (!w.window) return;
  if (dropSubjectPrefix && !DropSubjectPrefix(w.subject)) return;
  if (!mail_writing::WriteThenYield(w.recipients, recipients) || !mail_writing::WriteThenYield(w.body, message)) return;
  // Once the client has sent the mail, the read window has done its part. A
  // refusal leaves the read, compose and Error windows open for the caller.
  if (PressSendUntilGone(w.window)) PostCloseWindow(read);
}

}  // namespace ravot
