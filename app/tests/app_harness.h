// Runs ravot-idle.exe beside the stand-in client and drives it from outside as
// a user would: windows found by caption, real clicks and keys.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "standin/test_fixture.h"
#include "standin/user_input.h"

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
inline const std::string kSwitchMessage = kDot + " rav" + kO + "t idle" + kOne + " " + kDot + " by z" + kO + "p " + kDot;
inline std::string Minute(int minutes, const std::string& away) {
  return kPrefix + std::to_string(minutes) + "m " + away + " " + kDot + " </font>";
}
}  // namespace expected

// The options menu's entries, in the order the keyboard walks them.
enum class MenuEntry { Ims, Tools, HideAol, ShowAol, Credits, Minimize, CloseRavot };
inline constexpr int kOn = 0, kOff = 1;
inline constexpr int kAdvertise = 0, kScroller = 1, kAttention = 2, kRoomEnter = 3;

inline const wchar_t kIdleCaption[] = L"ravot idle\u00B9 \u00B7 by zop";

class App : public WithStandin {
 protected:
  void SetUp() override;
  void TearDown() override;

  void Launch();
  void ToIdleWindow();  // clicks the splash; the idle window is up and the load banner posted
  bool Running() const;
  DWORD ExitCode() const;

  HWND Splash() const { return FindWindowW(nullptr, L"intro"); }
  HWND Idle() const { return FindWindowW(nullptr, kIdleCaption); }
  HWND Form(const wchar_t* caption) const { return FindWindowW(nullptr, caption); }
  static HWND Button(HWND form, const wchar_t* caption) { return FindWindowExW(form, nullptr, L"Button", caption); }
  static HWND EditOf(HWND form) { return FindWindowExW(form, nullptr, L"Edit", nullptr); }
  // What a text box of the program holds (GetWindowText does not ask another program's control).
  static std::wstring TextIn(HWND edit);

  void Click(HWND form, const wchar_t* button) { standin::ClickWindowCentre(Button(form, button)); }
  void TypeInto(HWND edit, const std::wstring& text);
  void Choose(MenuEntry entry, int subEntry = -1);
  void Tick() { PostMessageW(Idle(), WM_TIMER, 1, 0); }  // the idle window's minute timer

  std::vector<std::string> Said() { return client.Said("Lobby"); }
  // Waits until the room has heard n lines, then gives them.
  std::vector<std::string> SaidWhen(size_t n, double seconds = 10);
  // When each line said in the room was entered, on the performance counter.
  std::vector<double> EnterTimes();

  PROCESS_INFORMATION process_{};
};
