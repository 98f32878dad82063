// Who is inside the library: the thread that owns it while its outermost call
// lasts, and how deep its calls are nested. Only the owner touches the depth.
#include <atomic>

#include "core/wait.h"
#include "dll/export_support.h"

namespace ravot::dll {

namespace {
std::atomic<DWORD> g_owner{0};
int g_depth = 0;
}  // namespace

Call::Call() noexcept {
  const DWORD self = GetCurrentThreadId();
  DWORD owner = 0;
  if (g_owner.compare_exchange_strong(owner, self) || owner == self) {
    ++g_depth;
    admitted_ = true;
    LookForQuitBeforeSending();
  }
}

Call::~Call() {
  if (admitted_ && --g_depth == 0) g_owner.store(0);
}

}  // namespace ravot::dll
