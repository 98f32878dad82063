// The soak: ravot.dll loaded by its full path like any caller's, and a set
// number of calls chosen from every export with arguments drawn from a seed,
// against a client that misbehaves at random; every call is checked (see
// soak.cpp) and the report says what was found.
#pragma once
#include <string>
#include <vector>

#include "testing/soak/report.h"

namespace soak {

struct Settings {
  unsigned seed = 1;
  unsigned calls = 1000;
  unsigned firstCall = 0;     // the number of the first call: a soak can start where another found something
  int clientWindowMs = 1000;  // the limits the soak sets
  int sendMs = 200;
  std::wstring journal;           // a file that always holds the call being made, for a soak that ends in one
  std::vector<std::string> only;  // when given, only these exports are called
};

Report RunSoak(const Settings& settings);

}  // namespace soak
