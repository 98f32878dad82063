// The soak's own windows, standing for the calling program's: the soak window
// with its timer, list and combo boxes and a text box for the operations that
// fill or read them, a window for a walk's progress and one to slide. Each
// top-level one ignores WM_CLOSE (a call may post it one), and after each call
// Tidy puts everything back in its place.
#pragma once
#include <windows.h>

#include <vector>

namespace soak {

// How often the soak window's timer ticks.
inline constexpr UINT kTickMs = 20;

class CallerWindows {
 public:
  CallerWindows();
  ~CallerWindows();
  CallerWindows(const CallerWindows&) = delete;
  CallerWindows& operator=(const CallerWindows&) = delete;

  HWND Main() const { return main_; }
  const std::vector<HWND>& TopWindows() const { return tops_; }  // main, progress, slider
  const std::vector<HWND>& ListBoxes() const { return lists_; }
  const std::vector<HWND>& ComboBoxes() const { return combos_; }
  HWND TextBox() const { return text_; }
  HWND Progress() const { return progress_; }
  // Handles of windows of ours that are gone.
  const std::vector<HWND>& Gone() const { return gone_; }
  bool IsOurs(HWND window) const;

  // Back in place, captions as they were, boxes kept small.
  void Tidy();
  // Delivers what waits for the soak's windows, between calls.
  static void Pump();

 private:
  HWND main_ = nullptr, text_ = nullptr, progress_ = nullptr, slider_ = nullptr;
  std::vector<HWND> tops_, lists_, combos_, gone_;
};

}  // namespace soak
