// The room's view of the stand-in shows what was said as the room's people see
// it (the banners' markup rendered), while its text stays the bytes said.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "client/client.h"
#include "standin/styled_view.h"
#include "testing/fixture.h"
#include "testing/screenshot.h"
#include "testing/user_input.h"

namespace {

constexpr COLORREF kBannerBlue = RGB(0x00, 0x80, 0xFF);

class RoomView : public WithStandin {
 protected:
  void SetUp() override {
    WithStandin::SetUp();
    client.OpenRoom("Lobby", {"Guest Zop"});
  }
  std::string Shown() { return standin::Unhex(client.Command({"shown", "room:Lobby/view"})); }
  RECT ShownBox(size_t first, size_t count) {
    std::istringstream in(
        client.Command({"shownbox", "room:Lobby/view", std::to_string(first), std::to_string(count)}));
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
  ASSERT_EQ(shown,
            "Guest Zop:\t\xB7 rav\xF8t idle \xB7 z\xF8p \xB7 l\xF8"
            "ad \xB7");
  const RECT speaker = ShownBox(0, 10);  // "Guest Zop:"
  const RECT boldL = ShownBox(shown.find("l\xF8"
                                         "ad"),
                              1);                          // bold
  const RECT plainL = ShownBox(shown.find("dle") + 1, 1);  // in "idle", plain
  const RECT lastDot = ShownBox(shown.size() - 1, 1);      // after </font>: the view's own colour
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
