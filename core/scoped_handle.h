// A handle that is closed when it goes out of scope, on every way out of a call.
// Files and directory listings use INVALID_HANDLE_VALUE for "none", processes 0;
// both count as none. Every wrapper that holds a handle is counted, so a test
// can see that a call closed all it opened.
#pragma once
#include <windows.h>

namespace ravot {

namespace scoped_handle_detail {
inline int open = 0;
}

// How many handles the wrappers hold open now.
inline int OpenScopedHandles() { return scoped_handle_detail::open; }

template <BOOL(WINAPI* Close)(HANDLE)>
class ScopedHandle {
 public:
  explicit ScopedHandle(HANDLE handle = INVALID_HANDLE_VALUE) : handle_(handle) {
    if (*this) ++scoped_handle_detail::open;
  }
  ~ScopedHandle() { reset(); }
  ScopedHandle(const ScopedHandle&) = delete;
  ScopedHandle& operator=(const ScopedHandle&) = delete;

  HANDLE get() const { return handle_; }
  explicit operator bool() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
  void reset(HANDLE handle = INVALID_HANDLE_VALUE) {
    if (*this) {
      Close(handle_);
      --scoped_handle_detail::open;
    }
    handle_ = handle;
    if (*this) ++scoped_handle_detail::open;
  }
  HANDLE release() {
    if (*this) --scoped_handle_detail::open;
    HANDLE handle = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    return handle;
  }

 private:
  HANDLE handle_;
};

using ScopedFile = ScopedHandle<CloseHandle>;     // files
using ScopedProcess = ScopedHandle<CloseHandle>;  // processes opened for reading
using ScopedFind = ScopedHandle<FindClose>;       // directory listings

}  // namespace ravot
