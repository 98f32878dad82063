// With the line yield set, as the program sets it, the long line effects let
// the program's windows run: a message waiting for one of them is handled by
// the time the effect returns.
#include <gtest/gtest.h>

#include <windows.h>

#include "core/wait.h"
#include "text/text.h"
#include "testing/own_window.h"

namespace {

int g_handled = 0;

LRESULT CALLBACK Counting(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  if (m == WM_APP) ++g_handled;
  return DefWindowProcW(w, m, wp, lp);
}

TEST(LineEffects, IndentAndFlipLetTheProgramsWindowsRun) {
  HWND own = testkit::CreateOwnWindow(L"LineYieldTest", Counting);
  ravot::SetLineYield(ravot::YieldToWindows);
  for (auto effect : {ravot::IndentEachLine, ravot::FlipTextUpsideDown}) {
    g_handled = 0;
    PostMessageW(own, WM_APP, 0, 0);
    std::wstring text = L"a\r\nb";
    effect(text);
    EXPECT_EQ(g_handled, 1);
  }
  DestroyWindow(own);
}

}  // namespace
