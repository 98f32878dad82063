// The room's view of the stand-in shows what was said as the room's people see
// it (the banners' markup rendered), while its text stays the bytes said.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <sstream>

#include "client/client.h"
#include "standin/styled_view.h"
#include "testing/fixture.h"
#include "testing/screenshot.h"
#include "testing/user_input.h"

namespace standin {
void PrintTo(const StyledRun& run, std::ostream* os) {
  *os << '"' << run.text << "\" face \"" << run.style.face << "\" colour " << std::hex << run.style.color << std::dec
      << (run.style.bold ? " bold" : "") << (run.style.italic ? " italic" : "") << (run.style.underline ? " underline" : "");
}
}  // namespace standin

namespace {

using standin::StyledRun;
using standin::TextStyle;

constexpr COLORREF kBannerBlue = RGB(0x00, 0x80, 0xFF);

// ---- The markup of a line ----------------------------------------------------

TextStyle Style(std::string face, COLORREF color, bool bold = false, bool italic = false, bool underline = false) {
  return {std::move(face), color, bold, italic, underline};
}

struct MarkupCase {
  const char* what;
  std::string line;
  std::vector<StyledRun> runs;
};

TEST(Markup, LinesShowAsTheRoomSeesThem) {
  const TextStyle plain;
  const TextStyle tahomaBlue = Style("tahoma", kBannerBlue), tahomaBlueBold = Style("tahoma", kBannerBlue, true);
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
        {"\xF8" "ad ", tahomaBlue},
        {"\xB7", Style("tahoma", CLR_INVALID)}}},
      {"tags the room does not know, and a lone \"<\", are text",
       "a < b <a href=x>link</a> <hr> <3 <b",
       {{"a < b <a href=x>link</a> <hr> <3 <b", plain}}},
      {"the advertise banner's anchor written \"< a\" is text",
       "<B>x</B>< a href=http://zop.example/ravot>zop online</a>",
       {{"x", Style("", CLR_INVALID, true)}, {"< a href=http://zop.example/ravot>zop online</a>", plain}}},
      {"any letter case, quoted values, both attributes in one tag",
       "<FONT FACE=\"Comic Sans MS\" Color='#FF0000'><b>x</B></Font>y",
       {{"x", Style("Comic Sans MS", RGB(255, 0, 0), true)}, {"y", plain}}},
      {"each </font> closes the last one open; closers of nothing are dropped",
       "</font></b>a<font color=#010203>b<font face=x>c</font>d</font>e",
       {{"a", plain}, {"b", Style("", RGB(1, 2, 3))}, {"c", Style("x", RGB(1, 2, 3))}, {"d", Style("", RGB(1, 2, 3))},
        {"e", plain}}},
      {"a colour that is no #rrggbb keeps the one before",
       "<font color=#0080ff><font color=blue>x</font><font color=#12345>y",
       {{"xy", Style("", kBannerBlue)}}},
      {"italic and underline, overlapping",
       "<i>a<u>b</i>c</u>d",
       {{"a", Style("", CLR_INVALID, false, true)}, {"b", Style("", CLR_INVALID, false, true, true)},
        {"c", Style("", CLR_INVALID, false, false, true)}, {"d", plain}}},
      {"nested bold stays bold until its last close", "<b><b>a</b>b</b>c",
       {{"ab", Style("", CLR_INVALID, true)}, {"c", plain}}},
  };
  for (const auto& c : cases) EXPECT_EQ(standin::ParseMarkup(c.line), c.runs) << c.what;
}

// ---- The view in the stand-in -----------------------------------------------

class RoomView : public WithStandin {
 protected:
  void SetUp() override {
    WithStandin::SetUp();
    client.OpenRoom("Lobby", {"Guest Zop"});
  }
  std::string Shown() { return standin::Unhex(client.Command({"shown", "room:Lobby/view"})); }
  RECT ShownBox(size_t first, size_t count) {
    std::istringstream in(client.Command({"shownbox", "room:Lobby/view", std::to_string(first), std::to_string(count)}));
    RECT r{};
    in >> r.left >> r.top >> r.right >> r.bottom;
    return r;
  }
};

// How much of a box the banner's blue covers, in pixels: blue on white keeps
// its red channel at 0 where fully covered and at 255 where not at all.
double BlueInk(const testkit::Screenshot& shot, RECT box) {
  double ink = 0;
  for (int y = box.top; y < box.bottom; ++y)
    for (int x = box.left; x < box.right; ++x) {
      const COLORREF c = shot.At(x, y);
      if (GetBValue(c) > 200 && GetRValue(c) < GetBValue(c)) ink += (255.0 - GetRValue(c)) / 255.0;
    }
  return ink;
}

bool Holds(const testkit::Screenshot& shot, COLORREF color, RECT box) {
  return shot.BoundsOf(color, box).right >= box.left;
}

bool HoldsDarkInk(const testkit::Screenshot& shot, RECT box) {
  for (int y = box.top; y < box.bottom; ++y)
    for (int x = box.left; x < box.right; ++x) {
      const COLORREF c = shot.At(x, y);
      if (GetRValue(c) < 80 && GetGValue(c) < 80 && GetBValue(c) < 80) return true;
    }
  return false;
}

TEST_F(RoomView, ABannerShowsInItsBlueWithItsBoldLettersAndReadsBackAsSaid) {
  const std::wstring banner =
      L"<font face=tahoma><font color=#0080ff>\u00B7 <B>r</B>av\u00F8t <B>i</B>dle \u00B7 <B>z</B>\u00F8p \u00B7 "
      L"<B>l</B>\u00F8ad </font>\u00B7";
  ravot::PostChatLine(banner);

  // What the library reads is the bytes said, markup and all.
  const std::string said = "Guest Zop:\t" + ravot::ToWindows1252(banner);
  EXPECT_EQ(ravot::ToWindows1252(ravot::ReadWindowText(client.Window("room:Lobby/view"))), said);
  EXPECT_EQ(client.Text("room:Lobby/view"), said);

  const std::string shown = Shown();
  ASSERT_EQ(shown, "Guest Zop:\t\xB7 rav\xF8t idle \xB7 z\xF8p \xB7 l\xF8" "ad \xB7");
  const RECT speaker = ShownBox(0, 10);                       // "Guest Zop:"
  const RECT boldL = ShownBox(shown.find("l\xF8" "ad"), 1);   // bold
  const RECT plainL = ShownBox(shown.find("dle") + 1, 1);     // in "idle", plain
  const RECT lastDot = ShownBox(shown.size() - 1, 1);         // after </font>: the view's own colour
  const RECT blueText = {ShownBox(11, 1).left, speaker.top, lastDot.left, speaker.bottom};

  std::unique_ptr<testkit::Screenshot> shot;
  ASSERT_TRUE(testkit::Eventually([&] {
    shot = std::make_unique<testkit::Screenshot>();
    return Holds(*shot, kBannerBlue, boldL) && HoldsDarkInk(*shot, lastDot);
  })) << "the banner's blue never showed";
  shot->Save(testkit::ProgramBeside(L"room-view.bmp"));

  EXPECT_TRUE(Holds(*shot, kBannerBlue, plainL));
  EXPECT_FALSE(Holds(*shot, kBannerBlue, speaker)) << "the speaker's name is plain";
  EXPECT_TRUE(HoldsDarkInk(*shot, speaker));
  EXPECT_FALSE(Holds(*shot, kBannerBlue, lastDot)) << "</font> ended the blue";
  EXPECT_FALSE(HoldsDarkInk(*shot, blueText)) << "the banner's text is all blue";
  // The same letter, bold and plain, in the same face and size: bold is wider
  // and darker (at 10 points about 1.4 times the ink).
  EXPECT_GT(boldL.right - boldL.left, plainL.right - plainL.left);
  EXPECT_GT(BlueInk(*shot, boldL), 1.2 * BlueInk(*shot, plainL));
}

TEST_F(RoomView, WhatIsShownFollowsEveryChangeOfTheText) {
  ravot::PostChatLine(L"<b>one</b>");
  ravot::PostChatLine(L"two <i>2</i>");
  EXPECT_EQ(Shown(), "Guest Zop:\tone\rGuest Zop:\ttwo 2");
  // Lines set from outside, not only said: a line without a speaker is all markup.
  client.SetText("room:Lobby/view", "<b>x</b>\r\nA:\t<u>y</u>\rB:\tz\n");
  EXPECT_EQ(Shown(), "x\rA:\ty\rB:\tz\r");
  // A line that shows nothing is still a line.
  client.SetText("room:Lobby/view", "<b></b>");
  EXPECT_EQ(Shown(), "");
  ravot::PostChatLine(L"again");
  EXPECT_EQ(Shown(), "\rGuest Zop:\tagain");
  EXPECT_EQ(client.Said("Lobby"), (std::vector<std::string>{"<b></b>", "again"}));
  client.SetText("room:Lobby/view", "");
  EXPECT_EQ(Shown(), "");
}

}  // namespace
