// The client's windows are the windows of the client's process: another
// program's top-level windows of the client's classes and captions are none of
// them, and a handle that names every window reaches none.
#include <gtest/gtest.h>

#include <vector>

#include "client/client.h"
#include "testing/fixture.h"
#include "testing/own_window.h"

namespace {

class ClientWindows : public WithStandin {};

// What reached the test's own look-alike windows.
std::vector<UINT> g_reached;

LRESULT CALLBACK LookalikeProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  if (m == WM_CLOSE || m == WM_SETTEXT || m == WM_LBUTTONDOWN || m == WM_KEYDOWN) g_reached.push_back(m);
  if (m == WM_CLOSE) return 0;
  return DefWindowProcW(w, m, wp, lp);
}

// A message box of the test's own process, as the client's looks: "#32770"
// captioned "America Online" with an OK button.
struct LookalikeBox {
  LookalikeBox() {
    box = CreateWindowExA(0, "#32770", "America Online", WS_POPUP | WS_VISIBLE, 0, 0, 120, 80, nullptr, nullptr,
                          GetModuleHandleA(nullptr), nullptr);
    CreateWindowExA(0, "Button", "OK", WS_CHILD | WS_VISIBLE, 0, 0, 40, 20, box, nullptr, GetModuleHandleA(nullptr),
                    nullptr);
  }
  ~LookalikeBox() { DestroyWindow(box); }
  HWND box;
};

TEST_F(ClientWindows, AnotherProgramsWindowOfTheClientsClassAndCaptionIsNotTheClients) {
  LookalikeBox lookalike;
  HWND modal = testkit::CreateOwnWindow(L"_AOL_Modal", LookalikeProc, L"Mail Preferences", WS_POPUP | WS_VISIBLE);
  const auto none = [](HWND) { return false; };
  EXPECT_EQ(ravot::LocateClientMessageBox(), nullptr);
  EXPECT_EQ(ravot::FindTopWindow("#32770", L"America Online"), nullptr);
  EXPECT_EQ(ravot::FindTopWindow("_AOL_Modal"), nullptr);
  EXPECT_EQ(ravot::FindTopWindow("_AOL_Modal", L"Mail Preferences"), nullptr);
  EXPECT_EQ(ravot::ClientMessageBoxes()(none), nullptr);
  EXPECT_EQ(ravot::TopWindows("_AOL_Modal", L"Mail Preferences")(none), nullptr);
  EXPECT_EQ(ravot::TopWindowsOfClass("_AOL_Modal")(none), nullptr);

  // The client's own box is found, with the look-alike in front of it.
  client.Option("room-refuse", "1");
  ravot::EnterChatRoom(L"Town Square");
  ASSERT_TRUE(ravot::WaitFor([] { return ravot::LocateClientMessageBox() != nullptr; }, 5));
  SetWindowPos(lookalike.box, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  EXPECT_EQ(ravot::LocateClientMessageBox(), client.Window("box"));
  EXPECT_EQ(ravot::ClientMessageBoxes()(none), client.Window("box"));

  // Without a client no window is the client's.
  client.Quit();
  EXPECT_EQ(ravot::FindVisibleTopWindow("#32770", L"America Online"), nullptr);
  DestroyWindow(modal);
}

TEST_F(ClientWindows, AHandleThatNamesEveryWindowReachesNone) {
  g_reached.clear();
  HWND mine = testkit::CreateOwnWindow(L"RavotTestLookalike", LookalikeProc, L"mine", WS_POPUP | WS_VISIBLE);
  for (HWND every : {HWND_BROADCAST, HWND_TOPMOST}) {
    ravot::PostCloseWindow(every);
    ravot::WriteWindowText(every, L"everywhere");
    ravot::ClickWindow(every);
    ravot::PressSpaceKey(every);
    EXPECT_FALSE(ravot::PostClickWindow(every));
    EXPECT_FALSE(ravot::PostKeyPress(every, VK_SPACE));
    EXPECT_FALSE(ravot::SendToClient(every, WM_NULL));
  }
  ravot::YieldToWindows();  // what was posted to the test's window arrives
  EXPECT_TRUE(g_reached.empty()) << g_reached.size() << " messages, the first " << g_reached.front();
  EXPECT_TRUE(client.Record().empty());
  DestroyWindow(mine);
}

}  // namespace
