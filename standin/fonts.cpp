#include "standin/fonts.h"

#include <map>
#include <string>
#include <utility>

#include "core/scoped_gdi.h"

namespace standin {

namespace {

// Where the system lacks a face, the font mapper gives the closest of its own
// (under Wine, the metric twin of Arial).
constexpr wchar_t kClientFace[] = L"Arial";

int CALLBACK NoteFace(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

bool SystemHasFace(const wchar_t* face, BYTE charset) {
  LOGFONTW lf{};
  lf.lfCharSet = charset;
  lstrcpynW(lf.lfFaceName, face, LF_FACESIZE);
  bool found = false;
  const ravot::ScopedScreenDc screen;
  EnumFontFamiliesExW(screen.get(), &lf, NoteFace, reinterpret_cast<LPARAM>(&found), 0);
  return found;
}

// Wine's own fonts, in the folder Wine names in the environment of every
// program it runs (as "\??\Z:\..."); empty elsewhere.
std::wstring WineFontsFolder() {
  wchar_t data[MAX_PATH];
  const DWORD n = GetEnvironmentVariableW(L"WINEDATADIR", data, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return {};
  std::wstring folder(data, n);
  if (folder.rfind(L"\\??\\", 0) == 0) folder.erase(0, 4);
  return folder + L"\\fonts\\";
}

HFONT MadeFont(int height, bool bold) {
  static std::map<std::pair<int, bool>, HFONT> made;
  HFONT& font = made[{height, bold}];
  if (!font) {
    LOGFONTW lf{};
    lf.lfHeight = height;
    lf.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    lstrcpynW(lf.lfFaceName, kClientFace, LF_FACESIZE);
    font = CreateFontIndirectW(&lf);
  }
  return font;
}

}  // namespace

void LoadWindowButtonFont() {
  if (SystemHasFace(L"Marlett", SYMBOL_CHARSET)) return;
  const std::wstring folder = WineFontsFolder();
  if (!folder.empty()) AddFontResourceExW((folder + L"marlett.ttf").c_str(), FR_PRIVATE, nullptr);
}

HFONT ClientFont(int points, bool bold) {
  static const int dpi = GetDeviceCaps(ravot::ScopedScreenDc().get(), LOGPIXELSY);
  return MadeFont(-MulDiv(points, dpi, 72), bold);
}

HFONT ClientFontOfPixels(int pixels, bool bold) { return MadeFont(-pixels, bold); }

}  // namespace standin
