// What the slide tests expect to record: "y" for a yield, then "m" for the move
// that follows it, once for every step.
#pragma once
#include <string>

namespace ravot::testing {

inline std::string StepEvents(int steps) {
  std::string events;
  for (int i = 0; i < steps; ++i) events += "ym";
  return events;
}

}  // namespace ravot::testing
