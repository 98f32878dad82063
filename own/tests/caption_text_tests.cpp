// The one caption reader, on windows of the test's own: what both sides rely
// on (the client's captions read as Windows-1252 bytes within the cap, the
// caller's texts read whole and wide).
#include <gtest/gtest.h>

#include <string>

#include "own/caption_text.h"
#include "testing/own_window.h"

namespace {

// A window that announces a longer text than it gives.
constexpr int kAnnounced = 100;
LRESULT CALLBACK Overannouncing(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_GETTEXTLENGTH) return kAnnounced;
  if (message == WM_GETTEXT && wParam > 3) {
    lstrcpyW(reinterpret_cast<wchar_t*>(lParam), L"abc");
    return 3;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

TEST(CaptionText, ReadsBytesOrWideWithinTheCap) {
  HWND window = testkit::CreateOwnWindow(L"CaptionTextTest", DefWindowProcW, L"Caf\u00E9 \u00B7 Room");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(ravot::CaptionText<char>(window), "Caf\xE9 \xB7 Room");  // Windows-1252 bytes
  EXPECT_EQ(ravot::CaptionText<wchar_t>(window), L"Caf\u00E9 \u00B7 Room");
  EXPECT_EQ(ravot::CaptionText<char>(window, 4), "Caf\xE9");
  EXPECT_EQ(ravot::CaptionText<wchar_t>(window, 4), L"Caf\u00E9");
  EXPECT_EQ(ravot::CaptionText<char>(nullptr), "");
  EXPECT_EQ(ravot::CaptionText<wchar_t>(nullptr), L"");
  DestroyWindow(window);
  EXPECT_EQ(ravot::CaptionText<wchar_t>(window), L"");  // gone
}

TEST(CaptionText, AWindowThatAnnouncedMoreGivesWhatItGave) {
  HWND window = testkit::CreateOwnWindow(L"CaptionTextOverannouncing", Overannouncing);
  ASSERT_NE(window, nullptr);
  for (std::size_t most : {std::size_t{kAnnounced}, std::size_t{10}}) {
    EXPECT_EQ(ravot::CaptionText<wchar_t>(window, most), L"abc") << most;
    EXPECT_EQ(ravot::CaptionText<char>(window, most), "abc") << most;
  }
  DestroyWindow(window);
}

}  // namespace
