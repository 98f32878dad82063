// Instant messages through the stand-in's Send Instant Message window.
#include <gtest/gtest.h>

#include "client/client.h"
#include "im/im.h"
#include "testing/fixture.h"

namespace {

class InstantMessages : public WithStandin {
 protected:
  std::vector<std::string> Keywords() {
    std::vector<std::string> typed;
    for (const auto& r : client.Record("keyword", {WM_SETTEXT})) typed.push_back(r.text);
    return typed;
  }
  std::vector<std::string> ClickedIcons() {
    std::vector<std::string> tags;
    for (const auto& r : client.Record("im", {WM_LBUTTONUP})) tags.push_back(r.tag);
    return tags;
  }
  bool ImWindowOpen() { return ravot::FindChild(ravot::FindClientMdiArea(), "AOL Child", L"Send Instant Message"); }
};

TEST_F(InstantMessages, SendWritesTheMessageAndPressesTheNinthIconOnceItExists) {
  client.Option("im-icon-delay", "60");  // the icons appear one by one
  ravot::SendInstantMessage(L"Pal One", L"hi \u00B7 there");
  EXPECT_EQ(Keywords(), std::vector<std::string>{"aol://9293:Pal One"});
  EXPECT_EQ(ClickedIcons(), std::vector<std::string>{"im1/icon9"});
  const auto written = client.Record("im1/message", {WM_SETTEXT});
  ASSERT_EQ(written.size(), 1u);
  EXPECT_EQ(written[0].text, "hi \xB7 there");
  const auto sent = client.SentIms();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].to, "Pal One");
  EXPECT_EQ(sent[0].message, "hi \xB7 there");
  EXPECT_FALSE(ImWindowOpen());
}

TEST_F(InstantMessages, RefusalBoxIsAnsweredAndTheWindowClosed) {
  client.Option("refuse-im", "1");
  ravot::SendInstantMessage(L"Nobody", L"x");
  // The answers are posted: once they are handled, the box and the window are gone.
  EXPECT_TRUE(ravot::WaitFor([&] { return !ImWindowOpen() && !ravot::FindTopWindow("#32770", L"America Online"); }, 5));
  EXPECT_TRUE(client.SentIms().empty());
  const auto answered = client.Record("box/Button1", {WM_KEYDOWN, WM_KEYUP});
  ASSERT_EQ(answered.size(), 2u);
  EXPECT_EQ(answered[0].wParam, static_cast<WPARAM>(VK_SPACE));
  EXPECT_EQ(answered[1].message, static_cast<UINT>(WM_KEYUP));
  const auto closes = client.Record("im1", {WM_CLOSE});
  ASSERT_EQ(closes.size(), 1u);
  EXPECT_EQ(closes[0].tag, "im1");
}

TEST_F(InstantMessages, SwitchesSendTheirNamesUntrimmed) {
  struct Case {
    void (*run)();
    std::string keyword, state;
  };
  const Case plain[] = {{ravot::SwitchImsOff, "aol://9293:$IM_OFF", "off"},
                        {ravot::SwitchImsOn, "aol://9293:$IM_ON", "on"}};
  for (const auto& c : plain) {
    client.Reset();
    c.run();
    EXPECT_EQ(Keywords(), std::vector<std::string>{c.keyword});
    EXPECT_EQ(client.Command({"imstate"}), c.state);
  }
  client.Reset();
  ravot::SwitchImsOffFor(L" Pal  Two ");
  ravot::SwitchImsOnFor(L"Pal3");
  EXPECT_EQ(Keywords(), (std::vector<std::string>{"aol://9293:$IM_OFF,  Pal  Two ", "aol://9293:$IM_ON, Pal3"}));
  const auto sent = client.SentIms();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].message, "=)");
  EXPECT_EQ(sent[1].message, "=)");
}

TEST_F(InstantMessages, CheckOnlineReadsTheAnswerOnceItIsASentence) {
  client.Option("online", "Pal One");
  client.Option("answer-delay", "300");  // the box shows "..." first
  client.Option("im-icon-delay", "30");
  EXPECT_TRUE(ravot::CheckScreenNameOnline(L"Pal One"));
  EXPECT_TRUE(ravot::WaitFor([&] { return !ImWindowOpen() && !ravot::FindTopWindow("#32770", L"America Online"); }, 5));
  EXPECT_EQ(ClickedIcons(), std::vector<std::string>{"im1/icon10"});
  EXPECT_EQ(client.Record("box/Button1", {WM_KEYDOWN, WM_KEYUP}).size(), 2u);
  EXPECT_EQ(client.Record("im1", {WM_CLOSE}).size(), 1u);

  client.Reset();
  EXPECT_FALSE(ravot::CheckScreenNameOnline(L"Pal Two"));  // "... is not currently signed on."
  EXPECT_TRUE(client.SentIms().empty());
}

TEST_F(InstantMessages, NotSignedOnGivesUpAtTheLimitAndClicksNothing) {
  client.Option("signedon", "0");
  ravot::limits::ClientWindowLimit limit(1.0);
  const double start = ravot::MonotonicSeconds();
  ravot::SendInstantMessage(L"Pal One", L"x");
  EXPECT_FALSE(ravot::CheckScreenNameOnline(L"Pal One"));
  const double took = ravot::MonotonicSeconds() - start;
  EXPECT_GE(took, 2 * 1.0);
  EXPECT_LT(took, 2 * 1.0 + 1);
  EXPECT_TRUE(ClickedIcons().empty());
}

// The message box does not take the message (the client is busy when it comes):
// Send is not pressed, for the box's old text would go out.
TEST_F(InstantMessages, AMessageTheBoxDidNotTakeIsNotSent) {
  constexpr long kBusyMs = ravot::limits::kSendMilliseconds + 600;
  client.Misbehave("keyword", "hang-after", {WM_CHAR, kBusyMs, 13});  // busy once the window is open
  ravot::SendInstantMessage(L"Pal One", L"hello");
  EXPECT_TRUE(client.Record("im1/icon9").empty());
  EXPECT_TRUE(client.SentIms().empty());
  EXPECT_TRUE(ImWindowOpen());
}

TEST_F(InstantMessages, WithoutClientReturnAtOnce) {
  client.Quit();
  const double start = ravot::MonotonicSeconds();
  ravot::SwitchImsOn();
  EXPECT_FALSE(ravot::CheckScreenNameOnline(L"Pal One"));
  EXPECT_LT(ravot::MonotonicSeconds() - start, 1.0);
}

}  // namespace
