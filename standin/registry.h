// Every window of the stand-in is created through here: it gets a tag (a
// readable name such as "room:Lobby/input") and a recording subclass, so that
// every message that reaches it from outside lands in the record.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "standin/protocol.h"

namespace standin {

// Creates an 8-bit window (the client is an 8-bit program) and tracks it.
HWND CreateTracked(const std::string& tag, const char* className, const char* caption, DWORD style, int x, int y, int w,
                   int h, HWND parent, DWORD exStyle = 0, LPVOID param = nullptr);
// Tracks a window made some other way (MDI children, message boxes).
void Track(HWND window, const std::string& tag);

HWND WindowByTag(const std::string& tag);
std::string TagOf(HWND window);
std::vector<std::pair<std::string, HWND>> TrackedWindows();

std::vector<Received> RecordSince(uint32_t seq);
void ClearRecord();

// Tells the record which posted messages came from the queue (input from
// outside) rather than from the stand-in's own controls; installed once on the
// stand-in's thread before its windows are made.
void WatchRetrievedMessages();

// The stand-in's own doings (its handlers, its control commands) send messages
// to its windows too; those are not input from outside and are not recorded.
// Every handler runs inside an InternalScope; a modal loop that waits for input
// from outside (a message box) runs inside an OutsideScope.
class InternalScope {
 public:
  InternalScope();
  ~InternalScope();
  InternalScope(const InternalScope&) = delete;
  InternalScope& operator=(const InternalScope&) = delete;
};

class OutsideScope {
 public:
  OutsideScope();
  ~OutsideScope();
  OutsideScope(const OutsideScope&) = delete;
  OutsideScope& operator=(const OutsideScope&) = delete;

 private:
  int saved_;
};

}  // namespace standin
