#include "standin/modules.h"

namespace standin {

void InstallModules() {
  InstallControlCommands();
  InstallMisbehaviour();
  InstallSlowBuilding();
  InstallRooms();
  InstallInstantMessages();
  InstallMembers();
  InstallMail();
  InstallMailWriting();
  InstallConversations();
  InstallMenus();
  InstallChaos();
}

}  // namespace standin
