// The stand-in's control channel, shared by the stand-in and the test driver.
// A request is WM_COPYDATA to the control window: dwData kRequest, the data a
// UTF-8 command, words separated by tabs. The stand-in answers before it returns,
// with WM_COPYDATA (dwData kReply) to the window named in wParam.
#pragma once
#include <windows.h>

#include <string>

namespace standin {

inline constexpr wchar_t kControlClass[] = L"RavotStandinControl";
inline constexpr ULONG_PTR kRequest = 0x52415654;
inline constexpr ULONG_PTR kReply = 0x52504C59;

// The frame's caption is set last, once every window of the start exists.
inline constexpr char kFrameCaption[] = "America Online";

// Bytes of the client's texts travel as hexadecimal digits, so every byte
// arrives exact whatever the channel does with text.
inline std::string Hex(const std::string& bytes) {
  static const char digits[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char b : bytes) {
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

inline std::string Unhex(const std::string& hex) {
  std::string out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return out;
}

}  // namespace standin
