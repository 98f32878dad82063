// The splash picture, drawn when the splash window paints.
#pragma once
#include <windows.h>

namespace ravot::app {

void DrawSplashArt(HDC dc, const RECT& area);

}  // namespace ravot::app
