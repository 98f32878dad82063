// Sends made by a thread beside the caller's, for a message whose send the
// window system may hold past its time limit: the caller yields while the send
// lasts and goes on when the limit has passed, answered or not. What the send
// writes into lands in `buffer`, which the send shares, for it may outlast the
// caller's wait. Used through SendToClientBeside (client/send.h).
#pragma once
#include <windows.h>

#include <memory>
#include <optional>

namespace ravot::beside {

// A wide send of `message` with `buffer` as its lParam, limited to
// `milliseconds` both for the send and for the caller's wait. No answer when
// the limit passed first, when the window did not answer, or when no thread
// could be started for it.
std::optional<LRESULT> SendWide(HWND window, UINT message, WPARAM wParam, std::shared_ptr<wchar_t[]> buffer,
                                unsigned milliseconds);

// How many threads are making sends or waiting for the next one now (for tests).
int SendingThreads();

}  // namespace ravot::beside
