/*
 * Converts between twips and pixels by a scale taken from the screen's device context. The free
 * functions take a fresh scale at each call and hand the arithmetic to PixelScale. Window
 * measurements start from one helper that gets the outer rectangle in pixels, then go through the
 * same scale.
 */
#include "core/twips.h"

#include <cmath>

#include "core/scoped_gdi.h"

namespace ravot {

namespace {

RECT WindowRect(HWND window) {
  // Zeroed first, so a null window measures 0 on every side.
  RECT rect{};
  if (window) GetWindowRect(window, &rect);
  return rect;
}

}  // namespace

PixelScale PixelScale::OfScreen() {
  const ScopedScreenDc screen;
  auto perPixel = [&](int axis) {
    const int dotsPerInch = screen ? GetDeviceCaps(screen.get(), axis) : 0;
    // Without a usable reading, 96 stands in and avoids a division by zero: 1440 / 96 = 15, where
    // 144 dpi gives 10.
    return kTwipsPerInch / (dotsPerInch > 0 ? dotsPerInch : 96);
  };
  return {perPixel(LOGPIXELSX), perPixel(LOGPIXELSY)};
}

// Halves round away from zero: at 15 twips a pixel, 22.5 gives 2 and -22.5 gives -2.
int PixelScale::ToPixelsX(double twips) const { return static_cast<int>(std::lround(twips / x)); }
int PixelScale::ToPixelsY(double twips) const { return static_cast<int>(std::lround(twips / y)); }

Twips PixelScale::WindowPlace(HWND window) const {
  const RECT rect = WindowRect(window);
  return {ToTwipsX(rect.left), ToTwipsY(rect.top), ToTwipsX(rect.right - rect.left), ToTwipsY(rect.bottom - rect.top)};
}

double TwipsPerPixelX() { return PixelScale::OfScreen().x; }
double TwipsPerPixelY() { return PixelScale::OfScreen().y; }

int ToPixelsX(double twips) { return PixelScale::OfScreen().ToPixelsX(twips); }
int ToPixelsY(double twips) { return PixelScale::OfScreen().ToPixelsY(twips); }
double ToTwipsX(int pixels) { return PixelScale::OfScreen().ToTwipsX(pixels); }
double ToTwipsY(int pixels) { return PixelScale::OfScreen().ToTwipsY(pixels); }

// The primary monitor's width alone, not that of the whole desktop.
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

Twips WindowPlaceTwips(HWND window) { return PixelScale::OfScreen().WindowPlace(window); }

RECT ToPixels(const Twips& t) {
  const PixelScale scale = PixelScale::OfScreen();
  const int left = scale.ToPixelsX(t.left), top = scale.ToPixelsY(t.top);
  // Right is left plus the rounded width: at 15, left 22 and width 22 give edges 1 and 2, though
  // 44 twips alone would round to 3.
  return {left, top, left + scale.ToPixelsX(t.width), top + scale.ToPixelsY(t.height)};
}

}  // namespace ravot
