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
#pragma once
#include <windows.h>

#include <string>

namespace standin {

// Opens "Preferences" tagged `tag` ("prefs" from the menu).
HWND OpenPreferences(const std::string& tag);

}  // namespace standin
