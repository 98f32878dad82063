// Instant messages, exported.
#include "dll/export_support.h"
#include "im/im.h"

using ravot::dll::Act;
using ravot::dll::Answer;
using ravot::dll::AnswerText;

extern "C" {

// Both arguments have the same type, so exchanging them would still compile and address the
// message to its own text; the order must stay that of ravot::SendInstantMessage.
RAVOT_API(void) SendInstantMessage(const wchar_t* screenName, const wchar_t* message) {
  Act(ravot::SendInstantMessage, screenName, message);
}
// FALSE is also the fallback, so a caller cannot tell a name that is offline from a question that
// was never answered.
RAVOT_API(BOOL) CheckScreenNameOnline(const wchar_t* screenName) {
  return Answer(FALSE, ravot::CheckScreenNameOnline, screenName);
}
RAVOT_API(void) SwitchImsOn(void) { Act(ravot::SwitchImsOn); }
RAVOT_API(void) SwitchImsOff(void) { Act(ravot::SwitchImsOff); }
RAVOT_API(void) SwitchImsOnFor(const wchar_t* screenName) { Act(ravot::SwitchImsOnFor, screenName); }
RAVOT_API(void) SwitchImsOffFor(const wchar_t* screenName) { Act(ravot::SwitchImsOffFor, screenName); }

RAVOT_API(HWND) LocateImWindow(void) { return Answer(HWND{}, ravot::LocateImWindow); }
RAVOT_API(int) ReadImConversation(wchar_t* buffer, int size) {
  return AnswerText(buffer, size, ravot::ReadImConversation);
}
RAVOT_API(int) ReadImSender(wchar_t* buffer, int size) { return AnswerText(buffer, size, ravot::ReadImSender); }
RAVOT_API(int) ReadLastImMessage(wchar_t* buffer, int size) {
  return AnswerText(buffer, size, ravot::ReadLastImMessage);
}
RAVOT_API(void) SendImReply(const wchar_t* text) { Act(ravot::SendImReply, text); }
// Finding out sends a mail, so each repeated call may send another; a caller should keep the
// answer instead of polling.
RAVOT_API(BOOL) CheckScreenNameAlive(const wchar_t* screenName) {
  return Answer(FALSE, ravot::CheckScreenNameAlive, screenName);
}

}  // extern "C"
