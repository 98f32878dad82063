// The stand-in's mail windows (still to come).
#include "standin/modules.h"

namespace standin {

void InstallMail() {}

}  // namespace standin
