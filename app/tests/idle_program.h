// ravot-idle.exe as a user sees it from outside: started beside the client, its
// windows found by caption, driven by real clicks and keys. Used by the tests
// and by the scripted walk-through.
#pragma once
#include <windows.h>

#include <string>

#include "client/client.h"

// The options menu's entries, in the order the keyboard walks them.
enum class MenuEntry { Ims, Tools, HideAol, ShowAol, Credits, Minimize, CloseRavot };
inline constexpr int kOn = 0, kOff = 1;
inline constexpr int kAdvertise = 0, kScroller = 1, kAttention = 2, kRoomEnter = 3;

inline const wchar_t kIdleCaption[] = L"ravot idle\u00B9 \u00B7 by zop";

class IdleProgram {
 public:
  IdleProgram() = default;
  ~IdleProgram();
  IdleProgram(const IdleProgram&) = delete;
  IdleProgram& operator=(const IdleProgram&) = delete;

  // Starts ravot-idle.exe and waits for its splash; false when it does not come.
  bool Launch();
  // Starts ravot-idle.exe and waits for nothing.
  bool Start();
  // Ends the program (if it still runs) and waits until it has ended.
  void End();
  // Clicks the splash and waits for the idle window.
  bool ClickSplash();
  bool Running() const;
  DWORD ExitCode() const;
  bool WaitForExit(DWORD ms) const;
  HANDLE Process() const { return process_.hProcess; }
  DWORD ProcessId() const { return process_.dwProcessId; }

  static HWND Splash() { return FindWindowW(nullptr, L"intro"); }
  static HWND Idle() { return FindWindowW(nullptr, kIdleCaption); }
  static HWND Form(const wchar_t* caption) { return FindWindowW(nullptr, caption); }
  static HWND Button(HWND form, const wchar_t* caption) { return FindWindowExW(form, nullptr, L"Button", caption); }
  static HWND EditOf(HWND form) { return FindWindowExW(form, nullptr, L"Edit", nullptr); }
  // What a text box of the program holds, read as the library reads the
  // client's (GetWindowText does not ask another program's control).
  static std::wstring TextIn(HWND edit) { return ravot::ReadWindowText(edit); }

  // A top-level window of a process, by class and caption (null for any).
  static HWND TopWindowOf(DWORD processId, const wchar_t* className, const wchar_t* caption = nullptr);
  HWND OwnTopWindow(const wchar_t* className, const wchar_t* caption = nullptr) const {
    return TopWindowOf(ProcessId(), className, caption);
  }

  // The control that has the keyboard in the thread of a window.
  static HWND FocusOf(HWND window);

  static void Click(HWND form, const wchar_t* button);
  static bool TypeInto(HWND edit, const std::wstring& text);
  // Pops up the options menu from "&opt" with its key, Alt+O, and picks an entry
  // (and one of its submenu's).
  static bool Choose(MenuEntry entry, int subEntry = -1);
  // The idle window's minute timer; returns once its handler has run (and so
  // has posted whatever banner it posts).
  static void Tick() { SendMessageW(Idle(), WM_TIMER, 1, 0); }

 private:
  PROCESS_INFORMATION process_{};
};
