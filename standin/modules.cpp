#include "standin/modules.h"

namespace standin {

void InstallModules() {
  InstallControlCommands();
  InstallMisbehaviour();
  InstallRooms();
  InstallInstantMessages();
  InstallMembers();
  InstallMail();
  InstallMenus();
}

}  // namespace standin
