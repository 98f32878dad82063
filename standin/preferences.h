// "Preferences" (four icons and the names of four pages; its third icon opens
// "Mail Preferences") and "Mail Preferences", a modal window of check boxes
// ("_AOL_Checkbox") whose icon saves their states and closes it. The sixth
// toolbar icon's menu opens "Preferences".
// Commands:
//   mailprefs                the six check boxes' states as the icon of "Mail
//                            Preferences" saved them ("010011"), or "" before
//   userprefs                the user's own "Preferences" ("userprefs")
//   usermailprefs            the user's own "Mail Preferences" ("usermailprefs")
// Options:
//   mailprefs-clicks N       "Mail Preferences" opens at the N-th click on the
//                            third icon of "Preferences" (0: never)
//   mailprefs-boxes N        it has N check boxes (6)
//   mailprefs-checks BITS    their states when it opens ("000000")
//   prefs-window 0|1         whether the menu entry opens "Preferences" (1)
#pragma once
#include <windows.h>

#include <string>

namespace standin {

// Opens "Preferences" tagged `tag` (the user's own, say).
HWND OpenPreferences(const std::string& tag);
// The menu entry "Preferences" was chosen: opens "prefs", unless asked not to.
void ChoosePreferences();

}  // namespace standin
