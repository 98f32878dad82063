// What a person has typed and not sent in the boxes the library writes into
// (the room's input box, the keyword box) comes back after our line, with its
// caret and selection, and the client hears only our line. Against the
// stand-in in its own process, whose boxes are edit controls as the client's
// are, pre-filled as a person left them.
#include <gtest/gtest.h>

#include <functional>

#include "client/client.h"
#include "standin/protocol.h"
#include "testing/fixture.h"

namespace {

using testkit::MessagesAre;
using testkit::Typed;

constexpr char kInput[] = "room:Lobby/input";

class TypedText : public WithStandin {
 protected:
  void SetUp() override {
    WithStandin::SetUp();
    client.OpenRoom("Lobby");
  }
  // The texts written into a box, in order.
  std::vector<std::string> Written(const std::string& tag) {
    std::vector<std::string> texts;
    for (const auto& r : client.Record(tag, {WM_SETTEXT})) texts.push_back(r.text);
    return texts;
  }
  // The person types `text` at the caret of the box right after it has handled
  // `message` (with wParam `wParam`; -1: any).
  void TypesAfter(const std::string& tag, UINT message, const std::string& text, long wParam = -1) {
    std::vector<std::string> words = {"misbehave", tag, "type-after", std::to_string(message), standin::Hex(text)};
    if (wParam >= 0) words.push_back(std::to_string(wParam));
    client.Command(words);
  }
};

// The boxes answer EM_GETSEL as the client's do: start and end in order, the
// caret at one of them, a selection of everything as the whole text.
TEST_F(TypedText, TheBoxesAnswerWhatThePersonLeftInThem) {
  struct Case {
    const char* tag;
    Typed left;  // as EM_SETSEL set it
    Typed read;
  };
  const Case cases[] = {
      {kInput, {"wait, what I meant was", 4, 4}, {"wait, what I meant was", 4, 4}},
      {kInput, {"wait, what I meant was", 10, 5}, {"wait, what I meant was", 5, 10}},  // selected leftwards
      {"keyword", {"aol://half", 0, -1}, {"aol://half", 0, 10}},                       // everything selected
      {"keyword", {"", 0, 0}, {"", 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tag + (" " + c.left.text));
    client.SetTyped(c.tag, c.left);
    EXPECT_EQ(client.TypedIn(c.tag), c.read);
    const auto typed = ravot::TryReadTypedText(client.Window(c.tag));
    ASSERT_TRUE(typed);
    EXPECT_EQ(Typed({ravot::ToWindows1252(typed->text), static_cast<int>(typed->selectionStart),
                     static_cast<int>(typed->selectionEnd)}),
              c.read);
  }
}

// A box the person left empty is asked its length and gets the line and the
// keys, nothing more.
TEST_F(TypedText, AnEmptyBoxGetsExactlyTheLineAndItsKeys) {
  ravot::PostChatLine(L"hello");
  EXPECT_TRUE(MessagesAre(client.Record(kInput),
                          {{kInput, WM_GETTEXTLENGTH}, {kInput, WM_SETTEXT, 0, 0, "hello"}, {kInput, WM_CHAR, 13}}));
  EXPECT_EQ(client.Said("Lobby"), std::vector<std::string>{"hello"});
}

TEST_F(TypedText, HalfTypedTextComesBackWithItsCaretAndSelection) {
  struct Case {
    const char* name;
    const char* tag;
    Typed typed;
    std::function<void()> say;
    std::string line;             // what the client was given
    std::function<void()> heard;  // checks that the client heard our line alone
  };
  const Case cases[] = {
      {"room, caret at the end",
       kInput,
       {"wait, what I meant was", 22, 22},
       [] { ravot::PostChatLine(L"\u00B7 idle 3m"); },
       "\xB7 idle 3m",
       [&] { EXPECT_EQ(client.Said("Lobby"), std::vector<std::string>{"\xB7 idle 3m"}); }},
      {"room, a word selected",
       kInput,
       {"wait, what I meant was", 11, 12},
       [&] { ravot::PostChatLineInRoom(client.Window("room:Lobby"), L"brb"); },
       "brb",
       [&] { EXPECT_EQ(client.Said("Lobby"), std::vector<std::string>{"brb"}); }},
      {"keyword box, caret in the middle",
       "keyword",
       {"aol://half", 3, 3},
       [] { ravot::EnterChatRoom(L"Den"); },
       "aol://2719:2-2-Den",
       [&] {
         EXPECT_NE(client.Window("room:Den"), nullptr);
         EXPECT_EQ(client.Said("Den"), std::vector<std::string>{});
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    client.Reset();
    client.OpenRoom("Lobby");
    client.SetTyped(c.tag, c.typed);
    c.say();
    c.heard();
    EXPECT_EQ(client.TypedIn(c.tag), c.typed);
    EXPECT_EQ(Written(c.tag), (std::vector<std::string>{c.line, c.typed.text}));
  }
  // The last box, message by message: our keyword and its keys, the person's text, their caret.
  EXPECT_TRUE(MessagesAre(client.Record("keyword", {WM_SETTEXT, WM_CHAR, EM_SETSEL}),
                          {{"keyword", WM_SETTEXT, 0, 0, "aol://2719:2-2-Den"},
                           {"keyword", WM_CHAR, 32},
                           {"keyword", WM_CHAR, 13},
                           {"keyword", WM_SETTEXT, 0, 0, "aol://half"},
                           {"keyword", EM_SETSEL, 3, 3}}));
}

// What the person types meanwhile, and a client that does not take our line
// or does not answer: nothing of theirs goes out, and their text comes back
// whenever the client is seen to have taken our line, or not to have.
TEST_F(TypedText, NothingOfThePersonsGoesOutWhateverHappensMeanwhile) {
  constexpr long kSendMs = ravot::limits::kSendMilliseconds;
  const Typed left{"wait, I meant", 6, 6};
  struct Case {
    const char* name;
    std::function<void()> meanwhile;
    std::vector<std::string> said;
    Typed after;
  };
  const Case cases[] = {
      {"typed right after the line went: into their text, at their caret",
       [&] { TypesAfter(kInput, WM_CHAR, "so ", 13); },
       {"brb"},
       {"wait, so I meant", 9, 9}},
      // The limit: a key between our read and our line is overwritten by it.
      {"typed between our read and our line", [&] { TypesAfter(kInput, WM_GETTEXT, "x"); }, {"brb"}, left},
      {"Enter does not send the line",
       [&] {
         client.Misbehave(kInput, "ignore", {WM_CHAR, 13});
       },
       {},
       left},
      {"no answer to our line: it never goes, their text comes in behind it",
       [&] {
         client.Misbehave(kInput, "hang-after", {WM_GETTEXT, kSendMs + 600});
       },
       {},
       left},
      {"busy after the Enter, answering within the wait",
       [&] {
         client.Misbehave(kInput, "hang-after", {WM_CHAR, kSendMs + 400, 13});
       },
       {"brb"},
       left},
      // The limit: a client that answers nothing once told to send leaves the
      // box as it is, for a text written into it then could go out.
      {"busy after the Enter past the wait",
       [&] {
         client.Misbehave(kInput, "hang-after", {WM_CHAR, 3 * kSendMs + 1000, 13});
       },
       {"brb"},
       {"", 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    client.Reset();
    client.OpenRoom("Lobby");
    client.SetTyped(kInput, left);
    c.meanwhile();
    ravot::PostChatLine(L"brb");
    EXPECT_EQ(client.Said("Lobby"), c.said);
    EXPECT_EQ(client.TypedIn(kInput), c.after);
  }
}

// A box that announces a length far beyond its text is read into room for a
// line or a few, not for the length it announced; a text that really is long
// is read again, whole, and comes back whole.
TEST_F(TypedText, ABoxIsReadForTheTextItHasNotTheLengthItAnnounces) {
  struct Case {
    const char* name;
    std::string text;
    bool huge;  // the length is answered as 0x7FFFFFF0
  };
  const Case cases[] = {{"a short text, a huge length", "wait, what I meant", true},
                        {"a long text", std::string(6000, 'x') + "end", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    client.Reset();
    client.OpenRoom("Lobby");
    client.SetTyped(kInput, {c.text, 4, 4});
    if (c.huge) client.Misbehave(kInput, "huge-length");
    ravot::PostChatLine(L"brb");
    client.Misbehave(kInput, "none");
    EXPECT_EQ(client.TypedIn(kInput), Typed({c.text, 4, 4}));
    EXPECT_EQ(client.Said("Lobby"), std::vector<std::string>{"brb"});
    const auto reads = client.Record(kInput, {WM_GETTEXT});
    ASSERT_FALSE(reads.empty());
    const WPARAM room = ravot::limits::kTypedTextCharacters + ravot::limits::kTypedTextSlackCharacters + 1;
    EXPECT_EQ(reads.front().wParam, room);
    if (!c.huge) {
      ASSERT_GE(reads.size(), 2u);
      EXPECT_GT(reads[1].wParam, c.text.size());
    }
  }
}

// The keyword box that keeps our keyword after Enter (a client may show it
// there): the space typed behind it is ours too, and the person gets their
// own text back without it.
TEST_F(TypedText, AKeywordLeftInTheBoxIsOursWithItsSpace) {
  client.SetTyped("keyword", {"aol://half", 10, 10});
  client.Misbehave("keyword", "ignore", {WM_CHAR, 13});
  ravot::EnterChatRoom(L"Den");
  EXPECT_EQ(client.TypedIn("keyword"), Typed({"aol://half", 10, 10}));
  EXPECT_EQ(client.Window("room:Den"), nullptr);
}

}  // namespace
