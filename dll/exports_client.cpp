// The client window interface, exported.
#include "client/client.h"
#include "dll/export_support.h"

extern "C" {

HWND RAVOT_API LocateChatRoom(void) { return ravot::dll::Guarded(HWND{}, [] { return ravot::LocateChatRoom(); }); }

void RAVOT_API PostChatLine(const wchar_t* text) {
  ravot::dll::Guarded([&] { ravot::PostChatLine(ravot::dll::In(text)); });
}

}  // extern "C"
