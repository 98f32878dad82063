// The markup of a line said in a room, as the room's view renders it: pure
// code (no windows.h), built and tested in every build.
//
// <font face=NAME color=#rrggbb> (either attribute, values quoted or not) and
// </font> closing the last one open; <B>, <I>, <U> and their closing tags, in
// any letter case. Anything else between "<" and ">" is no tag the room knows
// and shows as it was written. A line starts plain: what one line leaves open
// does not reach the next.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace standin {

// A colour as the window system writes it: 0x00bbggrr.
using Color = std::uint32_t;
inline constexpr Color kNoColor = 0xFFFFFFFF;  // the view's own colour (the system's CLR_INVALID)
constexpr Color ColorOf(unsigned red, unsigned green, unsigned blue) { return red | green << 8 | blue << 16; }

struct TextStyle {
  std::string face;        // empty: the view's own face
  Color color = kNoColor;  // kNoColor: the view's own colour
  bool bold = false, italic = false, underline = false;
  bool operator==(const TextStyle&) const = default;
};

struct StyledRun {
  std::string text;  // Windows-1252 bytes
  TextStyle style;
  bool operator==(const StyledRun&) const = default;
};

// The runs a line of markup shows, neighbours of the same style joined.
std::vector<StyledRun> ParseMarkup(const std::string& line);

}  // namespace standin
