/*
 * Paints the whole face of an icon window from nothing but the window's tag and whether it is
 * pressed. The tag is cut down to a kind of window and an icon number, and that pair is looked up
 * in a fixed table giving a glyph, a label and two flags. The button face and edge come first,
 * then the glyph pixel by pixel, the menu arrow if there is one, and the label clipped to the
 * inside of the edge. Nothing is kept between paints, so a changed table entry shows at the next
 * paint. A tag without an entry leaves the bare button.
 */
#include "standin/icon_art.h"

#include <cctype>
#include <cstring>
#include <string>

#include "core/scoped_gdi.h"
#include "standin/fonts.h"
#include "standin/registry.h"

namespace standin {

namespace {

// ---- Glyphs -------------------------------------------------------------------
// 13 by 9 pixels each, a letter a pixel: k outline, w white, s silver, b blue,
// c light blue, r red, y yellow, g green, n brown, p face; '.' lets the icon's
// face show through.

constexpr int kGlyphWidth = 13, kGlyphHeight = 9;
using Glyph = const char* const[kGlyphHeight];

// Each row must hold 13 letters and each glyph 9 rows, because DrawGlyph indexes them without
// checking lengths. The compiler refuses a tenth row, but it accepts a missing row as a null
// pointer and says nothing about a row that is too short.
Glyph kTray = {"...kkkkkkk...", "...kwwwwwk...", "...kwssswk...", "...kwwwwwk...", "k..kwssswk..k",
               "k..kwwwwwk..k", "kccckkkkkccck", "kccccccccccck", "kkkkkkkkkkkkk"};
Glyph kEnvelope = {"kkkkkkkkkkkkk", "kkwwwwwwwwwkk", "kwkwwwwwwwkwk", "kwwkwwwwwkwwk", "kwwwkwwwkwwwk",
                   "kwwwwkwkwwwwk", "kwwwwwkwwwwwk", "kwwwwwwwwwwwk", "kkkkkkkkkkkkk"};
Glyph kMoon = {"......kkkk...", "....kkyyk....", "...kyyyk.....", "...kyyk......", "..kyyyk......",
               "...kyyk......", "...kyyyk.....", "....kkyyk....", "......kkkk..."};
Glyph kBubble = {".kkkkkkkkkkk.", "kccccccccccck", "kccccccccccck", "kccbccbccbcck", "kccccccccccck",
                 ".kkkcckkkkkk.", "...kck.......", "...kk........", "............."};
Glyph kBubbles = {"kkkkkkkk.....", "kwwwwwwk.....", "kwwwwwwkkkkk.", "kwwwwwwkcccck", "kkwkkkkkcccck",
                  ".kk..kcccccck", ".....kkkkkkkk", "..........kk.", "...........k."};
Glyph kSliders = {"...bb........", "kkkbbkkkkkkkk", "...bb........", "........bb...", "kkkkkkkkbbkkk",
                  "........bb...", ".....bb......", "kkkkkbbkkkkkk", ".....bb......"};
Glyph kPaper = {"..kkkkkkkk...", "..kwwwwwwkk..", "..kwsssswwk..", "..kwwwwwwwk..", "..kwssssswk..",
                "..kwwwwwwwk..", "..kwssssswk..", "..kwwwwwwwk..", "..kkkkkkkkk.."};
Glyph kFolder = {".............", ".kkkkk.......", ".kyyyykkkkkkk", ".kyyyyyyyyyyk", ".kyyyyyyyyyyk",
                 ".kyyyyyyyyyyk", ".kyyyyyyyyyyk", ".kkkkkkkkkkkk", "............."};
Glyph kPrinter = {"...kkkkkkk...", "...kwwwwwk...", ".kkkkkkkkkkk.", "ksssssssssgsk", "ksssssssssssk",
                  "kkkkkkkkkkkkk", "..kwwwwwwwk..", "..kwsssssws..", "..kkkkkkkkk.."};
Glyph kPeople = {"..kkk...kkk..", ".kpppk.kpppk.", ".kpppk.kpppk.", "..kkk...kkk..", ".kkkkk.kkkkk.",
                 "kbbbbbkgggggk", "kbbbbbkgggggk", "kbbbbbkgggggk", "kkkkkkkkkkkkk"};
Glyph kQuestion = {".....bbbb....", "....bb..bb...", "........bb...", ".......bb....", "......bb.....",
                   "......bb.....", ".............", "......bb.....", "......bb....."};
Glyph kPower = {"......r......", "...r..r..r...", "..r...r...r..", ".r....r....r.", ".r.........r.",
                ".r.........r.", "..r.......r..", "...r.....r...", "....rrrrr...."};
Glyph kSend = {"......k......", "......kk.....", "kkkkkkkgk....", "kgggggggggk..", "kggggggggggk.",
               "kgggggggggk..", "kkkkkkkgk....", "......kk.....", "......k......"};
Glyph kForward = {"......k......", "......kk.....", "kkkkkkkbk....", "kbbbbbbbbbk..", "kbbbbbbbbbbk.",
                  "kbbbbbbbbbk..", "kkkkkkkbk....", "......kk.....", "......k......"};
Glyph kInfo = {"....kkkkk....", "...kbbwbbk...", "..kbbbbbbbk..", "..kbbwwbbbk..", "..kbbbwbbbk..",
               "..kbbbwbbbk..", "..kbbwwwbbk..", "...kbbbbbk...", "....kkkkk...."};
Glyph kFind = {"....kkkk.....", "...kwwcck....", "..kwccccck...", "..kcccccck...", "..kcccccck...",
               "...kcccckn...", "....kkkk.nn..", "..........nn.", "...........nn"};
Glyph kDelete = {".............", "..rr.....rr..", "...rr...rr...", "....rr.rr....", ".....rrr.....",
                 "....rr.rr....", "...rr...rr...", "..rr.....rr..", "............."};
Glyph kCheck = {".............", "..........gg.", ".........gg..", "........gg...", ".gg....gg....",
                "..gg..gg.....", "...gggg......", "....gg.......", "............."};

// Any letter outside the legend, '.' among them, gives CLR_INVALID, which DrawGlyph takes as
// "leave this pixel alone". A mistyped letter therefore shows as a hole, not as a wrong colour.
// RGB() leaves the top byte zero, so no real colour can equal CLR_INVALID.
COLORREF ColourOf(char letter) {
  switch (letter) {
    case 'k': return RGB(40, 40, 40);
    case 'w': return RGB(255, 255, 255);
    case 's': return RGB(160, 160, 160);
    case 'b': return RGB(20, 90, 200);
    case 'c': return RGB(150, 200, 245);
    case 'r': return RGB(205, 35, 35);
    case 'y': return RGB(245, 200, 50);
    case 'g': return RGB(30, 150, 60);
    case 'n': return RGB(140, 90, 40);
    case 'p': return RGB(245, 200, 160);
    default: return CLR_INVALID;
  }
}

void FillPixel(HDC dc, int x, int y, COLORREF colour) {
  ravot::ScopedBrush brush(CreateSolidBrush(colour));
  // FillRect leaves out the right and bottom edges, so a rectangle one wider and one higher than
  // its corner covers exactly one pixel.
  RECT pixel{x, y, x + 1, y + 1};
  FillRect(dc, &pixel, brush.get());
}

// A greyed glyph keeps its picture in pale greys, as of something that cannot
// be used.
COLORREF Greyed(COLORREF colour) {
  // The weights add up to 100, so the brightness stays within 0 to 255. The red (205, 35, 35)
  // gives (6150 + 2065 + 385) / 100 = 86.
  const int light = (GetRValue(colour) * 30 + GetGValue(colour) * 59 + GetBValue(colour) * 11) / 100;
  // Halving and lifting squeezes the brightness into 120 to 247, so dark outlines turn pale but
  // stay darker than white parts. The red's 86 becomes 163, the outline's 40 becomes 140 and white
  // becomes 247.
  const int grey = 120 + light / 2;
  return RGB(grey, grey, grey);
}

void DrawGlyph(HDC dc, const Glyph& glyph, int left, int top, bool greyed) {
  for (int y = 0; y < kGlyphHeight; ++y)
    for (int x = 0; x < kGlyphWidth; ++x) {
      // The test for CLR_INVALID has to come before Greyed, which would turn that value into an
      // ordinary light grey and fill the see-through pixels.
      const COLORREF colour = ColourOf(glyph[y][x]);
      if (colour != CLR_INVALID) FillPixel(dc, left + x, top + y, greyed ? Greyed(colour) : colour);
    }
}

// The small arrow of an icon that opens a menu.
void DrawMenuMark(HDC dc, int left, int top, bool greyed) {
  const COLORREF colour = greyed ? GetSysColor(COLOR_GRAYTEXT) : ColourOf('k');
  // Each row loses a pixel at both ends, giving widths of 5, 3 and 1: a triangle pointing down.
  for (int row = 0; row < 3; ++row)
    for (int x = row; x < 5 - row; ++x) FillPixel(dc, left + x, top + row, colour);
}

// ---- What each icon is ------------------------------------------------------

struct IconArt {
  // It must not end in a digit, since ArtOf strips trailing digits from the tag before comparing
  // and such an entry would never match.
  const char* window;  // the kind of window: its tag without its number ("room" for "room:Lobby")
  int number;          // the icon's place among the window's icons, from 1
  // Points to a glyph that several icons may share, as the Send icons of different windows do.
  const Glyph* glyph;
  const char* label;
  // Here it only decides whether the icon is drawn greyed; it does not hold back a click.
  bool acts;  // false: it does nothing in the stand-in
  bool menu;  // it opens a popup menu
};

// ArtOf takes the first entry that matches, so a second one with the same window and number would
// never be shown.
constexpr IconArt kArt[] = {
    // The toolbar: the second opens Write Mail, the third, sixth and tenth their menus.
    {"toolbar", 1, &kTray, "Read", false, false},
    {"toolbar", 2, &kEnvelope, "Write", true, false},
    {"toolbar", 3, &kMoon, "Away", true, true},
    {"toolbar", 4, &kBubble, "IM", false, false},
    {"toolbar", 5, &kBubbles, "Chat", false, false},
    {"toolbar", 6, &kSliders, "Setup", true, true},
    {"toolbar", 7, &kPaper, "News", false, false},
    {"toolbar", 8, &kFolder, "Files", false, false},
    {"toolbar", 9, &kPrinter, "Print", false, false},
    {"toolbar", 10, &kPeople, "Who", true, true},
    {"toolbar", 11, &kQuestion, "Help", false, false},
    {"toolbar", 12, &kPower, "Off", false, false},
    // A room says a line when Enter is typed in its box; its buttons are for show.
    {"room", 1, &kSend, "Send", false, false},
    {"room", 2, &kPeople, "Who", false, false},
    {"room", 3, &kInfo, "Info", false, false},
    {"room", 4, &kFind, "Find", false, false},
    {"room", 5, &kPaper, "Log", false, false},
    // The icons of other windows that do something there.
    {"im", 9, &kSend, "Send", true, false},
    {"im", 10, &kQuestion, "Ask", true, false},
    {"conv", 9, &kSend, "Send", true, false},
    {"write", 14, &kSend, "Send", true, false},
    {"fwd", 12, &kSend, "Send", true, false},
    {"read", 7, &kForward, "Fwd", true, false},
    {"mailbox", 7, &kDelete, "Delete", true, false},
    {"saved", 4, &kDelete, "Delete", true, false},
    {"prefs", 3, &kEnvelope, "Mail", true, false},
    {"userprefs", 3, &kEnvelope, "Mail", true, false},
    {"mailprefs", 1, &kCheck, "Save", true, false},
    {"usermailprefs", 1, &kCheck, "Save", true, false},
    {"getprofile", 1, &kFind, "Find", true, false},
    {"parental", 1, &kSliders, "Set", true, false},
    {"parental-modal", 1, &kCheck, "OK", true, false},
};

// "room:Lobby/icon3" is the third icon of a "room", "im2/icon9" the ninth of an "im".
const IconArt* ArtOf(const std::string& tag) {
  // The last "/icon" is the one that counts, so a room whose own name holds "/icon" is still split
  // in the right place.
  const size_t slash = tag.rfind("/icon");
  if (slash == std::string::npos) return nullptr;
  std::string window = tag.substr(0, slash);
  // The name after the colon goes before the digits are stripped, so that a number standing just
  // before the colon is stripped as well.
  if (const size_t colon = window.find(':'); colon != std::string::npos) window.resize(colon);
  while (!window.empty() && std::isdigit(static_cast<unsigned char>(window.back()))) window.pop_back();
  // The 5 skips "/icon" itself. Without digits after it atoi gives 0, which matches no entry
  // because icons count from 1.
  const int number = std::atoi(tag.c_str() + slash + 5);
  for (const IconArt& art : kArt)
    if (window == art.window && number == art.number) return &art;
  return nullptr;
}

// The label in the largest of the small sizes that fits the icon's width.
void DrawLabel(HDC dc, const char* label, RECT box, bool greyed) {
  const int length = static_cast<int>(std::strlen(label));
  for (int pixels : {10, 9, 8}) {
    const ravot::ScopedSelection font(dc, ClientFontOfPixels(pixels));
    SIZE size{};
    GetTextExtentPoint32A(dc, label, length, &size);
    // The smallest size is drawn even when it is too wide, so the loop always ends with a label on
    // the icon. The text then begins left of the box, for example 3 pixels for a 30 pixel label in
    // 24, and PaintIcon's clip region cuts off both ends.
    if (size.cx > box.right - box.left && pixels > 8) continue;
    const int x = box.left + (box.right - box.left - size.cx) / 2;
    const int y = box.bottom - size.cy;
    // With an opaque background the grey text would wipe out the highlight drawn just before it.
    SetBkMode(dc, TRANSPARENT);
    if (greyed) {
      // The light copy, one pixel to the right and down, goes first so that the grey text lies
      // over it; together they give the engraved look of a disabled Windows control.
      SetTextColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
      TextOutA(dc, x + 1, y + 1, label, length);
    }
    SetTextColor(dc, GetSysColor(greyed ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
    TextOutA(dc, x, y, label, length);
    return;
  }
}

}  // namespace

void PaintIcon(HWND icon, HDC dc, bool pressed) {
  RECT r;
  GetClientRect(icon, &r);
  FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
  DrawEdge(dc, &r, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
  // The lookup comes after the face and edge are drawn, so an icon without an entry still looks
  // like a button and still shows being pressed.
  const IconArt* art = ArtOf(TagOf(icon));
  if (!art) return;
  // Glyph, arrow and label all move by this one pixel, right and down, while the button is
  // pressed.
  const int shift = pressed ? 1 : 0;
  const bool greyed = !art->acts;
  // In an icon 40 pixels wide the glyph starts at (40 - 13) / 2 = 13, or at 14 when pressed.
  const int left = (r.right - kGlyphWidth) / 2 + shift, top = 3 + shift;
  DrawGlyph(dc, *art->glyph, left, top, greyed);
  // The arrow stands one pixel right of the glyph, its three rows level with the glyph's last
  // three.
  if (art->menu) DrawMenuMark(dc, left + kGlyphWidth + 1, top + kGlyphHeight - 3, greyed);
  // The two pixels left out on each side are the width of the edge drawn above, which a label that
  // is too wide would otherwise overwrite.
  const ravot::ScopedRegion inside(CreateRectRgn(2, 2, r.right - 2, r.bottom - 2));
  SelectClipRgn(dc, inside.get());
  DrawLabel(dc, art->label, {2 + shift, top + kGlyphHeight, r.right - 2 + shift, r.bottom - 1 + shift}, greyed);
  // The clip region would otherwise stay in the caller's device context and cut whatever is drawn
  // there next.
  SelectClipRgn(dc, nullptr);
}

}  // namespace standin
