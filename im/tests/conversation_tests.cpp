// Instant message conversations through the stand-in's conversation windows,
// and asking the client whether it takes a screen name as a mail recipient.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "client/client.h"
#include "im/im.h"
#include "testing/fixture.h"
#include "testing/user_input.h"
#include "testing/own_window.h"

namespace {

using testkit::MessagesAre;

class Conversations : public WithStandin {
 protected:
  // Opens a conversation with `name` (its caption as given, or the client's own).
  HWND Open(const std::string& name, std::optional<std::string> caption = std::nullopt, int icons = 10) {
    std::vector<std::string> words = {"conversation", name};
    if (caption) words.insert(words.end(), {*caption, std::to_string(icons)});
    return client.Window(client.Command(words));
  }
  std::vector<std::pair<std::string, std::string>> Replies() {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& line : standin::SplitWords(client.Command({"imreplies"}), '\n')) {
      const auto f = standin::SplitWords(line);
      if (f.size() >= 2) out.emplace_back(standin::Unhex(f[0]), standin::Unhex(f[1]));
    }
    return out;
  }
};

TEST_F(Conversations, LocateImWindowTakesCaptionsWithThePhraseAtOneOfTheFirstThreeCharacters) {
  const std::pair<const char*, bool> captions[] = {
      {"Instant Message From: Pal", true},
      {">Instant Message From: Pal", true},
      {"  Instant Message From: Pal", true},
      {"abcInstant Message From: Pal", false},
      {"Send Instant Message", false},
      {"instant message from: pal", false},
      {"Instant Messag", false},
      {"", false},
  };
  for (const auto& [caption, qualifies] : captions) {
    SCOPED_TRACE(caption);
    client.Reset();
    HWND window = Open("Pal", caption);
    EXPECT_EQ(ravot::LocateImWindow(), qualifies ? window : nullptr);
  }
}

TEST_F(Conversations, TheFrontMostConversationIsReadAndTheWindowsInFrontOfItPassedOver) {
  Open("Pal One");
  HWND second = Open("Pal Two");
  Open("Zed", "abcInstant Message From: Zed");
  ravot::GoToKeyword(L"aol://9293:Zed");  // the client's Send Instant Message window
  ASSERT_TRUE(ravot::WaitFor(
      [] { return ravot::FindChild(ravot::FindClientMdiArea(), "AOL Child", L"Send Instant Message"); }, 5));
  client.Command({"imsays", "conv2", "hello there"});
  EXPECT_EQ(ravot::LocateImWindow(), second);
  EXPECT_EQ(ravot::ReadImSender(), L"Pal Two");
  EXPECT_EQ(ravot::ReadImConversation(), L"Pal Two:\t hello there\r");
  EXPECT_EQ(ravot::ReadLastImMessage(), L"hello there");
}

TEST_F(Conversations, ReadImSenderTakesWhatFollowsTheColonAndOneCharacter) {
  const std::pair<const char*, const wchar_t*> captions[] = {
      {"Instant Message From: Pal One", L"Pal One"},
      {"Instant Message: a:b", L"a:b"},
      {"Instant Message From:", L""},
      {"Instant Message From:x", L""},
      {"Instant Message", L""},
  };
  for (const auto& [caption, sender] : captions) {
    SCOPED_TRACE(caption);
    client.Reset();
    Open("Pal", caption);
    EXPECT_EQ(ravot::ReadImSender(), sender);
  }
  client.Reset();
  EXPECT_EQ(ravot::ReadImSender(), L"");
}

TEST_F(Conversations, ReadLastImMessageTakesTheTextAfterTheLastTab) {
  const std::pair<const char*, const wchar_t*> texts[] = {
      {"", L""},
      {"Pal:\t hi\rMe:\t ok\r", L"ok"},
      {"Pal:\t x\r", L"x"},
      {"Pal:\t hi\rMe:\t", L""},  // ends with a tab
      {"Pal:\t hi\rMe:\t x", L""},
      {"no tab", L"o ta"},  // the first and the last character dropped
      {"Pal:\t caf\xE9 \xB7\r", L"caf\u00E9 \u00B7"},
  };
  for (const auto& [text, last] : texts) {
    SCOPED_TRACE(text);
    client.Reset();
    Open("Pal");
    client.SetText("conv1/view", text);
    EXPECT_EQ(ravot::ReadLastImMessage(), last);
  }
  client.Reset();
  EXPECT_EQ(ravot::ReadImConversation(), L"");
  EXPECT_EQ(ravot::ReadLastImMessage(), L"");
}

TEST_F(Conversations, SendImReplyWritesTheReplyAndPressesTheNinthIcon) {
  Open("Pal One");
  client.Command({"imsays", "conv1", "are you there?"});
  ravot::SendImReply(L"back in 5 \u00B7 sorry");
  EXPECT_TRUE(MessagesAre(client.Record("conv1", {WM_SETTEXT, WM_LBUTTONDOWN, WM_LBUTTONUP}),
                          {{"conv1/reply", WM_SETTEXT, 0, 0, "back in 5 \xB7 sorry"},
                           {"conv1/icon9", WM_LBUTTONDOWN},
                           {"conv1/icon9", WM_LBUTTONUP}}));
  EXPECT_TRUE(testkit::Eventually([&] { return !Replies().empty(); }, 5));
  EXPECT_EQ(Replies(), (std::vector<std::pair<std::string, std::string>>{{"Pal One", "back in 5 \xB7 sorry"}}));
  EXPECT_EQ(ravot::ReadLastImMessage(), L"back in 5 \u00B7 sorry");
}

// The person is writing a reply of their own: ours goes out alone, and theirs
// comes back with its selection. The client sends a reply when it gets to the
// click in its queue, after the click was answered, or a while later: the
// person's text goes back only once ours has left the box, never to be sent in
// its place.
TEST_F(Conversations, SendImReplyGivesThePersonsHalfWrittenReplyBack) {
  const testkit::Typed left{"I think that we", 8, 12};
  for (const char* delayMs : {"0", "300"}) {
    SCOPED_TRACE(delayMs);
    client.Reset();
    client.Option("reply-delay", delayMs);
    Open("Pal One");
    client.SetTyped("conv1/reply", left);
    ravot::SendImReply(L"brb");
    EXPECT_TRUE(testkit::Eventually([&] { return !Replies().empty(); }, 5));
    EXPECT_EQ(Replies(), (std::vector<std::pair<std::string, std::string>>{{"Pal One", "brb"}}));
    EXPECT_EQ(client.TypedIn("conv1/reply"), left);
    EXPECT_TRUE(MessagesAre(client.Record("conv1", {WM_SETTEXT, WM_LBUTTONUP, EM_SETSEL}),
                            {{"conv1/reply", WM_SETTEXT, 0, 0, "brb"},
                             {"conv1/icon9", WM_LBUTTONUP},
                             {"conv1/reply", WM_SETTEXT, 0, 0, "I think that we"},
                             {"conv1/reply", EM_SETSEL, 8, 12}}));
  }
}

TEST_F(Conversations, SendImReplySendsNothingWithoutAWindowAReplyBoxOrANinthIcon) {
  struct Case {
    const char* name;
    std::function<void()> open;
  };
  const Case cases[] = {
      {"no conversation, a Send Instant Message window",
       [] {
         ravot::GoToKeyword(L"aol://9293:Pal");
         ravot::WaitFor(
             [] { return ravot::FindChild(ravot::FindClientMdiArea(), "AOL Child", L"Send Instant Message"); }, 5);
       }},
      {"eight icons", [this] { Open("Pal", "Instant Message From: Pal", 8); }},
      {"no reply box",
       [this] {
         std::vector<std::string> words = {"shapedchild", "oneview", "Instant Message From: Pal", "RICHCNTL"};
         words.insert(words.end(), 10, "_AOL_Icon");
         client.Command(words);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    client.Reset();
    c.open();
    client.ClearRecord();
    ravot::SendImReply(L"hello");
    EXPECT_TRUE(MessagesAre(client.Record({}, {WM_SETTEXT, WM_LBUTTONDOWN, WM_LBUTTONUP}), {}));
  }
}

// ---- CheckScreenNameAlive --------------------------------------------------------

class ScreenNameAlive : public WithStandin {
 protected:
  bool ClientWindowsGone() {
    HWND mdi = ravot::FindClientMdiArea();
    return !ravot::FindChild(mdi, "AOL Child", L"Write Mail") && !ravot::FindChild(mdi, "AOL Child", L"Error") &&
           !ravot::LocateClientMessageBox();
  }
};

TEST_F(ScreenNameAlive, ListedNamesAreFoundWhateverTheirSpacesAndCapitals) {
  struct Case {
    const wchar_t* name;
    std::string recipients;  // as the mail went
    const char* refused;     // a further name the client refuses
    bool alive;
  };
  const Case cases[] = {
      {L"Pal Two", "*, Pal Two", nullptr, true},
      {L" PAL  one", "*,  PAL  one", "Pal One", false},  // listed as "palone"
      {L"", "*, ", nullptr, false},                      // an empty name is in every text
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.recipients);
    client.Reset();
    if (c.refused) client.Option("refuse", c.refused);
    EXPECT_EQ(ravot::CheckScreenNameAlive(c.name), c.alive);
    EXPECT_TRUE(MessagesAre(client.Record("write1", {WM_SETTEXT}), {{"write1/to", WM_SETTEXT, 0, 0, c.recipients},
                                                                    {"write1/subject", WM_SETTEXT, 0, 0, "You alive?"},
                                                                    {"write1/body", WM_SETTEXT, 0, 0, "=)"}}));
    EXPECT_TRUE(
        MessagesAre(client.Record({}, {WM_CLOSE, WM_KEYDOWN, WM_KEYUP}), {{"error1", WM_CLOSE},
                                                                          {"write1", WM_CLOSE},
                                                                          {"box/Button2", WM_KEYDOWN, VK_SPACE},
                                                                          {"box/Button2", WM_KEYUP, VK_SPACE}}));
    EXPECT_TRUE(testkit::Eventually([&] { return ClientWindowsGone(); }, 5));
    EXPECT_EQ(client.Command({"mails"}), "");
  }
}

// The user has a mail of their own open, half written, the Error window of an
// earlier mail (it lists the name asked about), and the client's question
// whether to save the draft, which the user has not answered yet. Only the
// Write Mail window that the operation's click opened is written in and
// closed, only the new Error window is read, and only the new question is
// answered.
TEST_F(ScreenNameAlive, ActsOnlyOnTheWindowsItsOwnMailBrings) {
  client.Option("compose-step-ms", "0");
  client.Command({"writemail"});
  client.SetText("write1/to", "Mum");
  client.SetText("write1/subject", "Plans for Saturday");
  client.SetText("write1/body", "Dear Mum,");
  client.Command({"errorwindow", standin::Hex("Your mail was not sent.\r\nRefused:\r\npaltwo - Not a known member")});
  PostMessageA(client.Window("write1"), WM_CLOSE, 0, 0);  // the user closes the draft: the client asks
  ASSERT_TRUE(ravot::WaitFor([] { return ravot::LocateClientMessageBox() != nullptr; }, 5));
  client.Option("compose-open-ms", "300");
  client.ClearRecord();

  EXPECT_TRUE(ravot::CheckScreenNameAlive(L"Pal Two"));
  const std::initializer_list<UINT> operations = {WM_SETTEXT, WM_LBUTTONDOWN, WM_LBUTTONUP,
                                                  WM_CLOSE,   WM_KEYDOWN,     WM_KEYUP};
  for (const char* users : {"write1", "error1", "box/"})
    EXPECT_TRUE(MessagesAre(client.Record(users, operations), {})) << users;
  EXPECT_EQ(client.Text("write1/to"), "Mum");
  EXPECT_EQ(client.Text("write1/subject"), "Plans for Saturday");
  EXPECT_EQ(client.Text("write1/body"), "Dear Mum,");
  EXPECT_TRUE(
      MessagesAre(client.Record("write2", {WM_SETTEXT, WM_CLOSE}), {{"write2/to", WM_SETTEXT, 0, 0, "*, Pal Two"},
                                                                    {"write2/subject", WM_SETTEXT, 0, 0, "You alive?"},
                                                                    {"write2/body", WM_SETTEXT, 0, 0, "=)"},
                                                                    {"write2", WM_CLOSE}}));
  EXPECT_TRUE(MessagesAre(client.Record("error2", {WM_CLOSE}), {{"error2", WM_CLOSE}}));
  EXPECT_TRUE(MessagesAre(client.Record("box2/", operations),
                          {{"box2/Button2", WM_KEYDOWN, VK_SPACE}, {"box2/Button2", WM_KEYUP, VK_SPACE}}));
  EXPECT_TRUE(testkit::Eventually([&] { return !client.Window("write2") && !client.Window("box2"); }, 5));
  EXPECT_NE(client.Window("write1"), nullptr);
  EXPECT_NE(client.Window("error1"), nullptr);
  EXPECT_NE(client.Window("box"), nullptr);
}

// A window of the program's own whose timer posts a banner into the chat room,
// as the idle window's minute timer does. A banner's messages let the
// program's windows run between them, and a timer this quick could then start
// a banner inside a banner, on a loaded machine one inside each: the next
// waits for the one before to end, as a minute apart they always do.
struct BannerWindow {
  HWND window = nullptr;
  static LRESULT CALLBACK Proc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    static bool posting = false;
    if (m == WM_TIMER && !posting) {
      posting = true;
      ravot::PostChatLine(L"12m gone for coffee");
      posting = false;
    }
    return DefWindowProcW(w, m, wp, lp);
  }
  explicit BannerWindow(UINT intervalMs) {
    window = testkit::CreateOwnWindow(L"BannerTestWindow", Proc, L"idle", WS_OVERLAPPEDWINDOW, {0, 0, 200, 100});
    SetTimer(window, 1, intervalMs, nullptr);
  }
  ~BannerWindow() { DestroyWindow(window); }
};

TEST_F(ScreenNameAlive, AClientThatNeverAnswersGivesFalseAtTheLimitWhileTheBannerGoesOn) {
  struct Case {
    const char* option;
    size_t closes;  // WM_CLOSE posted before the wait that never ends
  };
  const Case cases[] = {{"send-never", 0},  // the Error window never comes
                        {"ask-save", 2}};   // the question never comes
  ravot::limits::ClientWindowLimit limit(1.0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    client.Reset();
    client.OpenRoom("Lobby");
    // The Write Mail window comes whole at once: only the wait that never ends
    // may meet the limit, however slowly a loaded machine runs the client's timers.
    client.Option("compose-step-ms", "0");
    client.Option(c.option, c.option == std::string("send-never") ? "1" : "0");
    BannerWindow banner(150);
    const double start = ravot::MonotonicSeconds();
    EXPECT_FALSE(ravot::CheckScreenNameAlive(L"Pal Two"));
    const double end = ravot::MonotonicSeconds();
    // The mail takes a moment, then the wait its limit, and the banners that
    // run inside the wait their own time (each asks the room's box whether the
    // person has typed there).
    EXPECT_GE(end - start, 1.0);
    EXPECT_LT(end - start, 2.5);
    EXPECT_EQ(client.Record({}, {WM_CLOSE}).size(), c.closes);
    EXPECT_TRUE(client.Record("box").empty());
    const auto banners = client.Record("room:Lobby/input", {WM_SETTEXT});
    EXPECT_GE(banners.size(), 5u);
    for (const auto& b : banners) {
      EXPECT_GT(b.time, start);
      EXPECT_LT(b.time, end);
    }
  }
}

}  // namespace
