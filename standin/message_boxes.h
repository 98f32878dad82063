// The client's message box: a real system message box captioned
// "America Online", opened after the click that causes it has returned (the
// client answers later, as the real one does), its windows tracked as "box/...";
// a box that opens while another one shows as "box2/...", and so on.
#pragma once
#include <functional>
#include <string>

namespace standin {

void InstallMessageBoxTracking();
// Opens the box soon, from the message loop; `later` replaces its text after
// `delayMs` (empty: no change).
void ShowClientBoxSoon(const std::string& text, unsigned icon, const std::string& later = {}, int delayMs = 0);
// A question the same way: a box with the buttons of `buttons` (MB_YESNO and
// the like, with an icon); `answered` gets the button chosen (IDYES, IDNO, ...),
// or IDOK when the box was ended without an answer.
void AskClientSoon(const std::string& text, unsigned buttons, std::function<void(int answer)> answered);

// Ends every open box (and forgets those not yet shown).
void CloseClientBoxes();

inline constexpr char kBoxCaption[] = "America Online";

}  // namespace standin
