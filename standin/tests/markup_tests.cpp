// The markup of a line said in a room, as the room's view renders it.
#include "standin/markup.h"

#include <gtest/gtest.h>

#include <ostream>

namespace standin {
// GoogleTest finds this by the argument's namespace, so it has to stand in standin beside
// StyledRun. The colour is printed in hexadecimal, and std::dec then sets the stream back.
void PrintTo(const StyledRun& run, std::ostream* os) {
  *os << '"' << run.text << "\" face \"" << run.style.face << "\" colour " << std::hex << run.style.color << std::dec
      << (run.style.bold ? " bold" : "") << (run.style.italic ? " italic" : "")
      << (run.style.underline ? " underline" : "");
}
}  // namespace standin

namespace {

using standin::StyledRun;
using standin::TextStyle;

// What "#0080ff" in a line's markup comes to.
constexpr standin::Color kBannerBlue = standin::ColorOf(0x00, 0x80, 0xFF);

TextStyle Style(std::string face, standin::Color color, bool bold = false, bool italic = false,
                bool underline = false) {
  return {std::move(face), color, bold, italic, underline};
}

// One line said and the exact runs it gives; `what` names the rule and is printed when the case
// fails.
struct MarkupCase {
  const char* what;
  std::string line;
  std::vector<StyledRun> runs;
};

// Compares whole lists of runs, so a wrong split fails just as a wrong style does. Neighbouring
// text of one style is expected as a single run: "x" and "y" in the bad colour case come out as
// "xy". In the nested font case "c" takes the inner face but keeps the outer colour, and "d" loses
// only the face.
TEST(Markup, LinesShowAsTheRoomSeesThem) {
  const TextStyle plain;
  const TextStyle tahomaBlue = Style("tahoma", kBannerBlue), tahomaBlueBold = Style("tahoma", kBannerBlue, true);
  // Some literals are split after "\xF8" because a hexadecimal escape takes in every hexadecimal
  // digit that follows, and the "a" and "d" of "ad" would be read as part of it.
  const MarkupCase cases[] = {
      {"the load banner",
       "<font face=tahoma><font color=#0080ff>\xB7 <B>r</B>av\xF8t <B>i</B>dle \xB7 <B>z</B>\xF8p \xB7 <B>l</B>\xF8"
       "ad </font>\xB7",
       {{"\xB7 ", tahomaBlue},
        {"r", tahomaBlueBold},
        {"av\xF8t ", tahomaBlue},
        {"i", tahomaBlueBold},
        {"dle \xB7 ", tahomaBlue},
        {"z", tahomaBlueBold},
        {"\xF8p \xB7 ", tahomaBlue},
        {"l", tahomaBlueBold},
        {"\xF8"
         "ad ",
         tahomaBlue},
        {"\xB7", Style("tahoma", standin::kNoColor)}}},
      {"tags the room does not know, and a lone \"<\", are text",
       "a < b <a href=x>link</a> <hr> <3 <b",
       {{"a < b <a href=x>link</a> <hr> <3 <b", plain}}},
      {"the advertise banner's anchor written \"< a\" is text",
       "<B>x</B>< a href=http://zop.example/ravot>zop online</a>",
       {{"x", Style("", standin::kNoColor, true)}, {"< a href=http://zop.example/ravot>zop online</a>", plain}}},
      {"any letter case, quoted values, both attributes in one tag",
       "<FONT FACE=\"Comic Sans MS\" Color='#FF0000'><b>x</B></Font>y",
       {{"x", Style("Comic Sans MS", standin::ColorOf(255, 0, 0), true)}, {"y", plain}}},
      {"each </font> closes the last one open; closers of nothing are dropped",
       "</font></b>a<font color=#010203>b<font face=x>c</font>d</font>e",
       {{"a", plain},
        {"b", Style("", standin::ColorOf(1, 2, 3))},
        {"c", Style("x", standin::ColorOf(1, 2, 3))},
        {"d", Style("", standin::ColorOf(1, 2, 3))},
        {"e", plain}}},
      {"a colour that is no #rrggbb keeps the one before",
       "<font color=#0080ff><font color=blue>x</font><font color=#12345>y",
       {{"xy", Style("", kBannerBlue)}}},
      {"italic and underline, overlapping",
       "<i>a<u>b</i>c</u>d",
       {{"a", Style("", standin::kNoColor, false, true)},
        {"b", Style("", standin::kNoColor, false, true, true)},
        {"c", Style("", standin::kNoColor, false, false, true)},
        {"d", plain}}},
      {"nested bold stays bold until its last close",
       "<b><b>a</b>b</b>c",
       {{"ab", Style("", standin::kNoColor, true)}, {"c", plain}}},
  };
  // EXPECT_EQ lets the remaining cases run after one has failed.
  for (const auto& c : cases) EXPECT_EQ(standin::ParseMarkup(c.line), c.runs) << c.what;
}

}  // namespace
