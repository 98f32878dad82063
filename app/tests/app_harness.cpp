#include "app/tests/app_harness.h"

#include <gtest/gtest.h>
#include "testing/own_window.h"

using testkit::Eventually;

double TwipsPerPixel() {
  HDC dc = GetDC(nullptr);
  const double t = 1440.0 / GetDeviceCaps(dc, LOGPIXELSX);
  ReleaseDC(nullptr, dc);
  return t;
}

WindowSpy::WindowSpy(DWORD threadId) {
  window_ = testkit::CreateOwnWindow(L"RavotWindowSpy", DefWindowProcW);
  library_ = LoadLibraryW(testkit::ProgramBeside(L"position_spy.dll").c_str());
  auto watch = reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(GetProcAddress(library_, "WatchWindows")));
  // When the library or its function is not found, hook_ stays null and Hooked() tells the test.
  hook_ = watch ? SetWindowsHookExW(WH_CALLWNDPROCRET, watch, library_, threadId) : nullptr;
}

WindowSpy::~WindowSpy() {
  // The hook goes first, since its procedure lives in the library freed below.
  if (hook_) UnhookWindowsHookEx(hook_);
  DestroyWindow(window_);
  FreeLibrary(library_);
}

std::vector<WindowSpy::Event> WindowSpy::Take(UINT what) {
  std::vector<Event> events;
  MSG msg;
  // The filter takes one kind of message and leaves the other queued; an event taken is not given
  // again.
  while (PeekMessageW(&msg, window_, what, what, PM_REMOVE)) {
    const auto window = reinterpret_cast<HWND>(msg.wParam);
    // The cast to short keeps positions left of the screen negative: 0xFFF6 becomes -10.
    events.push_back({window, msg.lParam != 0, static_cast<short>(LOWORD(msg.lParam))});
  }
  return events;
}

std::vector<int> WindowSpy::LeftEdges(HWND of) {
  std::vector<int> lefts;
  for (const Event& e : Take(WM_APP))
    if (e.window == of) lefts.push_back(e.left);
  return lefts;
}

std::vector<WindowSpy::Event> WindowSpy::EnableChanges() { return Take(WM_APP + 1); }

void App::SetUp() {
  WithStandin::SetUp();
  client.OpenRoom("Lobby");
  ASSERT_TRUE(Launch());
}

void App::ToIdleWindow() {
  ASSERT_TRUE(ClickSplash());
  ASSERT_EQ(SaidWhen(1), std::vector<std::string>{expected::kLoad});
}

std::vector<std::string> App::SaidWhen(size_t n, double seconds) {
  Eventually([&] { return Said().size() >= n; }, seconds);
  // After a timeout this gives whatever was said, so the caller's comparison shows it.
  return Said();
}

std::vector<double> App::EnterTimes() {
  std::vector<double> times;
  for (const auto& r : client.Record("room:Lobby/input", {WM_CHAR}))
    if (r.wParam == 13) times.push_back(r.time);
  return times;
}
