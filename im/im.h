// Instant messages: sending through the client's Send Instant Message window,
// the switches that turn their receipt on and off, and asking whether a screen
// name is online. Each blocks its caller until done, yielding while it waits;
// every wait for the client gives up quietly at limits::kClientWindowSeconds.
#pragma once
#include <string>

namespace ravot {

void SendInstantMessage(const std::wstring& screenName, const std::wstring& message);
bool CheckScreenNameOnline(const std::wstring& screenName);

void SwitchImsOn();                                   // "$IM_ON"
void SwitchImsOff();                                  // "$IM_OFF"
void SwitchImsOnFor(const std::wstring& screenName);   // "$IM_ON, " + name
void SwitchImsOffFor(const std::wstring& screenName);  // "$IM_OFF, " + name

}  // namespace ravot
