// The stand-in's mail lists (see standin/mail_lists.h).
#include "standin/mail_lists.h"

#include "standin/commands.h"
#include "standin/mail_deletions.h"
#include "standin/mail_state.h"
#include "standin/protocol.h"
#include "standin/registry.h"
#include "standin/state.h"
#include "standin/frame.h"

namespace standin::mail {

namespace {

void InsertMailAtTop(HWND list, const std::string& mail) {
  SendMessageA(list, LB_INSERTSTRING, 0, reinterpret_cast<LPARAM>(Held(mail).c_str()));
}

// The stand-in reads its own lists beneath the procedure that gives readers
// outside their NULs.
std::string MailAt(HWND list, int index) {
  const WNDPROC next = NextProc(list);
  const LRESULT length = CallWindowProcA(next, list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
  if (length < 0) return {};
  std::string mail(static_cast<size_t>(length) + 1, '\0');
  const LRESULT copied =
      CallWindowProcA(next, list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(mail.data()));
  mail.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
  for (char& c : mail)
    if (c == kHeldNul) c = '\0';
  return mail;
}

std::string SubjectOf(const std::string& mail) {
  const size_t first = mail.find('\t');
  const size_t second = first == std::string::npos ? first : mail.find('\t', first + 1);
  return second == std::string::npos ? mail : mail.substr(second + 1);
}

}  // namespace

std::string Held(std::string mail) {
  for (char& c : mail)
    if (c == '\0') c = kHeldNul;
  return mail;
}

void AppendMail(HWND list, const std::string& mail) {
  SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Held(mail).c_str()));
}

std::vector<std::string> MailsOf(HWND list) {
  std::vector<std::string> mails;
  const LRESULT count = SendMessageA(list, LB_GETCOUNT, 0, 0);
  for (int i = 0; i < count; ++i) mails.push_back(MailAt(list, i));
  return mails;
}

void ArriveAtTop(HWND list) {
  InternalScope internal;
  MailState& mail = Mail();
  Arrival& arrival = *mail.arrival;
  if (!arrival.again) {
    InsertMailAtTop(list, arrival.mail);
    mail.arrival.reset();
    return;
  }
  InsertMailAtTop(list, arrival.mail + " " + std::to_string(++arrival.arrived));
  mail.presses = mail.reads = 0;
}

namespace {

// The client shows a mail in the read window of the mail writing module.
void OpenMail(const std::string& mail) {
  Mail().opened.push_back(mail);
  std::string shown = mail;
  for (char& c : shown)
    if (c == '\0') c = ' ';
  RunCommand({"readmail", Cp1252ToUtf8(SubjectOf(shown)), Cp1252ToUtf8(shown)});
}

// A list's own procedure comes after the recording one; this one, on top of
// both, is a Unicode procedure, so a reader in another process gets a held NUL
// back as the NUL it stands for (the system copies a wide answer back whole, an
// 8-bit one only up to its first NUL). Enter opens the selected mail.
LRESULT CALLBACK ListProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  NoteListMessage(w, m, wp);
  const LRESULT result = CallWindowProcW(NextProc(w), w, m, wp, lp);
  if (m == LB_GETTEXT && (InSendMessageEx(nullptr) & ISMEX_SEND)) {
    if (result > 0 && lp) {
      auto* text = reinterpret_cast<wchar_t*>(lp);
      for (LRESULT i = 0; i < result; ++i)
        if (text[i] == static_cast<wchar_t>(kHeldNul)) text[i] = L'\0';
    }
    MailState& mail = Mail();
    ++mail.reads;
    if (mail.arrival && mail.arrival->afterReads && mail.reads == mail.arrival->after) ArriveAtTop(w);
  }
  if (m == WM_KEYDOWN && wp == VK_RETURN) {
    InternalScope internal;
    const LRESULT selected = SendMessageA(w, LB_GETCURSEL, 0, 0);
    if (selected >= 0) OpenMail(MailAt(w, static_cast<int>(selected)));
  }
  if (m == WM_NCDESTROY) RemovePropA(w, kNextProc);
  return result;
}

}  // namespace

HWND CreateList(const std::string& tag, HWND parent) {
  HWND list = CreateTracked(tag, "_AOL_Tree", "", kChildStyle | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_USETABSTOPS,
                            0, 0, 10, 10, parent);
  SetPropA(list, kNextProc,
           reinterpret_cast<HANDLE>(SetWindowLongPtrW(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ListProc))));
  return list;
}

void RegisterMailListClass() { Superclass("LISTBOX", "_AOL_Tree"); }

}  // namespace standin::mail
