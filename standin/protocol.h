// The stand-in's control channel, shared by the stand-in and the test driver.
// A request is WM_COPYDATA to the control window: dwData kRequest, the data a
// UTF-8 command, words separated by tabs. The stand-in answers before it returns,
// with WM_COPYDATA (dwData kReply) to the window named in wParam.
#pragma once
#include <windows.h>

namespace standin {

inline constexpr wchar_t kControlClass[] = L"RavotStandinControl";
inline constexpr ULONG_PTR kRequest = 0x52415654;
inline constexpr ULONG_PTR kReply = 0x52504C59;

// The frame's caption is set last, once every window of the start exists.
inline constexpr char kFrameCaption[] = "America Online";

}  // namespace standin
