// A client that misbehaves on request, window by window, to test how the
// library copes: "misbehave TAG KIND [ARG]" on the control channel.
//   huge-length                 text and item lengths are answered as 0x7FFFFFF0
//   short-length N              the next length question is answered N, later
//                               ones truly
//   die-after MESSAGE           the window is destroyed right after it answered
//                               MESSAGE
//   hang-after MESSAGE MS [W]   once it has answered MESSAGE (with wParam W, when
//                               given), the client stops answering for MS
// Messages are numbers (0x000E and the like). A misbehaviour may name a window
// that does not exist yet. "reset" ends every misbehaviour.
//
// A client that stops answering is one that is busy elsewhere: under Wine a
// send that the receiver has already begun to handle waits for its end whatever
// its time limit, while one that reaches a busy client times out as it should.
#pragma once
#include <windows.h>

#include <optional>
#include <string>

namespace standin {


// Called for every message that reaches a tracked window from outside the
// stand-in's own doings: the answer to give instead of the window's own, or
// nothing to let the window answer.
std::optional<LRESULT> Misbehave(HWND window, const std::string& tag, UINT message, WPARAM wParam, LPARAM lParam,
                                 WNDPROC original);

}  // namespace standin
