// The chat room idling keeps to: the one in front when idling began, noted by
// its window and caption, and found again by them while it is open, whatever
// room the person brings forward meanwhile.
#pragma once
#include <windows.h>

#include <string>

namespace ravot::app {

class IdleRoom {
 public:
  // Notes the client's front-most chat room; false (and nothing noted) when
  // none is open.
  bool NoteFrontRoom();
  void Forget();
  // The noted room while it is still one of the client's chat rooms under the
  // same caption (the handle of a closed room may be given to another window);
  // 0 once it is gone, and when none is noted.
  HWND Find() const;
  const std::wstring& Name() const { return caption_; }

 private:
  HWND window_ = nullptr;
  std::wstring caption_;
};

}  // namespace ravot::app
