// Twips (1440 to the inch) and pixels of the screen the program runs on. The
// program's window geometry is given in twips; these turn it into pixels and
// back through the screen's real dots per inch (15 twips a pixel at 96 dpi).
#pragma once
#include <windows.h>

#include "core/twips_rect.h"

namespace ravot {

inline constexpr double kTwipsPerInch = 1440;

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
