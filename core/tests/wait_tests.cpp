// The wait: it measures on a monotonic clock, and the program's own windows
// keep handling their input while it waits.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include <cmath>
#include <limits>

#include "core/wait.h"
#include "testing/own_window.h"

namespace {

struct OwnButton {
  HWND parent = nullptr, button = nullptr;
  static inline double clickedAt = 0;

  static LRESULT CALLBACK ParentProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    if (m == WM_COMMAND && HIWORD(wp) == BN_CLICKED) clickedAt = ravot::MonotonicSeconds();
    return DefWindowProcW(w, m, wp, lp);
  }

  OwnButton() {
    parent = testkit::CreateOwnWindow(L"WaitTestParent", ParentProc, L"own window", WS_OVERLAPPEDWINDOW, {0, 0, 200, 100});
    button = CreateWindowExW(0, L"BUTTON", L"ok", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 10, 10, 60, 24, parent,
                             nullptr, GetModuleHandleW(nullptr), nullptr);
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
  EXPECT_TRUE(ravot::WaitFor([&] { return ++passes == 3; }, 5));
  EXPECT_LT(ravot::MonotonicSeconds() - start, 0.5);
}

TEST(Wait, DurationsWithoutAnEndOrWithoutALengthHaveAMeaning) {
  // NaN and negative durations return at once, like zero.
  const double start = ravot::MonotonicSeconds();
  ravot::WaitSeconds(std::nan(""));
  ravot::WaitSeconds(-std::numeric_limits<double>::infinity());
  EXPECT_LT(ravot::MonotonicSeconds() - start, 0.05);
  EXPECT_FALSE(ravot::WaitFor([] { return false; }, std::nan("")));
  EXPECT_LT(ravot::MonotonicSeconds() - start, 0.05);
  // Every sleep is a whole number of milliseconds, never past the longest slice:
  // huge and infinite durations wait in slices, without overflow.
  const DWORD longest = static_cast<DWORD>(ravot::limits::kLongestSleepSeconds * 1000);
  const std::pair<double, DWORD> slices[] = {{std::nan(""), 0},  {-5, 0},       {0, 0},
                                             {0.0001, 1},        {0.0105, 11},  {2.5, 2500},
                                             {1e12, longest},    {std::numeric_limits<double>::infinity(), longest}};
  for (const auto& [seconds, ms] : slices) EXPECT_EQ(ravot::SleepSliceMilliseconds(seconds), ms) << seconds;
}

double ThreadCpuSeconds() {
  FILETIME created, exited, kernel, user;
  GetThreadTimes(GetCurrentThread(), &created, &exited, &kernel, &user);
  auto seconds = [](FILETIME f) { return (static_cast<double>(f.dwHighDateTime) * 4294967296.0 + f.dwLowDateTime) / 1e7; };
  return seconds(kernel) + seconds(user);
}

// A WM_QUIT belongs to the loop that owns the queue: a wait leaves it there,
// and still sleeps rather than waking at once on it again and again.
TEST(Wait, AfterAQuitMessageWaitsStillSleepAndTheQuitStaysQueued) {
  PostQuitMessage(7);
  int passes = 0;
  const double cpuBefore = ThreadCpuSeconds();
  ravot::WaitSeconds(0.3);
  EXPECT_FALSE(ravot::WaitFor([&] { return ++passes < 0; }, 0.3));
  const double cpu = ThreadCpuSeconds() - cpuBefore;
  EXPECT_LT(cpu, 0.15) << "a spinning wait keeps the processor busy for the whole 0.6 s";
  EXPECT_LT(passes, 0.3 / ravot::limits::kPollSeconds + 5);
  MSG msg;
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 7u);
}

TEST(Wait, AClientWindowLimitHoldsForItsScope) {
  EXPECT_EQ(ravot::limits::ClientWindowSeconds(), ravot::limits::kClientWindowSeconds);
  {
    ravot::limits::ClientWindowLimit shorter(0.2);
    const double start = ravot::MonotonicSeconds();
    EXPECT_FALSE(ravot::WaitFor([] { return false; }));
    const double took = ravot::MonotonicSeconds() - start;
    EXPECT_GE(took, 0.2);
    EXPECT_LT(took, 0.5);
  }
  EXPECT_EQ(ravot::limits::ClientWindowSeconds(), ravot::limits::kClientWindowSeconds);
}

}  // namespace
