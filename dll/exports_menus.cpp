// The client's menu bar, its toolbar icon menus and its dialogs, exported.
#include <vector>

#include "dll/export_support.h"
#include "menus/menus.h"

using ravot::dll::Act;
using ravot::dll::ActingText;
using ravot::dll::Answer;
using ravot::dll::AnswerText;

extern "C" {

RAVOT_API(void) RunClientMenuItem(int menuPosition, int itemPosition) {
  Act([=] { ravot::RunClientMenuItem(menuPosition, itemPosition); });
}
RAVOT_API(void) RunClientMenuItemByText(const wchar_t* searchText) { Act(ravot::RunClientMenuItemByText, searchText); }

// A key list is the keys[0] to keys[keyCount - 1] of the caller's; a negative
// count, a null list with keys in it, or a key that is no 16-bit code, is an
// invalid argument.
RAVOT_API(BOOL) PickToolbarMenuEntry(int iconNumber, const int* keys, int keyCount) {
  return Answer(FALSE, [=] {
    if (keyCount < 0 || (keyCount > 0 && !keys)) return false;
    std::vector<WORD> sequence;
    sequence.reserve(static_cast<size_t>(keyCount));
    for (int i = 0; i < keyCount; ++i) {
      if (keys[i] < 0 || keys[i] > 0xFFFF) return false;
      sequence.push_back(static_cast<WORD>(keys[i]));
    }
    return ravot::PickToolbarMenuEntry(iconNumber, sequence);
  });
}
RAVOT_API(BOOL) PressThirdIconMenuDown5(void) { return Answer(FALSE, ravot::PressThirdIconMenuDown5); }
RAVOT_API(BOOL) PressThirdIconMenuDown4(void) { return Answer(FALSE, ravot::PressThirdIconMenuDown4); }
RAVOT_API(BOOL) PressThirdIconMenuDown2(void) { return Answer(FALSE, ravot::PressThirdIconMenuDown2); }
RAVOT_API(BOOL) PressThirdIconMenuUpRight(void) { return Answer(FALSE, ravot::PressThirdIconMenuUpRight); }
// The profile takes a walk through the client's windows: a length query does
// not take it.
RAVOT_API(int) ReadMemberProfile(const wchar_t* screenName, wchar_t* buffer, int size) {
  return ActingText(buffer, size, RAVOT_MAX_CLIENT_TEXT, ravot::ReadMemberProfile, screenName);
}
RAVOT_API(BOOL) ApplyMailPreferences(void) { return Answer(FALSE, ravot::ApplyMailPreferences); }

RAVOT_API(void) AwaitRoomEntry(const wchar_t* roomName) { Act(ravot::AwaitRoomEntry, roomName); }
RAVOT_API(BOOL) CanSetParentalControls(void) { return Answer(FALSE, ravot::CanSetParentalControls); }

}  // extern "C"
