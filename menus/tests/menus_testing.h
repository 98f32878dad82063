// What the menus tests share: the stand-in's record of chosen popup menu
// entries, a popup menu of the test's own, and a window of the test's own that
// counts its timer ticks (to see whether an operation lets the program's windows
// run while it waits).
#pragma once
#include <windows.h>

#include <string>
#include <thread>
#include <vector>

#include "menus/cursor_calls.h"
#include "testing/driver.h"

namespace menus_testing {

struct Pick {
  int icon = 0;
  unsigned id = 0;
};

std::vector<Pick> Picks(testkit::Driver& client);
// Waits until the stand-in has taken `count` picks; what it has then.
std::vector<Pick> AwaitPicks(testkit::Driver& client, size_t count);
// The first visible popup menu ("#32768") on the screen, or 0.
HWND VisiblePopupMenu();

// Records where the library puts the cursor, for its scope: the moves are made
// as well, but under Wine the position read back trails them (each move is an X
// pointer warp whose motion comes back later as input), so the cursor's place
// is read from here, and the library is told the cursor starts at `start`.
class CursorMovesRecorded {
 public:
  explicit CursorMovesRecorded(POINT start);
  ~CursorMovesRecorded();
  std::vector<POINT> Moves() const;
};

// A popup menu shown by a thread of the test (entries 1, 2 and 3), until an
// entry is chosen or the menu is left.
class OwnPopupMenu {
 public:
  OwnPopupMenu();
  ~OwnPopupMenu();
  // The entry chosen (0 when the menu was left); leaves the menu with Escape
  // when nothing was chosen within a few seconds.
  unsigned Chosen();

 private:
  std::thread thread_;
  HANDLE done_;
  unsigned chosen_ = 0;
};

// A hidden window of the test whose timer ticks every 10 ms while the test's
// thread dispatches messages.
class TickingWindow {
 public:
  TickingWindow();
  ~TickingWindow();
  int Ticks() const;
  void Restart();

 private:
  HWND window_;
};

}  // namespace menus_testing
