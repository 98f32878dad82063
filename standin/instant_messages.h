// The Send Instant Message window: the addressee, the message box and a row of
// icons, of which the ninth sends and the tenth asks whether the addressee is
// online. The client answers refusals and questions with its message box.
// The keyword "aol://9293:" followed by a screen name opens it. Options:
//   signedon 0|1      not signed on, the keyword opens nothing
//   refuse-im 1       the next message is refused with a message box
//   im-open-delay MS  the keyword opens the window MS later
//   im-icon-delay MS  a new window builds its icons one by one, MS apart
//   answer-delay MS   the online answer shows "..." this long first
//   online NAME       this screen name is online
// Commands: "ims" (what was sent: addressee and message, hexadecimal, a line
// each) and "imstate" ("on" or "off", as "$IM_ON" and "$IM_OFF" switched it).
#pragma once

namespace standin {

inline constexpr int kInstantMessageIcons = 11;
inline constexpr int kSendIcon = 9;
inline constexpr int kAvailableIcon = 10;

}  // namespace standin
