/*
 * Slows the making of child windows by pauses drawn from a seed. The option seeds one generator,
 * which both the pauses and the shuffling of child groups use, so the order of calls decides what
 * each of them draws. Only children of windows reported through WindowOpened while the mode is on
 * are delayed.
 */
#include "standin/slow_building.h"

#include <algorithm>
#include <random>
#include <set>

#include "standin/commands.h"
#include "standin/modules.h"

namespace standin {

namespace {

struct SlowBuilding {
  bool on = false;
  std::mt19937 random;
  std::set<HWND> windows;  // windows opened while the mode is on
};

SlowBuilding& Slow() {
  static SlowBuilding s;
  return s;
}

void Stop() { Slow() = SlowBuilding{}; }

}  // namespace

void BeforeChildMade(HWND parent) {
  SlowBuilding& s = Slow();
  if (!s.on || !s.windows.count(parent)) return;
  // Between 12 and 37 milliseconds, both included, as the halves are rounded down.
  Sleep(std::uniform_int_distribution<UINT>(kSlowChildMs / 2, kSlowChildMs * 3 / 2)(s.random));
}

void WindowOpened(HWND window) {
  if (Slow().on && window) Slow().windows.insert(window);
}

bool BuildsSlowly() { return Slow().on; }

void MakeInDrawnOrder(std::vector<std::function<void()>> groups) {
  if (Slow().on) std::shuffle(groups.begin(), groups.end(), Slow().random);
  for (const auto& make : groups) make();
}

void InstallSlowBuilding() {
  AddOption("children-slowly", [](const std::string& v) {
    // Forgets the windows and the generator of an earlier seed, also when the new seed is 0.
    Stop();
    const int seed = NumberArg({v}, 0);
    if (seed == 0) return;
    Slow().on = true;
    Slow().random.seed(static_cast<unsigned>(seed));
  });
  AddResetStep(Stop);
}

}  // namespace standin
