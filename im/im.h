// Instant messages: sending through the client's Send Instant Message window,
// the switches that turn their receipt on and off, asking whether a screen
// name is online, and reading and answering an open conversation. Each blocks
// its caller until done, yielding while it waits; every wait for the client
// gives up quietly at limits::kClientWindowSeconds.
#pragma once
#include <windows.h>

#include <string>

namespace ravot {

// Both take only a Send Instant Message window that their keyword opened (the
// user may have one open, half written) and only a message box that shows
// after their press.
void SendInstantMessage(const std::wstring& screenName, const std::wstring& message);
bool CheckScreenNameOnline(const std::wstring& screenName);

void SwitchImsOn();                                    // "$IM_ON"
void SwitchImsOff();                                   // "$IM_OFF"
void SwitchImsOnFor(const std::wstring& screenName);   // "$IM_ON, " + name
void SwitchImsOffFor(const std::wstring& screenName);  // "$IM_OFF, " + name

// ---- Conversations -------------------------------------------------------------
// An instant message conversation is an "AOL Child" whose caption has its first
// "Instant Message" at its first, second or third character (so "Send Instant
// Message" is none); the caption names the other party after ": ". Its first
// "RICHCNTL" shows the conversation, its second takes the reply, and its ninth
// "_AOL_Icon" sends it. With no conversation open, the readers give empty texts
// and SendImReply does nothing.

HWND LocateImWindow();              // the front-most conversation, 0 when none
std::wstring ReadImConversation();  // its whole text
// What follows the caption's first ":" and the one character after it.
std::wstring ReadImSender();
// The text after the conversation's last tab, less the character right after
// the tab and the last character (with no tab, less the first and last
// characters); empty when fewer than two characters follow the tab.
std::wstring ReadLastImMessage();
// Writes the reply and presses the ninth icon, without waiting for the client
// to send it. A window without a reply box or a ninth icon gets nothing.
void SendImReply(const std::wstring& text);

// Whether the client takes the screen name as a mail recipient: sends a mail
// to "*, " and the name (the client refuses "*" always, so its Error window
// lists every refused recipient), looks for the name there (without spaces, in
// small letters), then closes the Error window and the unsent mail, answering
// "&No" when the client asks whether to save it. Only the windows this mail
// brings are read, closed and answered: the user's own mails, Error windows
// and questions are left as they are. False when the name is listed,
// when it is empty (it occurs in every text), and when the client does not
// open the Error window or ask its question within limits::ClientWindowSeconds().
bool CheckScreenNameAlive(const std::wstring& screenName);

}  // namespace ravot
