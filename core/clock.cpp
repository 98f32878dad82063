/*
 * Divides the performance counter by its frequency, read once because it stays fixed while the
 * system runs.
 */
#include "core/clock.h"

#include <windows.h>

namespace ravot {

double MonotonicSeconds() {
  static const double ticksPerSecond = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return static_cast<double>(f.QuadPart);
  }();
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) / ticksPerSecond;
}

}  // namespace ravot
