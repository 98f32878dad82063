/*
 * Builds finders that walk the client's windows and return the first match that their skip
 * predicate lets through, and uses them to tell a newly opened window from those already there.
 * OpenedWindow runs its finder with the same list of noted windows while noting and while looking,
 * so it must be constructed before the click.
 */
#include "client/opened_window.h"

#include <algorithm>
#include <optional>
#include <string>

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
    // Skip runs first, so a window already noted is not put through the caller's test again.
    return FindClientChild([&](HWND child) { return !skip(child) && test(child); });
  };
}

WindowFinder ClientChildrenCaptioned(const std::wstring& caption) {
  return [caption](const std::function<bool(HWND)>& skip) {
    HWND mdi = FindClientMdiArea();
    for (HWND w = FindChild(mdi, "AOL Child", caption); w; w = FindNextChild(mdi, w, "AOL Child", caption))
      if (!skip(w)) return w;
    return HWND{};
  };
}

namespace {

// The client's top-level windows of a class and caption (8-bit; none: any).
WindowFinder TopWindowsCaptioned(const char* className, std::optional<std::string> caption) {
  return [className, caption = std::move(caption)](const std::function<bool(HWND)>& skip) {
    // The pointer stays valid for the whole walk because the closure owns the string.
    const char* bytes = caption ? caption->c_str() : nullptr;
    for (HWND w = FindNextTopWindow(className, bytes, nullptr); w; w = FindNextTopWindow(className, bytes, w))
      if (!skip(w)) return w;
    return HWND{};
  };
}

}  // namespace

WindowFinder TopWindows(const char* className, const std::wstring& caption) {
  return TopWindowsCaptioned(className, ToWindows1252(caption));
}

WindowFinder TopWindowsOfClass(const char* className) { return TopWindowsCaptioned(className, std::nullopt); }

WindowFinder ClientMessageBoxes() {
  const WindowFinder boxes = TopWindows("#32770", L"America Online");
  return [boxes](const std::function<bool(HWND)>& skip) {
    // A hidden box is ruled out like a skipped one, so the walk goes on past it. One that is
    // hidden during noting is not noted, and can still be found once it is shown.
    return boxes([&](HWND box) { return skip(box) || !IsWindowVisible(box); });
  };
}

WindowFinder PopupMenusOf(HWND window) {
  // The thread is looked up once, here, so the finder does not need the window afterwards.
  const DWORD thread = window ? GetWindowThreadProcessId(window, nullptr) : 0;
  return [thread](const std::function<bool(HWND)>& skip) {
    for (HWND w = FindNextThreadWindow("#32768", thread, nullptr); w; w = FindNextThreadWindow("#32768", thread, w))
      if (!skip(w) && IsWindowVisible(w)) return w;
    return HWND{};
  };
}

OpenedWindow::OpenedWindow(WindowFinder find) : find_(std::move(find)) {
  // With windows A and B open, the first pass notes A, the second skips A and notes B, and the
  // third gets 0 and ends.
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
