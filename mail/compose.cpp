// Writing mail through the client's Write Mail window, finding compose and read
// windows, and closing them.
#include "mail/mail.h"
#include "mail/writing_windows.h"

namespace ravot {

namespace mail_writing {

ComposeWindow FindComposeControls(HWND window) {
  ComposeWindow c;
  c.window = window;
  c.recipients = FindNthChild(window, "_AOL_Edit", 1);
  c.copies = FindNthChild(window, "_AOL_Edit", 2);
  c.subject = FindNthChild(window, "_AOL_Edit", 3);
  c.body = FindChild(window, "RICHCNTL");
  c.comboBox = FindChild(window, "_AOL_Combobox");
  c.fontBox = FindChild(window, "_AOL_Fontcombo");
  c.sendIcon = FindNthChild(window, "_AOL_Icon", 14);
  return c;
}

bool IsReady(const ComposeWindow& c) {
  // The n-th icon never wraps back to the first, so a fourteenth icon that
  // exists is neither the first nor the second: the client has built them all.
  return c.window && c.recipients && c.copies && c.subject && c.body && c.comboBox && c.fontBox && c.sendIcon;
}

bool WriteThenYield(HWND field, const std::wstring& text) {
  if (!TryWriteWindowText(field, text)) return false;
  YieldToWindows();
  return true;
}

bool IsMailComposer(HWND window) { return FindChild(window, "_AOL_Static", L"Send Now") != nullptr; }

ComposeWindow WaitForReadyComposer(const std::function<HWND()>& find) {
  ComposeWindow c;
  const bool ready = WaitFor([&] {
    c = FindComposeControls(find());
    return IsReady(c);
  });
  return ready ? c : ComposeWindow{};
}

namespace {

// The toolbar's second icon opens the Write Mail window.
HWND FindWriteMailIcon() { return FindNthChild(FindClientToolbar(), "_AOL_Icon", 2); }

}  // namespace

HWND SendMailFromNewWindow(const std::wstring& recipients, const std::wstring& subject, const std::wstring& message) {
  HWND icon = FindWriteMailIcon();
  if (!FindClientMdiArea() || !icon) return nullptr;  // no client: no window can open
  // The user may have a Write Mail window open, half written: only the one
  // this click opens is written in.
  const OpenedWindow writeMail(ClientChildrenCaptioned(kWriteMailCaption));
  if (!PostClickWindow(icon)) return nullptr;
  YieldToWindows();
  const ComposeWindow w = WaitForReadyComposer([&] { return writeMail.Find(); });
  if (!w.window) return nullptr;
  // Each text replaces the whole field; a text the client did not take ends
  // the operation, so Send never goes out with a field left as it was.
  if (!WriteThenYield(w.recipients, recipients) || !WriteThenYield(w.subject, subject) ||
      !WriteThenYield(w.body, message))
    return nullptr;
  WaitSeconds(0.2);
  return TryClickWindow(w.sendIcon) ? w.window : nullptr;
}

}  // namespace mail_writing

void SendMail(const std::wstring& recipients, const std::wstring& subject, const std::wstring& message) {
  mail_writing::SendMailFromNewWindow(recipients, subject, message);
}

HWND LocateMailComposer() { return FindClientChild(mail_writing::IsMailComposer); }

HWND LocateOpenMail() {
  return FindClientChild([](HWND child) {
    HWND text = FindChild(child, "RICHCNTL");
    return text && !FindNextChild(child, text, "RICHCNTL") && !FindChild(child, "_AOL_Combobox") &&
           !FindChild(child, "_AOL_FontCombo");
  });
}

void CloseMailWindows() {
  // Each pass closes at most one window of each kind and waits for what it
  // closed to go, so no window is asked twice; a window the client keeps open
  // (it may ask whether to save a started mail) ends the operation at the
  // client-window limit.
  const Deadline deadline;
  for (;;) {
    YieldToWindows();
    HWND composer = LocateMailComposer();
    HWND read = LocateOpenMail();
    if (!composer && !read) return;
    PostCloseWindow(composer);
    YieldToWindows();
    PostCloseWindow(read);
    YieldToWindows();
    if (!WaitFor([&] { return !IsWindow(composer) && !IsWindow(read); }, deadline.Left())) return;
  }
}

}  // namespace ravot
