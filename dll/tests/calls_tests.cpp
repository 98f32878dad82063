// Calls through ravot.dll, as a program in another language makes them: each
// subsystem at least once against the stand-in client (compared with what its
// windows received) or against the known result. The test links ravot.lib
// and sees only ravot.h, compiled here as C++.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/twips.h"
#include "ravot.h"
#include "standin/menus.h"
#include "standin/protocol.h"
#include "testing/fixture.h"
#include "testing/own_control.h"
#include "testing/own_window.h"
#include "testing/temp_folder.h"
#include "testing/user_input.h"

namespace {

using testkit::MessagesAre;
using Bytes = std::vector<std::string>;

// A text out read the way the header says: the length first, then a buffer
// that holds it.
template <class Read>
std::wstring Whole(Read read) {
  const int length = read(nullptr, 0);
  std::vector<wchar_t> buffer(static_cast<size_t>(length) + 1, L'#');
  EXPECT_EQ(read(buffer.data(), length + 1), length);
  EXPECT_EQ(buffer[length], L'\0');
  return std::wstring(buffer.data(), length);
}

// The picks the stand-in's toolbar menus took: "icon id" each.
std::vector<std::pair<int, unsigned>> Picks(testkit::Driver& client) {
  std::vector<std::pair<int, unsigned>> picks;
  for (const auto& line : standin::SplitWords(client.Command({"picks"}), '\n')) {
    const auto f = standin::SplitWords(line);
    if (f.size() >= 2)
      picks.emplace_back(std::atoi(f[0].c_str()), static_cast<unsigned>(std::strtoul(f[1].c_str(), nullptr, 10)));
  }
  return picks;
}

class ThroughTheDll : public WithStandin {};

TEST_F(ThroughTheDll, EachSubsystemAgainstTheStandin) {
  struct Call {
    const char* what;
    std::function<void(testkit::Driver&)> run;
  };
  const Call calls[] = {
      {"a chat line reaches the room as Windows-1252 bytes",
       [](testkit::Driver& client) {
         client.OpenRoom("Lobby");
         EXPECT_EQ(LocateChatRoom(), client.Window("room:Lobby"));
         PostChatLine(L"\u00B7 rav\u00F8t \u20AC \u4E2D");
         EXPECT_TRUE(MessagesAre(
             client.Record("room:Lobby/input", {WM_SETTEXT, WM_CHAR}),
             {{"room:Lobby/input", WM_SETTEXT, 0, 0, "\xB7 rav\xF8t \x80 ?"}, {"room:Lobby/input", WM_CHAR, 13}}));
         EXPECT_EQ(client.Said("Lobby"), Bytes{"\xB7 rav\xF8t \x80 ?"});
       }},
      {"a null text is no text: nothing is sent; an empty one is a text",
       [](testkit::Driver& client) {
         client.OpenRoom("Lobby");
         PostChatLine(nullptr);
         GoToKeyword(nullptr);
         EnterChatRoom(nullptr);
         SendInstantMessage(L"Pal One", nullptr);
         EXPECT_FALSE(CheckScreenNameOnline(nullptr));
         client.Command({"ping"});
         EXPECT_TRUE(client.Record("keyword").empty());
         EXPECT_TRUE(client.Record("room:Lobby/input").empty());
         PostChatLine(L"");
         EXPECT_EQ(client.Said("Lobby"), Bytes{""});
       }},
      {"a client's text comes whole, or cut to the buffer with its whole length",
       [](testkit::Driver& client) {
         client.OpenRoom("Lobby", {"Pal One", "Pal Two", "Pal Three"});
         HWND label = client.Window("room:Lobby/static");
         EXPECT_EQ(Whole([&](wchar_t* b, int s) { return ReadWindowText(label, b, s); }), L"3 people here");
         wchar_t cut[5] = {L'#', L'#', L'#', L'#', L'#'};
         EXPECT_EQ(ReadWindowText(label, cut, 5), 13);
         EXPECT_EQ(std::wstring(cut), L"3 pe");
         EXPECT_EQ(Whole([&](wchar_t* b, int s) { return ReadWindowCaption(client.Window("room:Lobby"), b, s); }),
                   L"Lobby");
       }},
      {"members are counted and listed, the own screen name left out",
       [](testkit::Driver& client) {
         client.OpenRoom("Lobby", {"Pal One", "Guest Zop", "Pal Three"});
         client.Command({"welcome"});  // "Welcome, Guest Zop!"
         EXPECT_EQ(CountRoomMembers(), 3);
         EXPECT_EQ(Whole(ReadUserScreenName), L"Guest Zop");
         testkit::OwnListBox list;
         ListRoomMembers(list.get(), FALSE);
         EXPECT_EQ(list.Items(), (std::vector<std::wstring>{L"Pal One", L"Pal Three"}));
         EXPECT_EQ(Whole([&](wchar_t* b, int s) { return ReadListItemTextAt(list.get(), 1, b, s); }), L"Pal Three");
         ListRoomMembers(list.get(), TRUE);
         EXPECT_EQ(list.Items().size(), 5u);
       }},
      {"a first-tab mail's sender and subject are read",
       [](testkit::Driver& client) {
         client.Command({"mailbox", "mailbox", "3"});
         client.Command({"addmails", "mailbox/tree1", standin::Hex("06/01/99\tSenderOne\tHi there"),
                         standin::Hex("06/02/99\tSenderTwo\tAgain\twith a tab")});
         EXPECT_NE(LocateMailbox(), nullptr);
         EXPECT_EQ(CountFirstTabMail(), 2);
         EXPECT_EQ(Whole([](wchar_t* b, int s) { return ReadFirstTabSender(0, b, s); }), L"SenderOne");
         EXPECT_EQ(Whole([](wchar_t* b, int s) { return ReadFirstTabSubject(1, b, s); }), L"Again\twith a tab");
         EXPECT_EQ(Whole([](wchar_t* b, int s) { return ReadFirstTabSender(2, b, s); }), L"");
       }},
      {"an instant message is sent through the client's window",
       [](testkit::Driver& client) {
         SendInstantMessage(L"Pal One", L"hi \u00B7 there");
         EXPECT_TRUE(MessagesAre(client.Record("keyword", {WM_SETTEXT}),
                                 {{"keyword", WM_SETTEXT, 0, 0, "aol://9293:Pal One"}}));
         const auto sent = client.SentIms();
         ASSERT_EQ(sent.size(), 1u);
         EXPECT_EQ(sent[0].to, "Pal One");
         EXPECT_EQ(sent[0].message, "hi \xB7 there");
       }},
      {"a key list reaches the toolbar's popup menu as the fixed sequences do",
       [](testkit::Driver& client) {
         PressThirdIconMenuDown2();
         ASSERT_TRUE(testkit::Eventually([&] { return Picks(client).size() == 1; }, 5));
         const int keys[] = {VK_DOWN, VK_DOWN, VK_RETURN};
         PickToolbarMenuEntry(3, keys, 3);
         ASSERT_TRUE(testkit::Eventually([&] { return Picks(client).size() == 2; }, 5));
         const auto picks = Picks(client);
         EXPECT_EQ(picks[0].first, 3);
         EXPECT_NE(picks[0].second, 0u);
         EXPECT_EQ(picks[1], picks[0]);
       }},
      {"invalid arguments run nothing: no click, no wait",
       [](testkit::Driver& client) {
         const int keys[] = {VK_DOWN, 0x10000};
         PickToolbarMenuEntry(3, keys, 2);  // no 16-bit key code
         PickToolbarMenuEntry(3, nullptr, 1);
         PickToolbarMenuEntry(3, keys, -1);
         wchar_t profile[8] = {L'#'};
         EXPECT_EQ(ReadMemberProfile(L"Pal One", nullptr, 8), 0);
         EXPECT_EQ(ReadMemberProfile(L"Pal One", profile, -1), 0);
         EXPECT_EQ(profile[0], L'#');
         EXPECT_EQ(ReadMemberProfile(nullptr, profile, 8), 0);
         EXPECT_EQ(profile[0], L'\0');
         client.Command({"ping"});
         EXPECT_TRUE(client.Record("toolbar/").empty());
         EXPECT_TRUE(Picks(client).empty());
       }},
  };
  for (const auto& call : calls) {
    SCOPED_TRACE(call.what);
    client.Reset();
    call.run(client);
  }
}

// The client's menus can be read only within its own process under Wine, so
// here the stand-in runs on a thread of the test's process.
class MenuThroughTheDll : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    SharedStandin().Quit();  // one client at a time: its frame would be found first
    client_ =
        std::make_unique<testkit::Driver>(std::vector<std::string>{"--no-room"}, testkit::StandinPlace::OwnThread);
  }
  static void TearDownTestSuite() { client_.reset(); }
  static std::unique_ptr<testkit::Driver> client_;
};

std::unique_ptr<testkit::Driver> MenuThroughTheDll::client_;

TEST_F(MenuThroughTheDll, ItemsRunByPositionAndByText) {
  client_->Reset();
  RunClientMenuItem(0, 0);
  RunClientMenuItemByText(L"PASTE");
  RunClientMenuItemByText(nullptr);  // no text: nothing runs (the empty text would match the first item)
  EXPECT_TRUE(MessagesAre(client_->Record("frame", {WM_COMMAND}),
                          {{"frame", WM_COMMAND, standin::kFileNew}, {"frame", WM_COMMAND, standin::kEditPaste}}));
}

// The known results of the pure operations, and a file and a window of the
// test's own.
TEST(ThroughTheDllAlone, TextEffectsGiveTheirKnownResults) {
  struct Case {
    const char* what;
    std::function<int(wchar_t*, int)> call;
    std::wstring result;
  };
  const Case cases[] = {
      {"a decorator",
       [](wchar_t* b, int s) { return StyleOverlineStars(L"\u00AF\u00AF\u00AF\u00AF\u00AF\u00AF\u00AF", b, s); },
       L"`**\u00AF`**\u00AF\u00AF"},
      {"the engine, letter case aside", [](wchar_t* b, int s) { return ReplaceAllText(L"xAbAB", L"ab", L"-", b, s); },
       L"x--"},
      {"a line transform", [](wchar_t* b, int s) { return FlipTextUpsideDown(L"/_\\\r\n,x'", b, s); },
       L"'x,\r\n\\\u00AF/"},
      {"a line of a text", [](wchar_t* b, int s) { return ExtractTextLine(L"ab\r\ncd\r\nef", 2, b, s); }, L"cd"},
      {"an exchange", [](wchar_t* b, int s) { return ExchangeTexts(L"(x)", L"(", L")", b, s); }, L")x("},
      {"a line number below 1 is refused", [](wchar_t* b, int s) { return ExtractTextLine(L"a\rb", 0, b, s); }, L""},
      {"a negative position is refused", [](wchar_t* b, int s) { return PickCharacterAt(L"abc", -1, b, s); }, L""},
  };
  for (const auto& c : cases) EXPECT_EQ(Whole(c.call), c.result) << c.what;
  EXPECT_EQ(CountTextLines(L"a\r\nb"), 2);
  EXPECT_EQ(CountTextLines(nullptr), 0);
}

// A character beyond the first 65536 (U+1F600, a grinning face) is two UTF-16
// units here, and one character to every effect: at the start, in the
// middle and at the end of a text.
TEST(ThroughTheDllAlone, TextEffectsKeepACharacterOfTwoUnitsWhole) {
  static_assert(sizeof(wchar_t) == 2);
  const std::wstring grin = L"\U0001F600";
  ASSERT_EQ(grin.size(), 2u);
  struct Case {
    const char* what;
    std::function<int(wchar_t*, int)> call;
    std::wstring result;
  };
  const Case cases[] = {
      {"reversed", [](wchar_t* b, int s) { return ReverseCharacterOrder(L"a\U0001F600b", b, s); }, L"b" + grin + L"a"},
      {"reversed, at the start", [](wchar_t* b, int s) { return ReverseCharacterOrder(L"\U0001F600ab", b, s); },
       L"ba" + grin},
      {"repeated", [](wchar_t* b, int s) { return RepeatEachCharacter(L"a\U0001F600", b, s); }, L"aa" + grin + grin},
      {"picked", [](wchar_t* b, int s) { return PickCharacterAt(L"a\U0001F600b", 2, b, s); }, grin},
      {"picked after it", [](wchar_t* b, int s) { return PickCharacterAt(L"a\U0001F600b", 3, b, s); }, L"b"},
      {"repeated per line",
       [](wchar_t* b, int s) { return RepeatEachCharacterPerLine(L"\U0001F600\r\nb\U0001F600", b, s); },
       grin + grin + L"\r\nbb" + grin + grin},
      {"unindented", [](wchar_t* b, int s) { return UnindentEachLine(L"\U0001F600a\r\n\U0001F600", b, s); }, L"a\r\n"},
      {"mirrored", [](wchar_t* b, int s) { return MirrorTextSideways(L"(\U0001F600\r\n\U0001F600<", b, s); },
       grin + L")\r\n>" + grin},
  };
  for (const auto& c : cases) EXPECT_EQ(Whole(c.call), c.result) << c.what;
}

// A hidden top-level window of the test's own, with its own procedure, at a
// place in pixels. Hidden: nothing here depends on visibility, and a bare X
// server stalls on every visible window moved off the screen.
HWND OwnWindow(const wchar_t* className, WNDPROC procedure, RECT place) {
  return testkit::CreateOwnWindow(className, procedure, L"", WS_POPUP, place, WS_EX_TOOLWINDOW);
}

// Loading the DLL sets the line yield, as the program does at its start: a
// message for a window of the caller's is handled between the lines.
bool g_handled = false;

LRESULT CALLBACK NotingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_APP) g_handled = true;
  return DefWindowProcW(window, message, wParam, lParam);
}

TEST(ThroughTheDllAlone, LongTextEffectsLetTheCallersWindowsRun) {
  HWND window = OwnWindow(L"RavotDllLineYieldTest", NotingProcedure, {0, 0, 10, 10});
  PostMessageW(window, WM_APP, 0, 0);
  wchar_t indented[16];
  EXPECT_EQ(IndentEachLine(L"a\r\nb", indented, 16), 6);
  EXPECT_TRUE(g_handled);
  DestroyWindow(window);
}

TEST(ThroughTheDllAlone, SettingsMakeARoundTrip) {
  testkit::TempFolder folder;
  const std::wstring file = folder / L"settings.ini";
  StoreProfileValue(L"Away", L"Name", L"r\u00F8t", file.c_str());
  StoreProfileValue(L"Away", nullptr, L"gone", file.c_str());  // would delete the section
  EXPECT_EQ(testkit::TempFolder::Contents(file), "[Away]\r\nNAME=r\xF8t\r\n");
  EXPECT_EQ(Whole([&](wchar_t* b, int s) { return FetchProfileValue(L"away", L"NAME", file.c_str(), b, s); }),
            L"r\u00F8t");
  EXPECT_TRUE(TestFilePresent(file.c_str()));
  EXPECT_FALSE(TestFilePresent(nullptr));
  EXPECT_EQ(QueryFileAttributes(nullptr), 0);
}

TEST(ThroughTheDllAlone, OwnWindowSlidesOffTheLeftEdge) {
  HWND window = OwnWindow(L"RavotDllSlideTest", DefWindowProcW,
                          {0, ravot::ToPixelsY(45), ravot::ToPixelsX(3000), ravot::ToPixelsY(45 + 2010)});
  SlideWindowLeft(window);  // 300 twips a step until the left edge is beyond minus the width
  EXPECT_DOUBLE_EQ(ravot::WindowLeftTwips(window), -3300);
  EXPECT_DOUBLE_EQ(ravot::WindowTopTwips(window), 45);
  DestroyWindow(window);
}

}  // namespace
