// Member profiles: "Get a Member's Profile" (an "_AOL_Edit" for the name and
// two icons, the first of which asks) and the "Member Profile" window that
// answers it with the profile in an "_AOL_View", or the client's message box
// for a name without one. The tenth toolbar icon's menu opens the first.
// Commands:
//   profile NAME HEX         NAME has this profile (bytes in hexadecimal); a
//                            name without one gets the message box
//   userprofile HEX          the user's own "Member Profile" window, open
//                            before a call, showing these bytes ("userprofile")
//   userrequest NAME         the user's own "Get a Member's Profile" window
//                            with NAME typed in ("userrequest")
// Options:
//   profile-window 0|1       the menu entry opens "Get a Member's Profile"
//   profile-answer 0|1       its icon answers (a profile or the message box)
//   profile-delay MS         "Member Profile" shows an empty view first and its
//                            text MS later
#pragma once

namespace standin {

// What the menu entry "Get a Member's Profile" does: it opens that window
// ("getprofile"), unless profile-window is 0.
void ChooseGetAMembersProfile();

}  // namespace standin
