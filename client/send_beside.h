// Work made by a thread beside the caller's, for messages whose send the
// window system may hold past its time limit: the caller waits (core/wait.h,
// WaitForSignalled) while the work's sends last, and goes on when one of them
// has lasted the limit, answered or not. The work owns what it uses, for it
// may outlast the caller's wait. Used through SendToClientBeside
// (client/send.h).
#pragma once
#include <windows.h>

#include <functional>
#include <optional>

namespace ravot::beside {

// The sends of one work, made one after another to one window, each wide and
// limited to the limit given to Run. Once the caller has gone on, a send is
// not made: no answer.
class Sends {
 public:
  virtual std::optional<LRESULT> Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) = 0;

 protected:
  ~Sends() = default;
};

using Work = std::function<void(Sends& sends)>;

// Runs `work` on a thread beside the caller's, its sends going to `window`,
// and waits for it: true once it is done; false when one of its sends lasted
// `milliseconds` (or a yield of the wait found a WM_QUIT), the work then
// making no further send, and when no thread could be started for it.
bool Run(HWND window, Work work, unsigned milliseconds);

// How many threads are at a work or waiting for the next one now (for tests).
int SendingThreads();

}  // namespace ravot::beside
