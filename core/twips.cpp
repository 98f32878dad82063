#include "core/twips.h"

#include <cmath>

#include "core/scoped_gdi.h"

namespace ravot {

namespace {

double TwipsPerPixel(int axis) {
  const ScopedScreenDc screen;
  const int dotsPerInch = screen ? GetDeviceCaps(screen.get(), axis) : 0;
  return kTwipsPerInch / (dotsPerInch > 0 ? dotsPerInch : 96);
}

RECT WindowRect(HWND window) {
  RECT rect{};
  if (window) GetWindowRect(window, &rect);
  return rect;
}

}  // namespace

double TwipsPerPixelX() { return TwipsPerPixel(LOGPIXELSX); }
double TwipsPerPixelY() { return TwipsPerPixel(LOGPIXELSY); }

int ToPixelsX(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixelX())); }
int ToPixelsY(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixelY())); }
double ToTwipsX(int pixels) { return pixels * TwipsPerPixelX(); }
double ToTwipsY(int pixels) { return pixels * TwipsPerPixelY(); }

double ScreenWidthTwips() { return ToTwipsX(GetSystemMetrics(SM_CXSCREEN)); }
double ScreenHeightTwips() { return ToTwipsY(GetSystemMetrics(SM_CYSCREEN)); }

double WindowLeftTwips(HWND window) { return ToTwipsX(WindowRect(window).left); }
double WindowTopTwips(HWND window) { return ToTwipsY(WindowRect(window).top); }

double WindowWidthTwips(HWND window) {
  const RECT rect = WindowRect(window);
  return ToTwipsX(rect.right - rect.left);
}

double WindowHeightTwips(HWND window) {
  const RECT rect = WindowRect(window);
  return ToTwipsY(rect.bottom - rect.top);
}

Twips WindowPlaceTwips(HWND window) {
  return {WindowLeftTwips(window), WindowTopTwips(window), WindowWidthTwips(window), WindowHeightTwips(window)};
}

RECT ToPixels(const Twips& t) {
  const int left = ToPixelsX(t.left), top = ToPixelsY(t.top);
  return {left, top, left + ToPixelsX(t.width), top + ToPixelsY(t.height)};
}

}  // namespace ravot
