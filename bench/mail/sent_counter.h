// Counts the messages this program sends and posts to the windows of other
// processes (the stand-in client), by putting counting functions in place of
// the system's in this program's own import table. The library is not changed
// and does not know; everything it sends goes through these functions.
#pragma once
#include <windows.h>

#include <cstddef>
#include <vector>

namespace sent_counter {

// A message counted: where it went, what it was, whether it went wide or was posted.
struct Sent {
  HWND window;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  bool wide, posted;
};

bool Install();  // once, before counting; false when a function was not found
void Start();    // from 0
size_t Stop();   // the messages counted since Start
// The messages counted since Start, in the order they were made (from every
// thread of the program: the library's reading thread's sends are made while
// ours waits for them, one after another).
const std::vector<Sent>& Counted();

}  // namespace sent_counter
