// The lines the program posts into the chat room and the texts it sends.
#pragma once
#include <string>

namespace ravot::banners {

// "· ravot idle · zop · " in the chat room's style: the start of every banner.
extern const std::wstring kPrefix;

extern const std::wstring kLoad;
extern const std::wstring kIdleOn;
extern const std::wstring kIdleOff;
extern const std::wstring kClose;
extern const std::wstring kAttention;
// The message of the instant message switches of the options menu.
extern const std::wstring kSwitchMessage;

// The banner of the n-th minute away.
std::wstring Minute(int minutes, const std::wstring& awayMessage);
// The advertising banner, linking to `address`.
std::wstring Advertise(const std::wstring& address);

}  // namespace ravot::banners
