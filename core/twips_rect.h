// A place in twips (1440 to the inch): left and top edge, width and height.
// Pure code, no windows.h, so the slide loop can use it natively.
#pragma once

namespace ravot {

struct Twips {
  double left = 0, top = 0, width = 0, height = 0;
};

}  // namespace ravot
