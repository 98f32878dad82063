// What the parts of the members module share (see standin/members.h): the
// behaviour set by options, and the state of the lists and member windows
// that "reset" brings back to the start.
#pragma once
#include <windows.h>

#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace standin::members {

struct Behaviour {
  int windowDelayMs = 0;
  bool windowOpens = true;
  int clicksToCheck = 1;
  int inputDelayMs = 0;
};

// A posted click or close that the client is behind with: acted on at `due`.
struct LateInput {
  HWND window;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  double due;
};

struct MemberWindow {
  std::string tag, name;
  HWND window = nullptr;
  bool open = true, checked = false;
  int clicks = 0;
};

struct Churn {
  int changes = 0;
  uint32_t seed = 12345;
};

struct MembersState {
  Behaviour behaviour;
  std::vector<MemberWindow> windows;
  std::map<HWND, Churn> churns;             // by list
  std::map<HWND, std::string> pendingOpen;  // by list: the name whose window opens later
  int welcomes = 0;
  int generated = 0;
  std::set<std::string> marked;     // the members whose box was left checked
  std::deque<LateInput> lateInput;  // in the order it came
  bool actingLate = false;          // acting on late input now
};

MembersState& Members();

}  // namespace standin::members
