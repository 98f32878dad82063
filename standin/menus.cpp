// The stand-in's menus windows (still to come).
#include "standin/modules.h"

namespace standin {

void InstallMenus() {}

}  // namespace standin
