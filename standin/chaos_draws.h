// What the parts of the chaos share (see standin/chaos.h): its state for the
// soak under way, and the draws from the seed and the call's number that every
// part makes, in the one order that makes a soak meet the same misbehaviour
// again.
#pragma once
#include <windows.h>

#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "standin/chaos.h"
#include "standin/commands.h"

namespace standin::chaos {

// The chaos of the soak under way, from its start to the next.
struct Chaos {
  bool on = false;
  unsigned seed = 0;
  int sendMs = 200;
  std::mt19937 random;
  std::map<std::string, int> met;
  std::set<std::string> armed;     // tags with a misbehaviour of this call
  std::set<std::string> changed;   // lists the client changed itself during the call
  std::set<std::string> tagsSeen;  // every tag the client has had, for windows yet to come
  std::map<UINT_PTR, std::function<void()>> events;
  uint32_t reportedSeq = 0;
  int mailsMade = 0;
};

Chaos& TheChaos();

int Below(int n);
bool Chance(double p);
template <class T, size_t N>
const T& Pick(const T (&items)[N]) {
  return items[Below(static_cast<int>(N))];
}
template <class T>
const T& Pick(const std::vector<T>& items) {
  return items[Below(static_cast<int>(items.size()))];
}

// Counts a misbehaviour or event met, for the report.
void Met(const std::string& kind);
// A command of the stand-in's; one it could not do shows in the report.
std::string Run(const Words& words);
std::string Name();
// A mail as the client lists it.
std::string MakeMail();
inline std::string Number(long n) { return std::to_string(n); }

}  // namespace standin::chaos
