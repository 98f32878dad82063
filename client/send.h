// The one way a message reaches a window of the client. Sent messages carry a
// time limit (limits::SendMilliseconds()) so a hung client never freezes the
// program; a send that fails or times out is "no answer". While the program is
// closing (a WM_QUIT found by a wait still in its queue, core/wait.h) nothing
// goes: a send is "no answer", a post fails. A handle that names no window goes
// nowhere, not even the two that the window system takes for every top-level
// window (HWND_BROADCAST and HWND_TOPMOST). Before a send the program's
// windows get their messages when the last yield is a while ago (core/wait.h,
// YieldWhenDue), so a run of sends to a client that answers each one late
// keeps them waiting no longer than one send.
#pragma once
#include <windows.h>
#include <optional>

#include "client/send_beside.h"

namespace ravot {

// Sends an 8-bit (A) message and returns the answer, or nothing when the window
// is 0, gone, hung or too slow, or names no window. Handle 0 sends nothing.
std::optional<LRESULT> SendToClient(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

// The same with the wide (W) message, for the list-box reads whose 8-bit form is
// not marshalled correctly across processes.
std::optional<LRESULT> SendToClientWide(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

// Sends made by a thread beside the caller's (client/send_beside.h), for the
// one message whose send the window system may hold past the limit:
// LB_GETTEXT, which Wine sizes, across processes, with an LB_GETTEXTLEN of its
// own that has no time limit (measured: a client busy for 1.5 s after
// answering our LB_GETTEXTLEN held a 200 ms send 1.5 s). The work's sends go
// to `window`, each wide and limited; the caller waits while each lasts and
// goes on at the limit (false). Its messages one after another from that
// thread cost what they cost from ours (measured: a list item read there,
// both of its messages, within a few per cent of one read on our thread; the
// length asked on ours and the text there cost a third more).
bool SendToClientBeside(HWND window, beside::Work work);

// Posts and returns at once; never pass parameters that point into our memory.
bool PostToClient(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

}  // namespace ravot
