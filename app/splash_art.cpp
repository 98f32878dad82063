/*
 * Paints the splash picture with GDI in layers: sky and stars, moon, three texts, then the frame.
 * The order matters, because each layer is drawn over the ones before it. Positions are worked out
 * as shares of the given rectangle, so the layout follows the window's size, while the font sizes
 * are fixed.
 */
#include "app/splash_art.h"

#include "app/fonts.h"
#include "core/scoped_gdi.h"

namespace ravot::app {

namespace {

// A night sky, from the idle window's blue down to near black.
void DrawSky(HDC dc, const RECT& r) {
  const int height = r.bottom - r.top;
  for (int y = 0; y < height; ++y) {
    // Runs from 255 in the top row to 40 in the bottom one: at height 119, row 59 gives 255 - 107
    // = 148. A height of one divides by 1 instead of zero.
    const int shade = 255 - 215 * y / (height > 1 ? height - 1 : 1);
    RECT line{r.left, r.top + y, r.right, r.top + y + 1};
    FillRect(dc, &line, ScopedBrush(CreateSolidBrush(RGB(0, shade / 6, shade))).get());
  }
  static const POINT stars[] = {{22, 14}, {61, 31}, {118, 12}, {171, 25}, {233, 9}, {262, 38}, {204, 92}, {39, 97}};
  for (const POINT& s : stars) {
    // Star positions are on a 288 by 119 grid: in an area of 576 by 238, {118, 12} lands at 236,
    // 24.
    const int x = r.left + s.x * (r.right - r.left) / 288, y = r.top + s.y * height / 119;
    SetPixel(dc, x, y, RGB(255, 255, 230));
    SetPixel(dc, x + 1, y, RGB(170, 170, 200));
    SetPixel(dc, x, y + 1, RGB(170, 170, 200));
  }
}

// The away moon: a disc with a smaller one cut out of it.
void DrawMoon(HDC dc, int cx, int cy, int radius) {
  const ScopedRegion disc(CreateEllipticRgn(cx - radius, cy - radius, cx + radius, cy + radius));
  // Radius 30 gives a cutting disc of radius 24, moved 15 right and 10 up, which leaves a crescent
  // open to the upper right.
  const int bite = radius * 4 / 5, dx = radius / 2, dy = -radius / 3;
  const ScopedRegion cut(CreateEllipticRgn(cx + dx - bite, cy + dy - bite, cx + dx + bite, cy + dy + bite));
  CombineRgn(disc.get(), disc.get(), cut.get(), RGN_DIFF);
  FillRgn(dc, disc.get(), ScopedBrush(CreateSolidBrush(RGB(255, 244, 190))).get());
}

void Text(HDC dc, const wchar_t* text, HFONT font, COLORREF color, RECT box, UINT format) {
  const ScopedSelection selected(dc, font);
  SetTextColor(dc, color);
  DrawTextW(dc, text, -1, &box, format | DT_NOPREFIX | DT_SINGLELINE);
}

}  // namespace

void DrawSplashArt(HDC dc, const RECT& r) {
  DrawSky(dc, r);
  const int w = r.right - r.left, h = r.bottom - r.top;
  DrawMoon(dc, r.left + w * 17 / 100, r.top + h / 2, h * 28 / 100);
  // Without this each text would fill its background over the sky.
  SetBkMode(dc, TRANSPARENT);
  const RECT title{r.left + w * 32 / 100, r.top + h * 18 / 100, r.right - 8, r.top + h * 58 / 100};
  Text(dc, L"ravot idle\u00B9", FormFont(L"Tahoma", 20, true), RGB(255, 255, 255), title, DT_LEFT | DT_VCENTER);
  const RECT by{title.left + 2, title.bottom, r.right - 8, title.bottom + h * 16 / 100};
  Text(dc, L"\u00B7 by z\u00F8p \u00B7", FormFont(L"Tahoma", 8.25), RGB(190, 210, 255), by, DT_LEFT | DT_TOP);
  const RECT hint{r.left, r.bottom - h * 20 / 100, r.right - 8, r.bottom - 4};
  Text(dc, L"click to begin", FormFont(L"Arial", 6.75), RGB(120, 150, 230), hint, DT_RIGHT | DT_BOTTOM);
  // The frame of the picture.
  const ScopedSelection pen(dc, GetStockObject(WHITE_PEN));
  // The null brush keeps Rectangle from filling over the finished picture.
  const ScopedSelection brush(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, r.left, r.top, r.right, r.bottom);
}

}  // namespace ravot::app
