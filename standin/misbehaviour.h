// A client that misbehaves on request, window by window, to test how the
// library copes: "misbehave TAG KIND [ARG]" on the control channel.
//   huge-length                 text and item lengths are answered as 0x7FFFFFF0
//   short-length N              the next length question is answered N, later
//                               ones truly
//   huge-count                  LB_GETCOUNT is answered 0x7FFFFFFF
//   die-after MESSAGE           the window answers MESSAGE, then is destroyed
//   hang-after MESSAGE MS [W]   the window answers MESSAGE (with wParam W, when
//                               given), then the client stays busy for MS
//   busy-once-made MS           the client stays busy for MS as soon as it has
//                               made the window (its next step waits)
//   die-unanswered MESSAGE MS   the window handles MESSAGE, is destroyed, and
//                               the client stays busy for MS before it answers:
//                               a press that closed its window and whose
//                               sender had no answer
//   end-after MESSAGE           the window answers MESSAGE, then the client
//                               ends (its process exits)
//   select-after MESSAGE INDEX [MS [W]]
//                               the window (a list) answers MESSAGE (with
//                               wParam W, when given), the client stays busy
//                               for MS, and the person selects the list's
//                               item INDEX meanwhile: once the client is back
//                               the selection is there, before anything more
//                               is asked of it
//   type-after MESSAGE HEX [W]  the window handles MESSAGE (with wParam W, when
//                               given), then the person types the text HEX
//                               (hexadecimal bytes) into it at its caret,
//                               before the answer: a key that lands between
//                               this message and the sender's next one
//   ignore MESSAGE [W]          the window does not act on MESSAGE (with
//                               wParam W, when given) and answers 0: an Enter
//                               that does not send the box's line, say
//   none                        the window's misbehaviour is withdrawn
// Messages are numbers (0x000E and the like). A misbehaviour may name a window
// that does not exist yet, or a pattern: a TAG ending in "*" names every
// window whose tag begins with what comes before it. "reset" ends every misbehaviour. "misbehaved" tells
// how often each kind has happened since it was last asked ("KIND N", a line
// each).
//
// Each misbehaviour happens inside the message it names, after its sender has
// had the answer (ReplyMessage; but for die-unanswered): the sender's next question meets a busy client,
// or no window, every time. Under Wine a send that the receiver has begun to
// handle waits for its end whatever its time limit, and a send whose handling
// destroys the window gets no answer at all, so the answer must go first.
#pragma once
#include <windows.h>

#include <optional>
#include <string>

namespace standin {

// Called for every message that reaches a tracked window from outside the
// stand-in's own doings: the answer to give instead of the window's own, or
// nothing to let the window answer.
// Called once a tracked window has been made (inside the client's step that
// made it).
void MisbehaveOnceMade(const std::string& tag);

std::optional<LRESULT> Misbehave(HWND window, const std::string& tag, UINT message, WPARAM wParam, LPARAM lParam,
                                 WNDPROC original);

}  // namespace standin
