// The one clock: seconds on the system's performance counter, which never jumps
// back (midnight and clock changes mean nothing to it). The counter is shared by
// all processes, so times taken in two processes can be compared.
#pragma once

namespace ravot {

double MonotonicSeconds();

}  // namespace ravot
