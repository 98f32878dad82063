// The program as a whole: however it is asked to end, it gives back the
// client's main window that it hid, and only that; and one program runs at a
// time, a second start bringing the first one forward.
#include <gtest/gtest.h>

#include <functional>

#include "app/tests/app_harness.h"

namespace {

using testkit::Eventually;
namespace ex = expected;

bool Visible(HWND w) { return w && IsWindowVisible(w); }

// The ways the program is asked to end, and whether the room hears the close
// banner then.
enum class Ending { CloseRavot, AltF4, CloseMessage, SessionEnd };
struct EndingCase {
  const char* name;
  Ending how;
  bool farewell;
};
const EndingCase kEndings[] = {
    {"close ravot", Ending::CloseRavot, true},
    {"Alt+F4", Ending::AltF4, true},
    {"WM_CLOSE", Ending::CloseMessage, true},
    {"the session ends", Ending::SessionEnd, false},
};

// Hidden by the program, the client comes back however the program ends;
// hidden by another program (here the test), it stays as it was.
TEST_F(App, EndingShowsTheClientAgainOnlyIfTheProgramHidIt) {
  for (const bool programHidIt : {true, false}) {
    for (const EndingCase& ending : kEndings) {
      SCOPED_TRACE(std::string(ending.name) + (programHidIt ? ", hidden by the program" : ", hidden by another"));
      if (!Running()) {
        client.Reset();
        client.OpenRoom("Lobby");
        ASSERT_TRUE(Launch());
      }
      ToIdleWindow();
      if (programHidIt)
        Choose(MenuEntry::HideAol);
      else
        ShowWindow(client.Window("frame"), SW_HIDE);
      ASSERT_TRUE(Eventually([&] { return client.Command({"visible", "frame"}) == "0"; }));

      if (ending.how == Ending::CloseRavot) Choose(MenuEntry::CloseRavot);
      if (ending.how == Ending::AltF4) {
        testkit::ClickWindowCentre(EditOf(Idle()));
        testkit::PressKeyWith(VK_MENU, VK_F4);
      }
      if (ending.how == Ending::CloseMessage) PostMessageW(Idle(), WM_CLOSE, 0, 0);
      if (ending.how == Ending::SessionEnd) PostMessageW(Idle(), WM_ENDSESSION, TRUE, 0);
      ASSERT_TRUE(WaitForExit(10000));
      EXPECT_EQ(ExitCode(), 0u);
      EXPECT_EQ(client.Command({"visible", "frame"}), programHidIt ? "1" : "0");
      EXPECT_EQ(Said().back(), ending.farewell ? ex::kClose : ex::kLoad);
      ShowWindow(client.Window("frame"), SW_SHOW);
      End();
    }
  }
}

// The window of the program that the person sees now: the one a second start
// must bring forward.
HWND Shown(DWORD processId) {
  for (const wchar_t* caption : {L"intro", kIdleCaption, L"scrolla", L"attention", L"room enter"})
    if (HWND w = IdleProgram::TopWindowOf(processId, L"RavotForm", caption); Visible(w)) return w;
  return nullptr;
}

// Whatever the running program shows, a second start brings that window
// forward (restored, if it was minimized) and ends without a word to the room.
// A tool window comes back with the keyboard in its text box, where it was.
TEST_F(App, ASecondStartBringsTheRunningProgramForwardAndEnds) {
  struct Case {
    const char* shows;
    std::function<void()> toIt;
  };
  const Case cases[] = {
      {"the splash", [] {}},
      {"the idle window", [this] { ToIdleWindow(); }},
      {"the idle window, minimized",
       [this] {
         Choose(MenuEntry::Minimize);
         ASSERT_TRUE(Eventually([] { return IsIconic(Idle()) != 0; }));
       }},
      {"a tool window",
       [this] {
         ShowWindow(Idle(), SW_RESTORE);
         ASSERT_TRUE(Eventually([] { return !IsIconic(Idle()); }));
         Choose(MenuEntry::Tools, kScroller);
         ASSERT_TRUE(Eventually([] { return Visible(Form(L"scrolla")); }));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    c.toIt();
    // The person goes to the client (asked again while the program may still
    // be taking the front for the window it has just shown).
    HWND frame = client.Window("frame");
    ASSERT_TRUE(Eventually([&] {
      SetForegroundWindow(frame);
      return GetForegroundWindow() == frame;
    }));
    const size_t heard = Said().size();

    IdleProgram second;
    ASSERT_TRUE(second.Start());
    ASSERT_TRUE(second.WaitForExit(10000));
    EXPECT_EQ(second.ExitCode(), 0u);
    HWND shown = Shown(ProcessId());
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(Eventually([&] { return GetForegroundWindow() == shown && !IsIconic(shown); }));
    EXPECT_EQ(Said().size(), heard);
    EXPECT_TRUE(Running());
    if (shown == Form(L"scrolla")) {
      EXPECT_EQ(FocusOf(shown), EditOf(shown));
    }
  }
}

}  // namespace
