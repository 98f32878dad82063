// The client's menus: the frame's menu bar and the popup menus of the
// toolbar's third, sixth and tenth icons.
//
// The menu bar: "&File", "&Edit", "&Chat", "&Help", with access keys, shortcut
// texts after a tab, separators and a submenu; WM_COMMAND is recorded on
// "frame" like every message from outside. The identifiers are below.
//
// Toolbar popup menus open on a click of their icon and take arrow keys and
// Enter; the entry chosen is kept ("picks"). The third icon's menu holds away
// messages, the sixth's settings, the tenth's ways to find a member; of their
// entries, only two open a window: the sixth icon's third entry opens
// "Preferences" (standin/preferences.h), the tenth icon's second-to-last "Get
// a Member's Profile" (standin/profiles.h).
//
// Commands:
//   picks                    the entries chosen so far, a line each: icon number
//                            and identifier (0: the menu was left)
//   holdmenukey VK MS        the next time a toolbar menu takes the key VK from
//                            the input (the person's key, not one posted to
//                            it), the client is busy for MS before the menu
//                            acts on it, and sets the event kMenuKeyHeldEvent
//                            as it begins
#pragma once

namespace standin {

inline constexpr wchar_t kMenuKeyHeldEvent[] = L"RavotStandinMenuKeyHeld";

// Identifiers of the menu bar's items.
enum MenuBarItem : unsigned {
  kFileNew = 101,
  kFileOpen = 102,
  kFileRecentLobby = 111,  // in the "&Recent" submenu
  kFileRecentMail = 112,
  kFileSignOff = 104,
  kFileCafe = 105,
  kFileLong = 106,  // a text of more than 99 characters
  kEditCut = 201,
  kEditPaste = 202,
  kChatLog = 301,
  kChatPeople = 302,
  kHelpAbout = 401,
};

// Identifiers of the toolbar icons' popup menu entries, in menu order.
enum IconMenuEntry : unsigned {
  kThirdOne = 3001,
  kThirdTwo = 3002,  // a separator follows
  kThirdThree = 3003,
  kThirdFour = 3004,
  kThirdFive = 3005,
  kThirdMoreOne = 3011,  // the last entry, "&More", opens a submenu of these two
  kThirdMoreTwo = 3012,
  kSixthA = 6001,
  kSixthB = 6002,
  kSixthPreferences = 6003,
  kSixthD = 6004,
  kTenthW = 10001,
  kTenthX = 10002,
  kTenthProfile = 10003,
  kTenthZ = 10004,
};

}  // namespace standin
