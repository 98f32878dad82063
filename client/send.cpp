#include "client/send.h"

#include <utility>

#include "core/limits.h"
#include "core/wait.h"

namespace ravot {

namespace {

// Two values that name no window the window system takes for every top-level
// window of every program (HWND_BROADCAST, and HWND_TOPMOST as Wine and
// Windows read it): a message to them would reach them all.
bool NamesEveryWindow(HWND window) { return window == HWND_BROADCAST || window == HWND_TOPMOST; }

// A handle that a message may go to: one window, not 0 nor every window.
bool NamesOneWindow(HWND window) { return window && !NamesEveryWindow(window); }

template <class SendFunction>
std::optional<LRESULT> SendLimited(SendFunction send, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!NamesOneWindow(window)) return std::nullopt;
  YieldWhenDue();
  if (QuitPending()) return std::nullopt;
  DWORD_PTR answer = 0;
  if (!send(window, message, wParam, lParam, SMTO_NORMAL | SMTO_ABORTIFHUNG, limits::SendMilliseconds(), &answer))
    return std::nullopt;
  return static_cast<LRESULT>(answer);
}

}  // namespace

std::optional<LRESULT> SendToClient(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return SendLimited(SendMessageTimeoutA, window, message, wParam, lParam);
}

std::optional<LRESULT> SendToClientWide(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return SendLimited(SendMessageTimeoutW, window, message, wParam, lParam);
}

bool SendToClientBeside(HWND window, beside::Work work) {
  if (!NamesOneWindow(window)) return false;
  YieldWhenDue();
  if (QuitPending()) return false;
  return beside::Run(window, std::move(work), limits::SendMilliseconds());
}

bool PostToClient(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!NamesOneWindow(window) || QuitPending()) return false;
  return PostMessageA(window, message, wParam, lParam) != 0;
}

}  // namespace ravot
