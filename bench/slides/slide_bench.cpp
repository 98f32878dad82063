// What a slide costs beside its floor, side by side in one run: SlideWindowLeft
// of a shown window 160 by 40 pixels, 53 steps, against the same 53 moves
// (SetWindowPos) made directly, each after a yield, as the slide's steps are.
// The two take turns; each keeps its best of twenty (a slide lasts some tens of
// milliseconds, and a busy moment of the machine easily as long).
//
//   bash scripts/wine-session.sh build/win build/win/wine-run.sh build/win/bin/slide_bench.exe
#include <windows.h>

#include <cstdio>
#include <vector>

#include "core/wait.h"
#include "local/local.h"

namespace {

constexpr int kRuns = 20;
constexpr int kLeft = 880, kTop = 100, kWidth = 160, kHeight = 40;
constexpr int kStepPixels = 20;  // 300 twips at 96 dots per inch

HWND MakeWindow() {
  WNDCLASSW wc{};
  wc.lpfnWndProc = DefWindowProcW;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hbrBackground = GetSysColorBrush(COLOR_HIGHLIGHT);
  wc.lpszClassName = L"RavotSlideBench";
  RegisterClassW(&wc);
  return CreateWindowExW(WS_EX_TOOLWINDOW, wc.lpszClassName, L"slide", WS_POPUP | WS_VISIBLE, kLeft, kTop, kWidth,
                         kHeight, nullptr, nullptr, wc.hInstance, nullptr);
}

void PutBack(HWND window) {
  SetWindowPos(window, nullptr, kLeft, kTop, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  ravot::YieldToWindows();
}

// The left edges the slide passes through: a step of 20 pixels until the
// window is wholly beyond the left edge.
std::vector<int> Steps() {
  std::vector<int> lefts;
  for (int left = kLeft - kStepPixels;; left -= kStepPixels) {
    lefts.push_back(left);
    if (left < -kWidth) return lefts;
  }
}

double Seconds(void (*run)(HWND), HWND window) {
  PutBack(window);
  const double start = ravot::MonotonicSeconds();
  run(window);
  return ravot::MonotonicSeconds() - start;
}

void Floor(HWND window) {
  static const std::vector<int> lefts = Steps();
  for (int left : lefts) {
    ravot::YieldToWindows();
    SetWindowPos(window, nullptr, left, kTop, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

int LeftEdge(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect.left;
}

}  // namespace

int main() {
  HWND window = MakeWindow();
  ravot::WaitSeconds(0.5);  // shown and drawn before anything is timed
  double ours = 0, floor = 0;
  int oursEnd = 0, floorEnd = 0;
  for (int run = 0; run < kRuns; ++run) {
    const double o = Seconds(ravot::SlideWindowLeft, window);
    oursEnd = LeftEdge(window);
    const double f = Seconds(Floor, window);
    floorEnd = LeftEdge(window);
    if (run == 0 || o < ours) ours = o;
    if (run == 0 || f < floor) floor = f;
  }
  DestroyWindow(window);
  const size_t steps = Steps().size();
  std::printf("SlideWindowLeft of a shown window %d x %d pixels, %zu steps, best of %d each, taking turns\n", kWidth,
              kHeight, steps, kRuns);
  std::printf("  ours: SlideWindowLeft                 %8.1f ms  %6.2f ms a step, ends at %d\n", ours * 1000,
              ours * 1000 / steps, oursEnd);
  std::printf("  floor: the same moves, each a yield   %8.1f ms  %6.2f ms a step, ends at %d\n", floor * 1000,
              floor * 1000 / steps, floorEnd);
  std::printf("floor slide: ours / floor x%.2f\n", ours / floor);
  return oursEnd == floorEnd ? 0 : 1;
}
