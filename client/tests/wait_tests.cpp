// The wait: it measures on a monotonic clock, and the program's own windows
// keep handling their input while it waits.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "client/client.h"

namespace {

// A parent window with a push button, both owned by the test's thread. A mouse press and release
// dispatched to the button make it send BN_CLICKED to the parent, whose procedure notes the time.
struct OwnButton {
  HWND parent = nullptr, button = nullptr;
  // Static because the window procedure gets no object. 0 means no click yet, and the constructor
  // resets it so that an earlier test's click does not count.
  static inline double clickedAt = 0;

  static LRESULT CALLBACK ParentProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    if (m == WM_COMMAND && HIWORD(wp) == BN_CLICKED) clickedAt = ravot::MonotonicSeconds();
    return DefWindowProcW(w, m, wp, lp);
  }

  OwnButton() {
    WNDCLASSW wc{};
    wc.lpfnWndProc = ParentProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"WaitTestParent";
    // Once one OwnButton has registered the class, later calls fail and the first registration
    // serves; hence the result is not checked.
    RegisterClassW(&wc);
    parent = CreateWindowExW(0, L"WaitTestParent", L"own window", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr,
                             nullptr, wc.hInstance, nullptr);
    button = CreateWindowExW(0, L"BUTTON", L"ok", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 10, 10, 60, 24, parent,
                             nullptr, wc.hInstance, nullptr);
    clickedAt = 0;
  }
  ~OwnButton() { DestroyWindow(parent); }
};

TEST(Wait, WaitSecondsLastsAtLeastItsDurationAndNotMuchMore) {
  for (double d : {0.1, 0.3}) {
    const double start = ravot::MonotonicSeconds();
    ravot::WaitSeconds(d);
    const double took = ravot::MonotonicSeconds() - start;
    EXPECT_GE(took, d);
    EXPECT_LT(took, d + 0.1);
  }
}

TEST(Wait, ZeroOrLessReturnsWithoutYielding) {
  OwnButton own;
  // Posted, not sent: the click stays in this thread's queue until something dispatches it.
  PostMessageW(own.button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  PostMessageW(own.button, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  ravot::WaitSeconds(0);
  ravot::WaitSeconds(-1);
  EXPECT_EQ(OwnButton::clickedAt, 0);  // the click is still waiting in the queue
  ravot::YieldToWindows();
  EXPECT_GT(OwnButton::clickedAt, 0);
}

TEST(Wait, ClickDuringTheWaitRunsItsHandlerBeforeTheWaitReturns) {
  OwnButton own;
  std::atomic<double> postedAt{0};
  // The posts land in the queue of the thread that made the button, so the handler runs inside
  // WaitSeconds on the test's thread. Only postedAt crosses threads, hence the atomic.
  std::thread user([&] {
    Sleep(100);
    postedAt = ravot::MonotonicSeconds();
    PostMessageW(own.button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    PostMessageW(own.button, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  });
  ravot::WaitSeconds(0.5);
  const double returnedAt = ravot::MonotonicSeconds();
  user.join();
  ASSERT_GT(OwnButton::clickedAt, 0);
  EXPECT_LT(OwnButton::clickedAt, returnedAt);
  EXPECT_LT(OwnButton::clickedAt - postedAt, 0.05);  // handled at once, not at the end of the wait
}

TEST(Wait, WaitForGivesUpAtItsLimitAndReturnsAsSoonAsReady) {
  double start = ravot::MonotonicSeconds();
  EXPECT_FALSE(ravot::WaitFor([] { return false; }, 0.2));
  EXPECT_GE(ravot::MonotonicSeconds() - start, 0.2);
  int passes = 0;
  start = ravot::MonotonicSeconds();
  // Ready on the third pass, after two sleeps of at most one poll interval each, far short of the
  // 5 second limit.
  EXPECT_TRUE(ravot::WaitFor([&] { return ++passes == 3; }, 5));
  EXPECT_LT(ravot::MonotonicSeconds() - start, 0.5);
}

}  // namespace
