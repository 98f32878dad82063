// The client's menus and dialogs: the frame's menu bar, the popup menus of the
// toolbar's third, sixth and tenth icons, the member profile windows, the
// preferences and mail preferences windows, room entry that takes its time or
// is refused, and Parental Controls.
//
// The menu bar: "&File", "&Edit", "&Chat", "&Help", with access keys, shortcut
// texts after a tab, separators and a submenu; WM_COMMAND is recorded on
// "frame" like every message from outside. The identifiers are below.
//
// Toolbar popup menus open on a click of their icon and take arrow keys and
// Enter; the entry chosen is kept ("picks"). The sixth icon's third entry opens
// "Preferences", the tenth icon's second-to-last "Get a Member's Profile".
//
// Commands:
//   picks                    the entries chosen so far, a line each: icon number
//                            and identifier (0: the menu was left)
//   profile NAME HEX         NAME has this profile (bytes in hexadecimal); a
//                            name without one gets the message box
//   mailprefs                the six check boxes' states as the icon of "Mail
//                            Preferences" saved them ("010011"), or "" before
//   userprofile HEX          the user's own "Member Profile" window, open
//                            before a call, showing these bytes ("userprofile")
//   userrequest NAME         the user's own "Get a Member's Profile" window
//                            with NAME typed in ("userrequest")
//   userprefs                the user's own "Preferences" ("userprefs")
//   usermailprefs            the user's own "Mail Preferences" ("usermailprefs")
//   userbox TEXT             the client's message box, showing soon ("box")
// Options:
//   profile-window 0|1       the menu entry opens "Get a Member's Profile"
//   profile-answer 0|1       its icon answers (a profile or the message box)
//   profile-delay MS         "Member Profile" shows an empty view first and its
//                            text MS later
//   mailprefs-clicks N       "Mail Preferences" opens at the N-th click on the
//                            third icon of "Preferences" (0: never)
//   mailprefs-boxes N        it has N check boxes (6)
//   mailprefs-checks BITS    their states when it opens ("000000")
//   room-delay MS            a room keyword enters the room MS later
//   room-refuse N            the next room keyword is refused with a message
//                            box that goes at the N-th press of its button
//                            ("never": it stays); for 1 and "OK" it is the
//                            system's own message box, else a dialog of ours
//   room-notice N            the next room is entered with a message box
//                            showing, which goes at the N-th press
//   room-box-button TEXT     the caption of those boxes' button ("OK")
//   parental 0|1             the Parental Controls keyword opens its window
//                            ("parental", then "parental2", ... while a test
//                            lasts; its modal windows likewise "parental-modal",
//                            "parental-modal2", ...)
//   parental-open-ms MS      it opens MS after the keyword
//   parental-clicks N        its modal window opens at the N-th click on the
//                            first icon (0: never)
//   parental-text TEXT       the text of the modal window's "_AOL_Static"
#pragma once

namespace standin {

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
