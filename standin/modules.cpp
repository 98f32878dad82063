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
  // The menus' reset step comes first of these, then the top windows close,
  // then the dialogs forget their state; the classes of members and mail
  // writing stay those registered above.
  InstallMenus();
  InstallTopWindows();
  InstallRoomEntry();
  InstallProfiles();
  InstallPreferences();
  InstallParentalControls();
  InstallChaos();
}

}  // namespace standin
