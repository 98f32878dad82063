// The stand-in's members windows (still to come).
#include "standin/modules.h"

namespace standin {

void InstallMembers() {}

}  // namespace standin
