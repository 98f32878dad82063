// The stand-in's modules, one for each kind of client window it offers. Each
// adds its window classes, commands, options, keywords, toolbar actions and
// reset steps when installed, before the frame is built.
#pragma once

namespace standin {

void InstallModules();

// One per module, each in the module's own file.
void InstallControlCommands();
void InstallMisbehaviour();
void InstallSlowBuilding();  // windows whose children come one at a time
void InstallRooms();
void InstallInstantMessages();
void InstallMembers();
void InstallMail();           // the mailbox and the Incoming/Saved Mail window
void InstallMailWriting();    // Write Mail, read windows, forwarding, the Error window
void InstallConversations();  // instant message conversation windows
void InstallMenus();          // the menu bar and the toolbar's icon menus
void InstallTopWindows();     // modal windows and dialogs of ours
void InstallRoomEntry();      // room keywords: entering, waiting, refusals
void InstallProfiles();       // Get a Member's Profile and Member Profile
void InstallPreferences();    // Preferences and Mail Preferences
void InstallParentalControls();
void InstallChaos();  // random misbehaviour for a soak, from a seed

}  // namespace standin
