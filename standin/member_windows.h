// The member windows (see standin/members.h): an "AOL Child" with a check box
// that marks the member, a static text, a glyph and three icons, and a client
// that may be behind with the input posted to them.
#pragma once
#include <windows.h>

#include <string>

namespace standin::members {

// The check box's and the glyph's classes.
void RegisterMemberWindowClasses();
// Opens a member window for `name` at once; `lacking` ("checkbox", "static",
// "glyph" or "icon2") leaves that part out.
HWND OpenMemberWindow(const std::string& name, const std::string& lacking = {});
// Every member window opened: tag, name (hexadecimal), checked, clicks, open.
std::string MemberWindowsReport();

}  // namespace standin::members
