#include "menus/tests/menus_testing.h"

#include <cstdlib>

#include "core/clock.h"
#include "standin/protocol.h"
#include "testing/user_input.h"
#include "testing/own_window.h"

namespace menus_testing {

std::vector<Pick> Picks(testkit::Driver& client) {
  std::vector<Pick> picks;
  for (const auto& line : standin::SplitWords(client.Command({"picks"}), '\n')) {
    const auto f = standin::SplitWords(line);
    // A line "3 0" becomes icon 3, id 0; one with fewer than two words is passed over.
    if (f.size() < 2) continue;
    picks.push_back({std::atoi(f[0].c_str()), static_cast<unsigned>(std::strtoul(f[1].c_str(), nullptr, 10))});
  }
  return picks;
}

std::vector<Pick> AwaitPicks(testkit::Driver& client, size_t count) {
  std::vector<Pick> picks;
  // Each look replaces the list, so on a timeout the caller gets the picks of the last one.
  testkit::Eventually([&] { return (picks = Picks(client)).size() >= count; }, 5);
  return picks;
}

HWND VisiblePopupMenu() {
  for (HWND w = FindWindowExA(nullptr, nullptr, "#32768", nullptr); w; w = FindWindowExA(nullptr, w, "#32768", nullptr))
    if (IsWindowVisible(w)) return w;
  return nullptr;
}

namespace {
POINT g_start{};
std::vector<POINT> g_moves;

BOOL WINAPI RecordedGet(POINT* place) {
  *place = g_start;
  return TRUE;
}

BOOL WINAPI RecordedSet(int x, int y) {
  // Noted before the move, so a move the system refuses is recorded too.
  g_moves.push_back({x, y});
  return SetCursorPos(x, y);
}
}  // namespace

CursorMovesRecorded::CursorMovesRecorded(POINT start) {
  g_start = start;
  g_moves.clear();
  ravot::menus_detail::UseCursorCalls({RecordedGet, RecordedSet});
}

CursorMovesRecorded::~CursorMovesRecorded() {
  ravot::menus_detail::UseCursorCalls(ravot::menus_detail::SystemCursorCalls());
}

std::vector<POINT> CursorMovesRecorded::Moves() const { return g_moves; }

OwnPopupMenu::OwnPopupMenu() : done_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
  thread_ = std::thread([this] {
    HWND owner = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, MF_STRING, 1, L"Own &One");
    AppendMenuW(menu, MF_STRING, 2, L"Own &Two");
    AppendMenuW(menu, MF_STRING, 3, L"Own T&hree");
    // With TPM_RETURNCMD the call returns the chosen identifier, or 0 when the menu is left,
    // instead of posting a WM_COMMAND.
    chosen_ = static_cast<unsigned>(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY, 100, 100, 0, owner, nullptr));
    DestroyMenu(menu);
    DestroyWindow(owner);
    SetEvent(done_);
  });
  testkit::Eventually([] { return VisiblePopupMenu() != nullptr; }, 5);
}

OwnPopupMenu::~OwnPopupMenu() {
  // Joins the thread, which still uses the event and the members until it ends.
  Chosen();
  CloseHandle(done_);
}

unsigned OwnPopupMenu::Chosen() {
  if (!thread_.joinable()) return chosen_;
  if (WaitForSingleObject(done_, 5000) != WAIT_OBJECT_0) {
    HWND menu = VisiblePopupMenu();
    PostMessageW(menu, WM_KEYDOWN, VK_ESCAPE, 0);
    PostMessageW(menu, WM_KEYUP, VK_ESCAPE, 0);
  }
  thread_.join();
  return chosen_;
}

namespace {
LRESULT CALLBACK TickingProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  if (m == WM_TIMER) {
    SetWindowLongPtrW(w, GWLP_USERDATA, GetWindowLongPtrW(w, GWLP_USERDATA) + 1);
    return 0;
  }
  return DefWindowProcW(w, m, wp, lp);
}
}  // namespace

TickingWindow::TickingWindow() {
  window_ = testkit::CreateOwnWindow(L"MenusTestsTicking", TickingProc);
  SetTimer(window_, 1, 10, nullptr);
}

TickingWindow::~TickingWindow() { DestroyWindow(window_); }

int TickingWindow::Ticks() const { return static_cast<int>(GetWindowLongPtrW(window_, GWLP_USERDATA)); }

void TickingWindow::Restart() {
  MSG msg;
  // Takes out a tick already due without dispatching it, so that it is not counted after the
  // reset.
  while (PeekMessageW(&msg, window_, WM_TIMER, WM_TIMER, PM_REMOVE)) {
  }
  SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
}

}  // namespace menus_testing
