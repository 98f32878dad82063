// Runs ravot-idle.exe beside the stand-in client and drives it from outside as
// a user would: windows found by caption, real clicks and keys.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "app/tests/idle_program.h"
#include "testing/fixture.h"
#include "testing/user_input.h"

// The banners as the client must receive them, byte for byte (Windows-1252):
// written out here on their own, not taken from the program.
namespace expected {
inline const std::string kDot = "\xB7", kO = "\xF8", kOne = "\xB9";
inline const std::string kPrefix = "<font face=tahoma><font color=#0080ff>" + kDot + " <B>r</B>av" + kO +
                                   "t <B>i</B>dle " + kDot + " <B>z</B>" + kO + "p " + kDot + " ";
inline const std::string kLoad = kPrefix + "<B>l</B>" + kO + "ad </font>" + kDot;
inline const std::string kIdleOn = kPrefix + "<B>i</B>dle <B>" + kO + "</B>n " + kDot + "</font>";
inline const std::string kIdleOff = kPrefix + "<B>i</B>dle <B>" + kO + "</B>ff " + kDot + "</font>";
inline const std::string kClose = kPrefix + "<B>c</B>l" + kO + "se </font>" + kDot;
inline const std::string kAdvertise = kPrefix + "< a href=http://zop.example/ravot>zop online</a> " + kDot;
inline const std::string kAttention = "<font face=tahoma><font color=#0080ff>" + kDot + " [ <B>r</B>av" + kO +
                                      "t <B>i</B>dle ] " + kDot + " [ <B>b</B>y <B>z</B>" + kO + "p ] " + kDot +
                                      " [ <B>a</B>ttention</font>] " + kDot;
inline const std::string kSwitchMessage =
    kDot + " rav" + kO + "t idle" + kOne + " " + kDot + " by z" + kO + "p " + kDot;
inline std::string Minute(int minutes, const std::string& away) {
  return kPrefix + std::to_string(minutes) + "m " + away + " " + kDot + " </font>";
}
}  // namespace expected

// Pixels of the screen the tests run on, against the twips of the layouts.
double TwipsPerPixel();
inline int Px(double twips) { return static_cast<int>(twips / TwipsPerPixel() + 0.5); }
inline RECT RectOf(HWND w) {
  RECT r{};
  GetWindowRect(w, &r);
  return r;
}
// Asks a window of the program and its controls to paint what is invalid now,
// and returns once they have (the system sends them WM_PAINT and waits).
inline void DrawnNow(HWND window) { RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN); }

// A hook library in the program under test (position_spy.dll) reports to this
// window every move of the program's windows and every change of their enabled
// state, in the order they happened; the spy reads them back.
class WindowSpy {
 public:
  explicit WindowSpy(DWORD threadId);  // the program's thread to watch
  ~WindowSpy();
  WindowSpy(const WindowSpy&) = delete;
  WindowSpy& operator=(const WindowSpy&) = delete;
  bool Hooked() const { return hook_ != nullptr; }

  struct Event {
    HWND window;
    bool enabled;  // for a change of the enabled state
    int left;      // for a move
  };
  // The left edges a window was moved to, in order.
  std::vector<int> LeftEdges(HWND of);
  // Every change of the enabled state, in order.
  std::vector<Event> EnableChanges();

 private:
  std::vector<Event> Take(UINT what);
  HWND window_ = nullptr;
  HMODULE library_ = nullptr;
  HHOOK hook_ = nullptr;
};

// Each test starts the program afresh beside a reset stand-in with the room "Lobby".
class App : public WithStandin, protected IdleProgram {
 protected:
  void SetUp() override;

  void ToIdleWindow();  // clicks the splash; the idle window is up and the load banner posted
  void TypeInto(HWND edit, const std::wstring& text) { ASSERT_TRUE(IdleProgram::TypeInto(edit, text)); }
  void Choose(MenuEntry entry, int subEntry = -1) { ASSERT_TRUE(IdleProgram::Choose(entry, subEntry)); }

  std::vector<std::string> Said() { return client.Said("Lobby"); }
  // Waits until the room has heard n lines, then gives them.
  std::vector<std::string> SaidWhen(size_t n, double seconds = 10);
  // When each line said in the room was entered, on the performance counter.
  std::vector<double> EnterTimes();
};
