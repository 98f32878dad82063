// What the whole stand-in client shares: its main windows and the user who is
// signed on. Each module keeps its own behaviour beside its windows. One
// stand-in per process.
#pragma once
#include <windows.h>

#include <string>

#include "core/text_convert.h"

namespace standin {

inline constexpr char kDefaultScreenName[] = "Guest Zop";

struct State {
  std::string screenName = kDefaultScreenName;  // Windows-1252
  HWND frame = nullptr;
  HWND mdi = nullptr;
  HWND toolbar = nullptr;  // the "_AOL_Toolbar" that holds the icons and the keyword box
  HWND keywordBox = nullptr;
};

State& Client();

// The control channel speaks UTF-8; the client's texts are Windows-1252.
inline std::string Utf8To1252(const std::string& utf8) { return ravot::ToWindows1252(ravot::FromUtf8(utf8)); }
inline std::string Cp1252ToUtf8(const std::string& bytes) { return ravot::ToUtf8(ravot::FromWindows1252(bytes)); }

}  // namespace standin
