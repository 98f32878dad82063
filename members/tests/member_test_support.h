// What the member tests share: controls of the test's own, a window of its own
// that notes when another thread's message reached it, and the stand-in's
// account of the member windows it opened.
#pragma once
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "core/core.h"
#include "testing/fixture.h"
#include "testing/own_window.h"

namespace membertest {

// A control of the program's own (a Unicode LISTBOX or COMBOBOX) on a hidden
// parent of its own.
class OwnControl {
 public:
  OwnControl(const wchar_t* className, DWORD style) {
    parent_ = CreateWindowExW(0, L"STATIC", L"member test", WS_POPUP, 0, 0, 300, 300, nullptr, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    control_ = CreateWindowExW(0, className, L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | style, 0, 0, 200, 200,
                               parent_, nullptr, GetModuleHandleW(nullptr), nullptr);
  }
  ~OwnControl() { DestroyWindow(parent_); }
  OwnControl(const OwnControl&) = delete;
  OwnControl& operator=(const OwnControl&) = delete;

  HWND get() const { return control_; }
  bool IsCombo() const {
    wchar_t name[16] = {};
    GetClassNameW(control_, name, 16);
    return lstrcmpiW(name, L"ComboBox") == 0;
  }
  std::vector<std::wstring> Items() const {
    const UINT count = IsCombo() ? CB_GETCOUNT : LB_GETCOUNT;
    std::vector<std::wstring> items;
    const LRESULT n = SendMessageW(control_, count, 0, 0);
    for (int i = 0; i < n; ++i)
      items.push_back(IsCombo() ? ravot::OwnListItemText(control_, i, CB_GETLBTEXTLEN, CB_GETLBTEXT)
                                : ravot::OwnListItemText(control_, i));
    return items;
  }
  void Add(const std::wstring& item) const {
    SendMessageW(control_, IsCombo() ? CB_ADDSTRING : LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
  }
  std::wstring Shown() const { return ravot::OwnWindowText<wchar_t>(control_); }

 private:
  HWND parent_ = nullptr, control_ = nullptr;
};

inline OwnControl OwnListBox() { return OwnControl(L"LISTBOX", 0); }

// A window of the test's own: another thread posts it a message while an
// operation waits, and the window notes when its handler ran.
class Responsiveness {
 public:
  explicit Responsiveness(DWORD postAfterMs) {
    window_ = testkit::CreateOwnWindow(L"MemberTestOwnWindow", Proc);
    handledAt = 0;
    poster_ = std::thread([this, postAfterMs] {
      Sleep(postAfterMs);
      postedAt_ = ravot::MonotonicSeconds();
      PostMessageW(window_, kStamp, 0, 0);
    });
  }
  ~Responsiveness() {
    if (poster_.joinable()) poster_.join();
    DestroyWindow(window_);
  }
  Responsiveness(const Responsiveness&) = delete;
  Responsiveness& operator=(const Responsiveness&) = delete;

  // After the operation returned (at `returnedAt`): the handler ran during it,
  // soon after the post.
  ::testing::AssertionResult HandledDuringTheWait(double returnedAt) {
    poster_.join();
    if (handledAt == 0) return ::testing::AssertionFailure() << "the message was not handled";
    if (handledAt > returnedAt) return ::testing::AssertionFailure() << "handled only after the operation returned";
    if (handledAt - postedAt_ > 0.1)
      return ::testing::AssertionFailure() << "handled " << handledAt - postedAt_ << " s after it was posted";
    return ::testing::AssertionSuccess();
  }

 private:
  static constexpr UINT kStamp = WM_APP + 40;
  static inline double handledAt = 0;
  static LRESULT CALLBACK Proc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    if (m == kStamp) {
      handledAt = ravot::MonotonicSeconds();
      return 0;
    }
    return DefWindowProcW(w, m, wp, lp);
  }
  HWND window_ = nullptr;
  std::thread poster_;
  std::atomic<double> postedAt_{0};
};

// What reached the client's windows whose tags begin with `prefix`, less the
// EN_UPDATE notification a room's view receives from a window of its own once
// it is laid out (the recording takes it for input from outside).
inline std::vector<standin::Received> Sent(testkit::Driver& client, const std::string& prefix = {}) {
  auto record = client.Record(prefix);
  std::erase_if(record, [](const standin::Received& r) {
    return r.message == WM_COMMAND && HIWORD(r.wParam) == EN_UPDATE && r.tag.ends_with("/view");
  });
  return record;
}

// A member window as the stand-in tells of it.
struct MemberWindow {
  std::string tag, name;
  bool checked = false;
  int clicks = 0;
  bool open = false;
};

inline std::vector<MemberWindow> MemberWindows(testkit::Driver& client) {
  std::vector<MemberWindow> windows;
  for (const auto& line : standin::SplitWords(client.Command({"memberwindows"}), '\n')) {
    const auto f = standin::SplitWords(line);
    if (f.size() < 5) continue;
    windows.push_back({f[0], standin::Unhex(f[1]), f[2] == "1", std::stoi(f[3]), f[4] == "1"});
  }
  return windows;
}

}  // namespace membertest
