#include "client/opened_window.h"

#include <algorithm>

#include "client/window_path.h"
#include "core/text_convert.h"

namespace ravot {

namespace {

// Far more windows of one kind than any client shows: noting stops there even
// if a finder gives the same window again and again.
constexpr size_t kMostWindowsNoted = 4096;

}  // namespace

WindowFinder ClientChildren(std::function<bool(HWND)> test) {
  return [test = std::move(test)](const std::function<bool(HWND)>& skip) {
    return FindClientChild([&](HWND child) { return !skip(child) && test(child); });
  };
}

WindowFinder ClientChildrenCaptioned(const std::wstring& caption) {
  return [bytes = ToWindows1252(caption)](const std::function<bool(HWND)>& skip) {
    HWND mdi = FindClientMdiArea();
    if (!mdi) return HWND{};
    for (HWND w = FindWindowExA(mdi, nullptr, "AOL Child", bytes.c_str()); w;
         w = FindWindowExA(mdi, w, "AOL Child", bytes.c_str()))
      if (!skip(w)) return w;
    return HWND{};
  };
}

WindowFinder TopWindows(const char* className, const std::wstring& caption) {
  return [className, bytes = ToWindows1252(caption)](const std::function<bool(HWND)>& skip) {
    for (HWND w = FindNextTopWindow(className, bytes.c_str(), nullptr); w;
         w = FindNextTopWindow(className, bytes.c_str(), w))
      if (!skip(w)) return w;
    return HWND{};
  };
}

WindowFinder TopWindowsOfClass(const char* className) {
  return [className](const std::function<bool(HWND)>& skip) {
    for (HWND w = FindNextTopWindow(className, nullptr, nullptr); w; w = FindNextTopWindow(className, nullptr, w))
      if (!skip(w)) return w;
    return HWND{};
  };
}

WindowFinder ClientMessageBoxes() {
  const WindowFinder boxes = TopWindows("#32770", L"America Online");
  return [boxes](const std::function<bool(HWND)>& skip) {
    return boxes([&](HWND box) { return skip(box) || !IsWindowVisible(box); });
  };
}

WindowFinder PopupMenusOf(HWND window) {
  const DWORD thread = window ? GetWindowThreadProcessId(window, nullptr) : 0;
  return [thread](const std::function<bool(HWND)>& skip) {
    if (!thread) return HWND{};
    for (HWND w = FindWindowExA(nullptr, nullptr, "#32768", nullptr); w; w = FindWindowExA(nullptr, w, "#32768", nullptr))
      if (!skip(w) && IsWindowVisible(w) && GetWindowThreadProcessId(w, nullptr) == thread) return w;
    return HWND{};
  };
}

OpenedWindow::OpenedWindow(WindowFinder find) : find_(std::move(find)) {
  while (before_.size() < kMostWindowsNoted) {
    HWND w = find_([this](HWND candidate) { return WasThere(candidate); });
    if (!w) break;
    before_.push_back(w);
  }
}

HWND OpenedWindow::Find() const {
  return find_([this](HWND candidate) { return WasThere(candidate); });
}

bool OpenedWindow::WasThere(HWND window) const {
  return std::find(before_.begin(), before_.end(), window) != before_.end();
}

}  // namespace ravot
