// The stand-in's Write Mail window, read windows, forwarding and the Error window (still to come).
#include "standin/modules.h"

namespace standin {

void InstallMailWriting() {}

}  // namespace standin
