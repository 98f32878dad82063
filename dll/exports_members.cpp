// Chat room members, exported.
#include "dll/export_support.h"
#include "members/members.h"

using ravot::dll::Act;
using ravot::dll::Answer;
using ravot::dll::AnswerText;

extern "C" {

RAVOT_API(int) ReadUserScreenName(wchar_t* buffer, int size) {
  return AnswerText(buffer, size, ravot::ReadUserScreenName);
}
RAVOT_API(int) CountRoomMembers(void) { return Answer(0, ravot::CountRoomMembers); }
// Names are appended and the list box is not emptied first, so a second call without clearing it
// lists the members twice.
RAVOT_API(void) ListRoomMembers(HWND listBox, BOOL includeOwnName) {
  Act([=] { ravot::ListRoomMembers(listBox, includeOwnName != FALSE); });
}
RAVOT_API(void) ListRoomMembersInComboBox(HWND comboBox, BOOL includeOwnName) {
  Act([=] { ravot::ListRoomMembersInComboBox(comboBox, includeOwnName != FALSE); });
}
RAVOT_API(HWND) LocateMemberWindow(void) { return Answer(HWND{}, ravot::LocateMemberWindow); }
// The index starts at 0 and follows the client's member list, which changes as people come and go;
// MarkRoomMember finds the entry by name instead.
RAVOT_API(void) MarkRoomMemberAt(int index) {
  Act([=] { ravot::MarkRoomMemberAt(index); });
}
RAVOT_API(void) MarkRoomMember(const wchar_t* screenName) { Act(ravot::MarkRoomMember, screenName); }

}  // extern "C"
