/*
 * Makes and keeps the fonts the windows draw with. The first request for a face, size and weight
 * checks the face against the installed ones, tries the listed substitutes if it is missing, and
 * stores the new handle in a table. Later requests get that same handle, so callers share it and
 * must not delete it.
 */
#include "app/fonts.h"

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "core/scoped_gdi.h"

namespace ravot::app {

namespace {

int CALLBACK NoteFace(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  // Zero ends the enumeration, as one match answers the question.
  return 0;
}

bool SystemHasFace(const std::wstring& face) {
  LOGFONTW lf{};
  lf.lfCharSet = DEFAULT_CHARSET;
  face.copy(lf.lfFaceName, LF_FACESIZE - 1);
  bool found = false;
  const ScopedScreenDc screen;
  EnumFontFamiliesExW(screen.get(), &lf, NoteFace, reinterpret_cast<LPARAM>(&found), 0);
  return found;
}

// Faces of the same build and widths, in order of likeness.
std::wstring AvailableFace(const std::wstring& face) {
  if (SystemHasFace(face)) return face;
  static const std::map<std::wstring, std::vector<std::wstring>> substitutes = {
      {L"Arial", {L"Liberation Sans", L"Arimo", L"Helvetica", L"DejaVu Sans", L"Tahoma"}},
      {L"Tahoma", {L"Verdana", L"DejaVu Sans", L"Liberation Sans", L"Arial"}},
  };
  auto it = substitutes.find(face);
  if (it != substitutes.end())
    for (const auto& other : it->second)
      if (SystemHasFace(other)) return other;
  return face;  // the system's own mapping then picks one
}

}  // namespace

HFONT FormFont(const wchar_t* face, double points, bool bold) {
  static std::map<std::tuple<std::wstring, double, bool>, HFONT> made;
  const auto key = std::make_tuple(std::wstring(face), points, bold);
  if (auto it = made.find(key); it != made.end()) return it->second;
  const int dpi = GetDeviceCaps(ScopedScreenDc().get(), LOGPIXELSY);
  LOGFONTW lf{};
  // A negative height asks for the height of the characters, not of the whole cell. The 0.5 rounds
  // to the nearest pixel: 6.75 points at 96 dpi give 9.0, then 9.5, cut to 9, so -9.
  lf.lfHeight = -static_cast<LONG>(points * dpi / 72.0 + 0.5);
  lf.lfWeight = bold ? FW_BOLD : FW_NORMAL;
  lf.lfCharSet = DEFAULT_CHARSET;
  lf.lfQuality = DEFAULT_QUALITY;
  AvailableFace(face).copy(lf.lfFaceName, LF_FACESIZE - 1);
  HFONT font = CreateFontIndirectW(&lf);
  made[key] = font;
  return font;
}

HFONT SystemFont() { return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)); }

}  // namespace ravot::app
