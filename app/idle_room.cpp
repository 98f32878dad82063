/*
 * Remembers one chat room by handle and caption; Find looks for the handle among the client's
 * children, so a closed or renamed room yields null.
 */
#include "app/idle_room.h"

#include "client/client.h"

namespace ravot::app {

bool IdleRoom::NoteFrontRoom() {
  window_ = LocateChatRoom();
  caption_ = ReadWindowCaption(window_);
  return window_ != nullptr;
}

void IdleRoom::Forget() {
  window_ = nullptr;
  caption_.clear();
}

HWND IdleRoom::Find() const {
  if (!window_) return nullptr;
  HWND room = FindClientChild([this](HWND child) { return child == window_; });
  return IsChatRoom(room) && ReadWindowCaption(room) == caption_ ? room : nullptr;
}

}  // namespace ravot::app
