// Windows of the soak's own that look like the client's, on a thread of their
// own: a message box "#32770" captioned "America Online" with its buttons and
// texts, the "_AOL_Modal" windows that Mail Preferences and Parental Controls
// open, an "AOL Child" top-level window with the controls of a chat room and
// of a mailbox, and now and then a popup menu. They show and hide at random
// (from the seed). Nothing the library does may reach them: they are not the
// client's. What reaches them from another thread (a message sent to them, or
// input posted to them) is recorded.
#pragma once
#include <windows.h>

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace soak {

class Decoy {
 public:
  explicit Decoy(unsigned seed);
  ~Decoy();
  Decoy(const Decoy&) = delete;
  Decoy& operator=(const Decoy&) = delete;

  // What reached the decoy's windows since the last take, a line each; what
  // was posted to them before the take has been handled.
  std::vector<std::string> Take();
  // How often each of them showed.
  std::map<std::string, int> Shown();
  bool IsDecoy(HWND window) const;
  DWORD Thread() const { return threadId_; }

 private:
  void Run(unsigned seed);

  std::thread thread_;
  DWORD threadId_ = 0;
  HANDLE ready_ = nullptr;
  HANDLE settled_ = nullptr;
};

}  // namespace soak
