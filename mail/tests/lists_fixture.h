// What the mail list tests share: mails put into the stand-in's lists and read
// back, the presses of a delete icon, and a progress window of the test's own
// that keeps every caption set on it.
#pragma once
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "client/client.h"
#include "mail/mail.h"
#include "own/own.h"
#include "standin/protocol.h"
#include "testing/fixture.h"
#include "testing/own_control.h"

namespace maillists {

// A mail list item as the client shows it: date, sender, subject (bytes).
inline std::string Mail(const std::string& sender, const std::string& subject, const std::string& date = "06/01/99") {
  return date + "\t" + sender + "\t" + subject;
}

inline std::vector<std::string> HexLines(const std::string& answer) {
  std::vector<std::string> out;
  for (const auto& line : standin::SplitWords(answer, '\n'))
    if (!line.empty()) out.push_back(standin::Unhex(line));
  return out;
}

// A top-level window of the test's own: its caption, and every caption set on it.
class ProgressWindow {
 public:
  explicit ProgressWindow(const wchar_t* caption = L"ravot mail") {
    static const ATOM atom = [] {
      WNDCLASSW wc{};
      wc.lpfnWndProc = Proc;
      wc.hInstance = GetModuleHandleW(nullptr);
      wc.lpszClassName = L"RavotMailProgress";
      return RegisterClassW(&wc);
    }();
    (void)atom;
    window_ = CreateWindowExW(0, L"RavotMailProgress", caption, WS_POPUP, 0, 0, 100, 20, nullptr, nullptr,
                              GetModuleHandleW(nullptr), this);
  }
  ~ProgressWindow() { DestroyWindow(window_); }
  ProgressWindow(const ProgressWindow&) = delete;
  ProgressWindow& operator=(const ProgressWindow&) = delete;

  HWND get() const { return window_; }
  std::wstring Caption() const { return ravot::CaptionText<wchar_t>(window_); }
  const std::vector<std::wstring>& Set() const { return set_; }

 private:
  static LRESULT CALLBACK Proc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    if (m == WM_NCCREATE)
      SetWindowLongPtrW(w, GWLP_USERDATA,
                        reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams));
    auto* self = reinterpret_cast<ProgressWindow*>(GetWindowLongPtrW(w, GWLP_USERDATA));
    if (m == WM_SETTEXT && self && self->window_) self->set_.push_back(reinterpret_cast<const wchar_t*>(lp));
    return DefWindowProcW(w, m, wp, lp);
  }
  HWND window_ = nullptr;
  std::vector<std::wstring> set_;
};

// A list box of the test's own, for the listing operations.
using testkit::OwnListBox;

class MailLists : public WithStandin {
 protected:
  void OpenMailbox(int pages = 3, int icons = 8) {
    client.Command({"mailbox", "mailbox", std::to_string(pages), std::to_string(icons)});
  }
  void OpenSavedMail(const std::string& tag = "saved", const std::string& caption = "Incoming/Saved Mail",
                     int icons = 5) {
    client.Command({"savedmail", tag, caption, std::to_string(icons)});
  }
  void AddMails(const std::string& list, const std::vector<std::string>& mails) {
    std::vector<std::string> words = {"addmails", list};
    for (const auto& m : mails) words.push_back(standin::Hex(m));
    client.Command(words);
  }
  std::vector<std::string> Mails(const std::string& list) { return HexLines(client.Command({"mailitems", list})); }
  std::vector<std::string> OpenedMails() { return HexLines(client.Command({"readmails"})); }
  size_t Presses(const std::string& icon) { return client.Record(icon, {WM_LBUTTONUP}).size(); }
  // A mail arrives at the top of the list in the moment of the n-th delete press.
  void MailArrives(int afterPresses, const std::string& mail) {
    client.Command({"mailarrives", std::to_string(afterPresses), standin::Hex(mail)});
  }
};

}  // namespace maillists
