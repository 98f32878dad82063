// The wait: it measures on a monotonic clock, the program's own windows keep
// handling their input while it waits, and a closing program goes free; the
// limits callers may set.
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
    parent =
        testkit::CreateOwnWindow(L"WaitTestParent", ParentProc, L"own window", WS_OVERLAPPEDWINDOW, {0, 0, 200, 100});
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

TEST(Wait, ADeadlineTellsWhatIsLeftAndWhenItIsOver) {
  const ravot::Deadline deadline(0.2);
  EXPECT_FALSE(deadline.Over());
  EXPECT_GT(deadline.Left(), 0.1);
  EXPECT_LE(deadline.Left(), 0.2);
  Sleep(250);
  EXPECT_TRUE(deadline.Over());
  EXPECT_LT(deadline.Left(), 0);
  for (double limit : {0.0, -1.0, std::nan("")}) EXPECT_TRUE(ravot::Deadline(limit).Over()) << limit;
  EXPECT_FALSE(ravot::Deadline(std::numeric_limits<double>::infinity()).Over());
}

// A loop that pauses inside its passes: each pass comes after a yield, one pass
// runs whatever the limit, the limit is looked at once a pass has ended, and a
// closing program ends it before the next pass.
TEST(Wait, RepeatPassesYieldsBeforeEachPassAndEndsAtItsLimitOrAQuit) {
  OwnButton own;
  PostMessageW(own.button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  PostMessageW(own.button, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  int passes = 0;
  EXPECT_TRUE(ravot::RepeatPasses(
      [&] {
        EXPECT_GT(OwnButton::clickedAt, 0) << "the pass ran before the yield";
        return ++passes == 3;
      },
      5));
  EXPECT_EQ(passes, 3);

  passes = 0;
  EXPECT_FALSE(ravot::RepeatPasses([&] { return ++passes == 0; }, 0));
  EXPECT_EQ(passes, 1);

  passes = 0;
  const double start = ravot::MonotonicSeconds();
  EXPECT_FALSE(ravot::RepeatPasses(
      [&] {
        ++passes;
        ravot::WaitSeconds(0.1);
        return false;
      },
      0.25));
  EXPECT_GE(ravot::MonotonicSeconds() - start, 0.25);
  EXPECT_LE(passes, 3);  // each pass lasts 0.1 s at least

  PostQuitMessage(5);
  passes = 0;
  EXPECT_FALSE(ravot::RepeatPasses([&] { return ++passes > 0; }, 30));
  EXPECT_EQ(passes, 0);
  MSG msg;
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

// The popup menu's wait: it looks and sleeps, dispatching nothing, and keeps
// its limit.
TEST(Wait, AWaitThatNeverYieldsDispatchesNothing) {
  OwnButton own;
  PostMessageW(own.button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  PostMessageW(own.button, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  int checks = 0;
  EXPECT_TRUE(ravot::WaitFor([&] { return ++checks == 3; }, 5, ravot::Yielding::Never));
  const double start = ravot::MonotonicSeconds();
  EXPECT_FALSE(ravot::WaitFor([] { return false; }, 0.2, ravot::Yielding::Never));
  const double took = ravot::MonotonicSeconds() - start;
  EXPECT_GE(took, 0.2);
  EXPECT_LT(took, 0.5);
  EXPECT_EQ(OwnButton::clickedAt, 0);  // the click still waits in the queue
  ravot::YieldToWindows();
  EXPECT_GT(OwnButton::clickedAt, 0);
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
  const std::pair<double, DWORD> slices[] = {
      {std::nan(""), 0}, {-5, 0},     {0, 0},          {0.0001, 1},
      {0.0105, 11},      {2.5, 2500}, {1e12, longest}, {std::numeric_limits<double>::infinity(), longest}};
  for (const auto& [seconds, ms] : slices) EXPECT_EQ(ravot::SleepSliceMilliseconds(seconds), ms) << seconds;
}

// A program that is closing goes free: the first yield that finds its WM_QUIT
// ends the wait as its limit would, and the quit stays for the program's loop.
TEST(Wait, AtAQuitMessageEveryWaitEndsAsAtItsLimitAndTheQuitStaysQueued) {
  PostQuitMessage(7);
  int checks = 0;
  const double start = ravot::MonotonicSeconds();
  ravot::WaitSeconds(30);
  EXPECT_FALSE(ravot::WaitFor([&] { return ++checks > 0; }, 30));
  EXPECT_LT(ravot::MonotonicSeconds() - start, 5.0) << "the waits ran to their 60 s";
  EXPECT_EQ(checks, 0) << "a wait that ends at the quit checks nothing more";
  EXPECT_TRUE(ravot::QuitPending());
  MSG msg;
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 7u);
  // Once the program's loop has taken it, the waits wait again.
  EXPECT_FALSE(ravot::QuitPending());
  EXPECT_TRUE(ravot::WaitFor([&] { return ++checks == 2; }, 5));
}

// The usual way a quit arrives: a handler of the program's own windows posts it
// while a wait runs (the user closed the program's window).
bool g_quitterRan = false;

LRESULT CALLBACK QuitterProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  if (m == WM_APP) {
    g_quitterRan = true;
    PostQuitMessage(3);
  }
  return DefWindowProcW(w, m, wp, lp);
}

TEST(Wait, AQuitPostedByAHandlerInsideTheWaitEndsIt) {
  HWND own = testkit::CreateOwnWindow(L"WaitTestQuitter", QuitterProc);
  PostMessageW(own, WM_APP, 0, 0);
  const double start = ravot::MonotonicSeconds();
  EXPECT_FALSE(ravot::WaitFor([] { return false; }, 30));
  EXPECT_LT(ravot::MonotonicSeconds() - start, 5.0);
  EXPECT_TRUE(g_quitterRan);
  MSG msg;
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 3u);
  DestroyWindow(own);
}

// Asked to look before sending, QuitPending sees a quit before any yield, and
// takes or dispatches nothing.
TEST(Wait, ALookBeforeSendingTakesNothing) {
  OwnButton own;
  ravot::LookForQuitBeforeSending();
  EXPECT_FALSE(ravot::QuitPending());
  PostMessageW(own.button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  PostMessageW(own.button, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  PostQuitMessage(4);
  EXPECT_FALSE(ravot::QuitPending()) << "no look asked for, no yield: nothing known";
  ravot::LookForQuitBeforeSending();
  EXPECT_TRUE(ravot::QuitPending());
  EXPECT_EQ(OwnButton::clickedAt, 0);  // the click still waits in the queue
  ravot::YieldToWindows();             // the click first, then the quit is left
  EXPECT_GT(OwnButton::clickedAt, 0);
  EXPECT_TRUE(ravot::QuitPending());
  MSG msg;
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 4u);
  EXPECT_FALSE(ravot::QuitPending());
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

// A caller sets the limits within their bounds; a value outside them changes nothing.
TEST(Limits, CallersSetThemWithinTheirBounds) {
  using namespace ravot::limits;
  const double inf = std::numeric_limits<double>::infinity();
  const std::pair<double, bool> windows[] = {{kShortestClientWindowSeconds, true},
                                             {kLongestClientWindowSeconds, true},
                                             {3, true},
                                             {kShortestClientWindowSeconds - 0.001, false},
                                             {kLongestClientWindowSeconds + 0.001, false},
                                             {0, false},
                                             {-1, false},
                                             {std::nan(""), false},
                                             {inf, false}};
  for (const auto& [seconds, taken] : windows) {
    ASSERT_TRUE(SetClientWindowSeconds(2));
    EXPECT_EQ(SetClientWindowSeconds(seconds), taken) << seconds;
    EXPECT_EQ(ClientWindowSeconds(), taken ? seconds : 2) << seconds;
  }
  const std::pair<unsigned, bool> sends[] = {{kShortestSendMilliseconds, true},
                                             {kLongestSendMilliseconds, true},
                                             {kShortestSendMilliseconds - 1, false},
                                             {kLongestSendMilliseconds + 1, false},
                                             {0, false}};
  for (const auto& [ms, taken] : sends) {
    ASSERT_TRUE(SetSendMilliseconds(700));
    EXPECT_EQ(SetSendMilliseconds(ms), taken) << ms;
    EXPECT_EQ(SendMilliseconds(), taken ? ms : 700u) << ms;
  }
  // What a caller set holds for the waits that follow.
  ASSERT_TRUE(SetClientWindowSeconds(kShortestClientWindowSeconds));
  const double start = ravot::MonotonicSeconds();
  EXPECT_FALSE(ravot::WaitFor([] { return false; }));
  EXPECT_GE(ravot::MonotonicSeconds() - start, kShortestClientWindowSeconds);
  ASSERT_TRUE(SetClientWindowSeconds(kClientWindowSeconds));
  ASSERT_TRUE(SetSendMilliseconds(kSendMilliseconds));
}

}  // namespace
