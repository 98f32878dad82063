// The chat room locator, chat posting and keywords, against the stand-in client
// in its own process, checked against what its windows received.
#include <gtest/gtest.h>

#include "client/client.h"
#include "testing/fixture.h"

namespace {

using testkit::MessagesAre;

class Chat : public WithStandin {
 protected:
  // Keeps just the text of each WM_SETTEXT recorded for the tag, in order, so comparing the whole
  // list also catches a write too many.
  std::vector<std::string> TextsSentTo(const std::string& tag) {
    std::vector<std::string> texts;
    for (const auto& r : client.Record(tag, {WM_SETTEXT})) texts.push_back(r.text);
    return texts;
  }
};

// Both rooms satisfy the locator, so the one opened last, lying in front, must win. The other
// room's view stays empty, and the front input is empty again once its line was said.
TEST_F(Chat, LineGoesToFrontMostOfTwoRooms) {
  client.OpenRoom("Back Room");
  HWND front = client.OpenRoom("Front Room");
  EXPECT_EQ(ravot::LocateChatRoom(), front);
  ravot::PostChatLine(L"hello");
  EXPECT_EQ(client.Said("Front Room"), std::vector<std::string>{"hello"});
  EXPECT_EQ(client.Text("room:Back Room/view"), "");
  EXPECT_EQ(client.Text("room:Front Room/input"), "");
}

TEST_F(Chat, WindowsThatOnlyNearlyLookLikeRoomsArePassedOver) {
  client.OpenRoom("Real Room");
  client.Command({"nearroom", "No Icons"});  // front-most, but without "_AOL_Icon"
  EXPECT_EQ(ravot::LocateChatRoom(), client.Window("room:Real Room"));
  ravot::PostChatLine(L"x");
  EXPECT_EQ(client.Said("Real Room"), std::vector<std::string>{"x"});
  // The tag is matched as a prefix, so this covers the near-room's controls as well as its own
  // window.
  EXPECT_TRUE(client.Record("near:").empty());
}

// The locator still accepts this room, so it is PostChatLine that must hold back: it sends nothing
// at all rather than write into the single text control it finds.
TEST_F(Chat, RoomWithOneTextControlReceivesNothing) {
  client.Command({"oneedit", "Odd Room"});
  EXPECT_NE(ravot::LocateChatRoom(), nullptr);
  ravot::PostChatLine(L"lost");
  EXPECT_TRUE(client.Record("room:Odd Room").empty());
}

// The person's half-typed text is not lost to our line (typed_text_tests.cpp):
// the empty line goes out alone and the text comes back.
TEST_F(Chat, LineIsWrittenThenEnteredAndEmptyTextStillEnters) {
  client.OpenRoom("Lobby");
  client.SetText("room:Lobby/input", "half typed");
  ravot::PostChatLine(L"");
  // The order matters: 13 is Enter, and the typed text may come back only after it, or the
  // half-typed words would themselves be said in the room.
  EXPECT_TRUE(MessagesAre(client.Record("room:Lobby/input", {WM_SETTEXT, WM_CHAR}),
                          {{"room:Lobby/input", WM_SETTEXT, 0, 0, ""},
                           {"room:Lobby/input", WM_CHAR, 13, 0},
                           {"room:Lobby/input", WM_SETTEXT, 0, 0, "half typed"}}));
  EXPECT_EQ(client.Text("room:Lobby/input"), "half typed");
  // One empty string, not an empty list: the Enter counted as a line although the box held
  // nothing.
  EXPECT_EQ(client.Said("Lobby"), std::vector<std::string>{""});
}

TEST_F(Chat, ClientReceivesWindows1252Bytes) {
  client.OpenRoom("Lobby");
  // What Windows-1252 lacks is "?", never a look-alike: not "Amy", not a plain '"'.
  ravot::PostChatLine(L"\u00B7 rav\u00F8t idle\u00B9 \u20AC \u4E2D \u0100my \uFF02hi\uFF02");
  // The euro sign moves from U+20AC to byte 0x80, while U+00B7, U+00F8 and U+00B9 keep their
  // values as single bytes.
  const std::string expected = "\xB7 rav\xF8t idle\xB9 \x80 ? ?my ?hi?";
  // The box was empty beforehand, so one write is recorded and no earlier text is put back after
  // it.
  EXPECT_EQ(TextsSentTo("room:Lobby/input"), std::vector<std::string>{expected});
  EXPECT_EQ(client.Said("Lobby"), std::vector<std::string>{expected});
}

TEST_F(Chat, RoomKeywordsReachTheKeywordBoxUnchangedBehindTheirPrefix) {
  struct Case {
    void (*enter)(const std::wstring&);
    std::string prefix;
  };
  const Case cases[] = {{ravot::EnterChatRoom, "aol://2719:2-2-"},
                        {ravot::EnterChatRoom61, "aol://2719:61-2-"},
                        {ravot::EnterChatRoom21, "aol://2719:21-2-"}};
  for (const auto& c : cases) {
    // Every case opens a room of the same name, so without a fresh start an earlier case's room or
    // messages could satisfy this one.
    client.Reset();
    c.enter(L"Two  Words 2");
    // The doubled space and the final "2" must arrive as given. The text is followed by a space
    // (32) and then Enter (13).
    EXPECT_TRUE(MessagesAre(
        client.Record("keyword", {WM_SETTEXT, WM_CHAR}),
        {{"keyword", WM_SETTEXT, 0, 0, c.prefix + "Two  Words 2"}, {"keyword", WM_CHAR, 32}, {"keyword", WM_CHAR, 13}}))
        << c.prefix;
    // The client opened the room: the line now goes there.
    ravot::PostChatLine(L"here");
    EXPECT_EQ(client.Said("Two  Words 2"), std::vector<std::string>{"here"}) << c.prefix;
  }
}

TEST_F(Chat, EmptyKeywordStillSendsSpaceAndEnterAndUnknownOpensNothing) {
  ravot::GoToKeyword(L"");
  ravot::GoToKeyword(L"no such place");
  // The record runs on across both calls, so two full rounds of text, space and Enter are
  // expected, the first with an empty text.
  EXPECT_TRUE(
      MessagesAre(client.Record("keyword", {WM_SETTEXT, WM_CHAR}), {{"keyword", WM_SETTEXT, 0, 0, ""},
                                                                    {"keyword", WM_CHAR, 32},
                                                                    {"keyword", WM_CHAR, 13},
                                                                    {"keyword", WM_SETTEXT, 0, 0, "no such place"},
                                                                    {"keyword", WM_CHAR, 32},
                                                                    {"keyword", WM_CHAR, 13}}));
  EXPECT_EQ(ravot::LocateChatRoom(), nullptr);
}

TEST_F(Chat, PostToAHungRoomReturnsWithinTheSendLimit) {
  client.OpenRoom("Lobby");
  // The hang has to outlast the send limit and the half second allowed below, or a late answer
  // could pass for a send given up in time.
  client.Hang(4000);
  const double start = ravot::MonotonicSeconds();
  ravot::PostChatLine(L"anyone?");
  const double took = ravot::MonotonicSeconds() - start;
  // The bound covers one timed-out send and half a second for everything else, not a full limit
  // for each message of the line.
  EXPECT_LT(took, ravot::limits::kSendMilliseconds / 1000.0 + 0.5);
  // No Enter followed the text that got no answer.
  EXPECT_TRUE(client.Record("room:Lobby/input", {WM_CHAR}).empty());
  EXPECT_TRUE(client.Said("Lobby").empty());
}

}  // namespace
