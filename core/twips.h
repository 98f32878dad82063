// Twips (1440 to the inch) and pixels of the screen the program runs on. The
// program's window geometry is given in twips; these turn it into pixels and
// back through the screen's real dots per inch (15 twips a pixel at 96 dpi).
#pragma once
#include <windows.h>

#include "core/twips_rect.h"

namespace ravot {

inline constexpr double kTwipsPerInch = 1440;

// The screen's twips a pixel on each axis, read once: a loop that converts at
// each of its steps (a slide) reads the scale before it, for each reading is a
// screen DC (some 0.5 ms under Wine). The functions below read it anew at
// each call.
struct PixelScale {
  double x = 15, y = 15;

  static PixelScale OfScreen();
  int ToPixelsX(double twips) const;
  int ToPixelsY(double twips) const;
  double ToTwipsX(int pixels) const { return pixels * x; }
  double ToTwipsY(int pixels) const { return pixels * y; }
  // Edges and size of a top-level window, its frame included, on the screen.
  Twips WindowPlace(HWND window) const;
};

double TwipsPerPixelX();
double TwipsPerPixelY();

// To the nearest whole pixel.
int ToPixelsX(double twips);
int ToPixelsY(double twips);
double ToTwipsX(int pixels);
double ToTwipsY(int pixels);

double ScreenWidthTwips();
double ScreenHeightTwips();

// Edges and size of a top-level window, its frame included, on the screen.
double WindowLeftTwips(HWND window);
double WindowTopTwips(HWND window);
double WindowWidthTwips(HWND window);
double WindowHeightTwips(HWND window);
Twips WindowPlaceTwips(HWND window);

// A place in twips as a rectangle of whole pixels: each edge and the size are
// rounded on their own, so equal twips sizes give equal pixel sizes.
RECT ToPixels(const Twips& place);

}  // namespace ravot
