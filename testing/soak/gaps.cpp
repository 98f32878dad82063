/*
 * Measures the longest pause between ticks: Begin resets it, Tick compares, and End counts the
 * last stretch before stopping.
 */
#include "testing/soak/gaps.h"

namespace soak {

void Gaps::Begin(double now) {
  active_ = true;
  last_ = now;
  largest_ = 0;
}

void Gaps::Tick(double now) {
  if (!active_) return;
  if (now - last_ > largest_) largest_ = now - last_;
  last_ = now;
}

double Gaps::End(double now) {
  Tick(now);
  active_ = false;
  return largest_;
}

Gaps& CallGaps() {
  static Gaps gaps;
  return gaps;
}

}  // namespace soak
