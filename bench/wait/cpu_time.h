// CPU time of this process and of the wineserver that serves it. Under Wine
// much of a message loop's work is done by wineserver on its behalf; where its
// Linux process can be read (drive Z: is the root), it is counted too: the
// wineserver of our own prefix, for others may be running. Both are counted in
// clock ticks of 10 ms.
#pragma once

namespace bench {

double ProcessCpuSeconds();
double WineserverCpuSeconds();  // 0 where it cannot be read

inline constexpr double kTickSeconds = 0.01;

}  // namespace bench
