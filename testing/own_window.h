// A window of the test's own, standing for the program's windows: its class is
// registered on first use, and the window is a hidden popup unless asked
// otherwise. Header only, so tests that need nothing else of testing/ use it too.
#pragma once
#include <windows.h>

namespace testkit {

inline HWND CreateOwnWindow(const wchar_t* className, WNDPROC procedure, const wchar_t* caption = L"",
                            DWORD style = WS_POPUP, RECT place = {0, 0, 0, 0}, DWORD exStyle = 0) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = className;
  RegisterClassW(&windowClass);  // fails harmlessly when the class is there already
  return CreateWindowExW(exStyle, className, caption, style, place.left, place.top, place.right - place.left,
                         place.bottom - place.top, nullptr, nullptr, windowClass.hInstance, nullptr);
}

}  // namespace testkit
