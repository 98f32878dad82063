// Instant messages through the stand-in's Send Instant Message window.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <utility>

#include "client/client.h"
#include "im/im.h"
#include "testing/fixture.h"
#include "testing/without_client.h"
#include "testing/user_input.h"

namespace {

using testkit::MessagesAre;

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
  std::vector<standin::Received> OperationMessages(const std::string& tagPrefix) {
    return client.Record(tagPrefix, {WM_SETTEXT, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_CLOSE, WM_KEYDOWN, WM_KEYUP});
  }
  // The user's own Send Instant Message window "im1", half written, and the
  // client's answer to the user's own question still showing ("box"); the
  // client then opens a new window a moment after its keyword.
  void OpenUsersWindowAndBox() {
    client.Option("online", "Pal One");
    ravot::GoToKeyword(L"aol://9293:Pal One");
    client.SetText("im1/message", "see you at");
    ravot::ClickWindow(client.Window("im1/icon10"));
    ASSERT_TRUE(ravot::WaitFor([] { return ravot::LocateClientMessageBox() != nullptr; }, 5));
    client.Option("im-open-delay", "300");
    client.ClearRecord();
  }
  void ExpectUsersWindowAndBoxUntouched() {
    EXPECT_TRUE(testkit::MessagesAre(OperationMessages("im1"), {}));
    EXPECT_EQ(client.Text("im1/message"), "see you at");
    EXPECT_TRUE(testkit::MessagesAre(OperationMessages("box/"), {}));
    EXPECT_NE(client.Window("box"), nullptr);
  }
};

// The person was typing a keyword of their own: the operations' keywords go
// out alone, and the person's text comes back with its caret.
TEST_F(InstantMessages, TheKeywordBoxKeepsWhatThePersonTypedThere) {
  const testkit::Typed left{"aol://bud", 6, 6};
  client.Option("online", "Pal One");
  for (const auto& [name, run] : std::initializer_list<std::pair<const char*, std::function<void()>>>{
           {"SendInstantMessage", [] { ravot::SendInstantMessage(L"Pal One", L"hi"); }},
           {"CheckScreenNameOnline", [] { EXPECT_TRUE(ravot::CheckScreenNameOnline(L"Pal One")); }}}) {
    SCOPED_TRACE(name);
    client.SetTyped("keyword", left);
    client.ClearRecord();
    run();
    EXPECT_EQ(Keywords(), (std::vector<std::string>{"aol://9293:Pal One", left.text}));
    EXPECT_EQ(client.TypedIn("keyword"), left);
  }
  EXPECT_EQ(client.SentIms().size(), 1u);
}

TEST_F(InstantMessages, SendWritesTheMessageAndPressesTheNinthIconOnceItExists) {
  client.Option("im-icon-delay", "60");  // the icons appear one by one
  ravot::SendInstantMessage(L"Pal One", L"hi \u00B7 there");
  EXPECT_EQ(Keywords(), std::vector<std::string>{"aol://9293:Pal One"});
  EXPECT_EQ(ClickedIcons(), std::vector<std::string>{"im1/icon9"});
  EXPECT_TRUE(
      MessagesAre(client.Record("im1/message", {WM_SETTEXT}), {{"im1/message", WM_SETTEXT, 0, 0, "hi \xB7 there"}}));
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
  EXPECT_TRUE(MessagesAre(client.Record("box/Button1", {WM_KEYDOWN, WM_KEYUP}),
                          {{"box/Button1", WM_KEYDOWN, VK_SPACE}, {"box/Button1", WM_KEYUP, VK_SPACE}}));
  EXPECT_TRUE(MessagesAre(client.Record("im1", {WM_CLOSE}), {{"im1", WM_CLOSE}}));
}

// Only the window that the keyword opened is written in and pressed, and only
// a box that shows after the press is the client's answer.
TEST_F(InstantMessages, SendActsOnlyOnTheWindowItsKeywordOpened) {
  OpenUsersWindowAndBox();
  ravot::SendInstantMessage(L"Pal Two", L"hello");
  ExpectUsersWindowAndBoxUntouched();
  EXPECT_EQ(ClickedIcons(), std::vector<std::string>{"im2/icon9"});
  const auto sent = client.SentIms();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].to, "Pal Two");
  EXPECT_EQ(sent[0].message, "hello");
  EXPECT_EQ(client.Window("im2"), nullptr);
}

TEST_F(InstantMessages, CheckOnlineActsOnlyOnTheWindowItsKeywordOpenedAndReadsOnlyTheNewBox) {
  OpenUsersWindowAndBox();
  EXPECT_FALSE(ravot::CheckScreenNameOnline(L"Pal Two"));  // the user's box says Pal One is online
  ExpectUsersWindowAndBoxUntouched();
  EXPECT_EQ(ClickedIcons(), std::vector<std::string>{"im2/icon10"});
  EXPECT_TRUE(testkit::MessagesAre(OperationMessages("box2/"),
                                   {{"box2/Button1", WM_KEYDOWN, VK_SPACE}, {"box2/Button1", WM_KEYUP, VK_SPACE}}));
  EXPECT_TRUE(testkit::MessagesAre(OperationMessages("im2"),
                                   {{"im2/icon10", WM_LBUTTONDOWN}, {"im2/icon10", WM_LBUTTONUP}, {"im2", WM_CLOSE}}));
}

// The client answers the press of a box's button by closing the box, and the
// press gets no answer: it did its work, and the operation goes on with the
// steps after it.
TEST_F(InstantMessages, APressThatClosedItsBoxUnansweredIsDone) {
  constexpr long kBusyMs = ravot::limits::kSendMilliseconds + 600;
  struct Case {
    const char* name;
    const char* button;  // the box's button that the operation presses
    bool (*run)();
    const char* closed;  // the window the operation closes after the press
  };
  const Case cases[] = {
      {"online: OK, then the window is closed", "box/Button1", [] { return ravot::CheckScreenNameOnline(L"Pal One"); },
       "im1"},
      {"alive: the save question's No, then the answer", "box/Button2",
       [] { return ravot::CheckScreenNameAlive(L"Pal One"); }, "write1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    client.Reset();
    client.Option("online", "Pal One");
    client.Misbehave(c.button, "die-unanswered", {WM_KEYUP, kBusyMs});
    EXPECT_TRUE(c.run());
    EXPECT_EQ(client.Record(c.button, {WM_KEYUP}).size(), 1u);
    EXPECT_EQ(client.Record(c.closed, {WM_CLOSE}).size(), 1u);
    EXPECT_TRUE(testkit::Eventually([&] { return !client.Window(c.closed) && !ravot::LocateClientMessageBox(); }, 5));
  }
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
  testkit::ExpectEachReturnsAtOnceWithoutClient(
      client, {
                  {"SwitchImsOn", [] { ravot::SwitchImsOn(); }},
                  {"CheckScreenNameOnline", [] { EXPECT_FALSE(ravot::CheckScreenNameOnline(L"Pal One")); }},
              });
}

}  // namespace
