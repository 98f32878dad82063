// The stand-in's modules, one for each kind of client window it offers. Each
// adds its window classes, commands, options, keywords, toolbar actions and
// reset steps when installed, before the frame is built.
#pragma once

namespace standin {

void InstallModules();

// One per module, each in the module's own file.
void InstallControlCommands();
void InstallMisbehaviour();
void InstallRooms();
void InstallInstantMessages();
void InstallMembers();
void InstallMail();
void InstallMenus();

}  // namespace standin
