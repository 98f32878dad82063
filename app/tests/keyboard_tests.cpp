// The keyboard where a person expects it: Alt+O opens the options menu at the
// opt button (a click opens it at the pointer), and a tool window opens with
// the keys going into its text box.
#include <gtest/gtest.h>

#include "app/tests/app_harness.h"

namespace {

using testkit::Eventually;

bool Visible(HWND w) { return w && IsWindowVisible(w); }

// The popup menu the program shows now, 0 when none.
HWND ShownMenuOf(DWORD processId) {
  for (HWND w = FindWindowExW(nullptr, nullptr, L"#32768", nullptr); w;
       w = FindWindowExW(nullptr, w, L"#32768", nullptr)) {
    DWORD pid = 0;
    GetWindowThreadProcessId(w, &pid);
    if (pid == processId && IsWindowVisible(w)) return w;
  }
  return nullptr;
}

TEST_F(App, AltOOpensTheMenuAtTheOptButtonAndAClickAtThePointer) {
  ToIdleWindow();
  testkit::ClickWindowCentre(EditOf(Idle()));  // the idle window has the keyboard
  const RECT opt = RectOf(Button(Idle(), L"&opt"));
  struct Case {
    const char* how;
    POINT expected;  // the menu's top left corner
  } const cases[] = {{"Alt+O, the pointer elsewhere", {opt.left, opt.bottom}},
                     {"a click", {opt.left + 10, opt.top + 6}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    if (c.expected.y == opt.bottom) {
      testkit::MoveMouseTo({600, 500});
      testkit::PressKeyWith(VK_MENU, 'O');
    } else {
      testkit::ClickAt(c.expected);
    }
    HWND menu = nullptr;
    ASSERT_TRUE(Eventually([&] { return (menu = ShownMenuOf(ProcessId())) != nullptr; }));
    const RECT r = RectOf(menu);
    EXPECT_EQ(r.left, c.expected.x);
    EXPECT_EQ(r.top, c.expected.y);
    testkit::PressKey(VK_ESCAPE);
    ASSERT_TRUE(Eventually([&] { return !ShownMenuOf(ProcessId()); }));
  }
}

// Each tool window opens with the focus in its text box, so what the person
// types goes there without a click; so it does when one is opened again.
// Alt+F4 closes a tool window as its "close" does, not the program.
TEST_F(App, ToolWindowsOpenWithTheKeysGoingIntoTheirTextBox) {
  ToIdleWindow();
  struct Tool {
    int entry;
    const wchar_t* caption;
    bool closeWithAltF4 = false;
  } const tools[] = {
      {kScroller, L"scrolla"}, {kAttention, L"attention"}, {kRoomEnter, L"room enter"}, {kScroller, L"scrolla", true}};
  for (const Tool& t : tools) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(t.caption)));
    Choose(MenuEntry::Tools, t.entry);
    HWND tool = nullptr;
    ASSERT_TRUE(Eventually([&] { return Visible(tool = Form(t.caption)); }));
    HWND box = EditOf(tool);
    EXPECT_TRUE(Eventually([&] { return FocusOf(tool) == box; }, 3));
    testkit::TypeText(L"typed");
    EXPECT_TRUE(Eventually([&] { return TextIn(box) == L"typed"; }, 3)) << testing::PrintToString(TextIn(box));
    if (t.closeWithAltF4)
      testkit::PressKeyWith(VK_MENU, VK_F4);
    else
      Click(tool, L"close");
    ASSERT_TRUE(Eventually([&] { return Visible(Idle()) && !IsWindowVisible(tool); }));
  }
  EXPECT_TRUE(Running());
}

}  // namespace
