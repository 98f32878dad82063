// What the member tests share: a window of the test's own that notes when
// another thread's message reached it, and the stand-in's account of the member
// windows it opened.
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
