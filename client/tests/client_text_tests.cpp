// The one reader of the client's texts against a stand-in that misbehaves on
// request: each case gives a bounded, sensible result and the program goes on.
#include <gtest/gtest.h>
#include <malloc.h>

#include <functional>

#include "client/client.h"
#include "client/send_beside.h"
#include "testing/fixture.h"

namespace {

class ClientText : public WithStandin {
 protected:
  void SetUp() override {
    WithStandin::SetUp();
    client.OpenRoom("Lobby");
    input = client.Window("room:Lobby/input");
    list = client.Window("room:Lobby/list");
  }
  HWND input = nullptr, list = nullptr;
};

// A window that announces 0x7FFFFFF0 characters: its text is read up to the
// cap, which is what it really holds; a list item that long is not read at all.
TEST_F(ClientText, HugeAnnouncedLengthsAreCapped) {
  client.SetText("room:Lobby/input", "abc");
  client.AddItem("room:Lobby/list", "first");
  client.Misbehave("room:Lobby/input", "huge-length");
  client.Misbehave("room:Lobby/list", "huge-length");
  EXPECT_EQ(ravot::ReadWindowText(input), L"abc");
  EXPECT_EQ(ravot::ReadListItemText(list), L"");
  EXPECT_EQ(_heapchk(), _HEAPOK);
}

TEST_F(ClientText, ALongTextComesBackWhole) {
  std::string chat;
  while (chat.size() < 300000) chat += "a line of the chat \xB7 said by someone\r\n";
  client.SetText("room:Lobby/view", chat);
  const std::wstring read = ravot::ReadWindowText(client.Window("room:Lobby/view"));
  EXPECT_EQ(read.size(), chat.size());
  EXPECT_EQ(ravot::ToWindows1252(read), chat);
}

// The item is measured short for our first question and truly afterwards, as
// when a member joins between our two messages: the client's side copies the
// whole item, and it lands inside our buffer.
TEST_F(ClientText, AListItemThatGrewAfterItWasMeasuredStaysInsideTheBuffer) {
  std::string item;
  // Under Wine an 8-bit list's items of more than about 760 characters cannot be
  // read from another process at all; a member or a mail is far shorter.
  for (int i = 0; i < 50; ++i) item += "grown \xF8 ";
  client.AddItem("room:Lobby/list", item);
  for (int round = 0; round < 20; ++round) {
    client.Misbehave("room:Lobby/list", "short-length", {3});
    ASSERT_EQ(ravot::ToWindows1252(ravot::ReadListItemText(list)), item) << round;
  }
  EXPECT_EQ(_heapchk(), _HEAPOK);
}

TEST_F(ClientText, AWindowDestroyedBetweenTheTwoSendsGivesAnEmptyText) {
  client.SetText("room:Lobby/input", "abc");
  client.AddItem("room:Lobby/list", "first");
  client.Misbehave("room:Lobby/input", "die-after", {WM_GETTEXTLENGTH});
  client.Misbehave("room:Lobby/list", "die-after", {LB_GETTEXTLEN});
  EXPECT_EQ(ravot::ReadWindowText(input), L"");
  EXPECT_EQ(ravot::ReadListItemText(list), L"");
  EXPECT_FALSE(IsWindow(input));
  EXPECT_FALSE(IsWindow(list));
}

// A client that stops answering, before the length question and between it
// and the text itself.
TEST_F(ClientText, AHungClientGivesAnEmptyTextWithinTheSendLimit) {
  struct Case {
    const char* what;
    std::function<void()> hang;
    std::function<std::wstring()> read;
  };
  constexpr long kHangMs = ravot::limits::kSendMilliseconds + 600;
  const Case cases[] = {
      {"text, hung before", [&] { client.Hang(kHangMs); }, [&] { return ravot::ReadWindowText(input); }},
      {"text, hung between",
       [&] {
         client.Misbehave("room:Lobby/input", "hang-after", {WM_GETTEXTLENGTH, kHangMs});
       },
       [&] { return ravot::ReadWindowText(input); }},
      {"item, hung before", [&] { client.Hang(kHangMs); }, [&] { return ravot::ReadListItemText(list); }},
      // Under Wine LB_GETTEXT measures the item again with a send of its own
      // that has no time limit: a read made on our own thread waited for the
      // client, past the limit.
      {"item, hung between",
       [&] {
         client.Misbehave("room:Lobby/list", "hang-after", {LB_GETTEXTLEN, kHangMs});
       },
       [&] { return ravot::ReadListItemText(list); }}};
  client.SetText("room:Lobby/input", "abc");
  client.AddItem("room:Lobby/list", "first");
  for (const auto& c : cases) {
    c.hang();
    const double start = ravot::MonotonicSeconds();
    EXPECT_EQ(c.read(), L"") << c.what;
    EXPECT_LT(ravot::MonotonicSeconds() - start, ravot::limits::kSendMilliseconds / 1000.0 + 0.5) << c.what;
    EXPECT_EQ(ravot::ReadWindowText(input), L"abc") << "awake again after " << c.what;
  }
  // The read the limit left behind ends once the client answers it.
  EXPECT_EQ(ravot::ReadListItemText(list), L"first");
  EXPECT_TRUE(ravot::WaitFor([] { return ravot::beside::SendingThreads() <= 1; }, 2.0))
      << ravot::beside::SendingThreads() << " threads";
}

TEST_F(ClientText, ItemsAreReadByIndexAndAnIndexPastTheEndIsEmpty) {
  for (const char* item : {"zero", "one \xB7", "two"}) client.AddItem("room:Lobby/list", item);
  EXPECT_EQ(ravot::ReadListItemTextAt(list, 0), L"zero");
  EXPECT_EQ(ravot::ReadListItemTextAt(list, 1), L"one \u00B7");
  EXPECT_EQ(ravot::ReadListItemTextAt(list, 2), L"two");
  EXPECT_EQ(ravot::ReadListItemTextAt(list, 3), L"");
  EXPECT_EQ(ravot::ReadListItemTextAt(list, -1), L"");
}

}  // namespace
