// The stand-in's instant message conversation windows (still to come).
#include "standin/modules.h"

namespace standin {

void InstallConversations() {}

}  // namespace standin
