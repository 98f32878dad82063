// The soak window's timer during a call: the largest pause between two of its
// ticks (the call's start and end count as ticks), which is how long the
// program's windows went without their messages.
#pragma once

namespace soak {

class Gaps {
 public:
  void Begin(double now);
  void Tick(double now);
  // The largest gap since Begin, up to now; the timer counts no more.
  double End(double now);

 private:
  bool active_ = false;
  double last_ = 0, largest_ = 0;
};

// The one the soak window's timer ticks.
Gaps& CallGaps();

}  // namespace soak
