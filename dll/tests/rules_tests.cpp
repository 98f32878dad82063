// The rules at the top of ravot.h, through the DLL against the stand-in: a
// closing program goes free, one thread at a time while the calling thread's
// handlers may call in from inside a wait, a size-0 call never acts on the
// client, the limits a caller sets hold, and the version is the project's.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "core/clock.h"
#include "ravot.h"
#include "standin/protocol.h"
#include "testing/fixture.h"
#include "testing/own_window.h"
#include "testing/user_input.h"

namespace {

using Bytes = std::vector<std::string>;

double Seconds(double since) { return ravot::MonotonicSeconds() - since; }

// Takes a WM_QUIT off the queue, as the program's own loop would: its exit code,
// or -1 when there was none.
int TakeQuit() {
  MSG msg;
  return PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) ? static_cast<int>(msg.wParam) : -1;
}

// The entries the stand-in's toolbar menus have had picked: one line "icon id" each.
size_t PickCount(testkit::Driver& client) {
  size_t count = 0;
  for (const auto& line : standin::SplitWords(client.Command({"picks"}), '\n'))
    if (standin::SplitWords(line).size() >= 2) ++count;
  return count;
}

class Rules : public WithStandin {
 protected:
  void SetUp() override {
    WithStandin::SetUp();
    client.OpenRoom("Lobby", {"Pal One", "Guest Zop"});
  }
};

// A program that is closing calls the profile, whose client never answers: the
// call does not wait (it would, the client-window limit, twice), sends
// nothing, and leaves the quit for the program's loop.
TEST_F(Rules, AClosingProgramGoesFreeAtOnceAndKeepsItsQuit) {
  client.Option("profile-answer", "0");
  wchar_t profile[64] = L"#";
  PostQuitMessage(9);
  const double start = ravot::MonotonicSeconds();
  EXPECT_EQ(ReadMemberProfile(L"Pal One", profile, 64), 0);
  const double took = Seconds(start);
  EXPECT_LT(took, 1.0);
  std::printf("ReadMemberProfile with a WM_QUIT in the queue returned after %.1f ms\n", took * 1000);
  EXPECT_EQ(TakeQuit(), 9);
  EXPECT_EQ(profile[0], L'\0');
  client.Command({"ping"});
  EXPECT_TRUE(client.Record("toolbar/").empty());
  EXPECT_EQ(PickCount(client), 0u);
}

// The quit comes while the call runs: a handler of the caller's, run by the
// call's first wait, posts it. The call ends there: the request window it
// opened gets no name and no click.
bool g_quitPosted = false;

LRESULT CALLBACK QuittingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_APP) {
    g_quitPosted = true;
    PostQuitMessage(4);
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

TEST_F(Rules, AQuitPostedDuringACallEndsItAtItsNextWait) {
  client.Option("profile-answer", "0");
  HWND own = testkit::CreateOwnWindow(L"RavotDllQuitting", QuittingProcedure);
  PostMessageW(own, WM_APP, 0, 0);
  const double start = ravot::MonotonicSeconds();
  wchar_t profile[64];
  EXPECT_EQ(ReadMemberProfile(L"Pal One", profile, 64), 0);
  // At most the popup menu's wait (which does not yield) before the first wait that does.
  EXPECT_LT(Seconds(start), RAVOT_POPUP_MENU_LIMIT / 1000.0 + 1.0);
  EXPECT_TRUE(g_quitPosted);
  EXPECT_EQ(TakeQuit(), 4);
  client.Command({"ping"});
  EXPECT_TRUE(client.Record("getprofile/").empty());
  DestroyWindow(own);
}

// While the test's thread waits inside the library, another thread's calls get
// their "not found" answer at once (the version alone answers), and a handler
// of the waiting thread's window calls in and is served; afterwards another
// thread is served again.
struct Threads {
  HWND window = nullptr;
  std::thread other;
  int otherCount = -1, otherCaption = -1, otherVersion = 0, otherNul = -1;
  BOOL otherLimit = TRUE;
  int handlerCount = -1;
  HWND room = nullptr;
};
Threads* g_threads = nullptr;

constexpr UINT kStartOther = WM_APP + 1, kOtherDone = WM_APP + 2;

LRESULT CALLBACK ThreadsProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Threads& t = *g_threads;
  if (message == kStartOther) {
    // Inside the wait: the other thread asks while this one is in the library.
    t.other = std::thread([&t] {
      t.otherCount = CountTextLines(L"a\rb");
      wchar_t caption[16] = L"#";
      t.otherCaption = ReadWindowCaption(t.room, caption, 16);
      t.otherNul = caption[0];
      PostChatLine(L"from the other thread");
      t.otherLimit = SetClientWindowLimit(1000);
      t.otherVersion = ReadLibraryVersionNumber();
      PostMessageW(t.window, kOtherDone, 0, 0);
    });
  } else if (message == kOtherDone) {
    PostChatLine(L"from a handler inside the wait");
    t.handlerCount = CountTextLines(L"a\rb");
    PostQuitMessage(0);  // the test's way to end the wait now
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

TEST_F(Rules, OneThreadAtATimeAndItsHandlersMayCallInFromInsideAWait) {
  Threads t;
  g_threads = &t;
  t.room = client.Window("room:Lobby");
  t.window = testkit::CreateOwnWindow(L"RavotDllThreads", ThreadsProcedure);
  PostMessageW(t.window, kStartOther, 0, 0);
  const double start = ravot::MonotonicSeconds();
  WaitSeconds(60);
  EXPECT_LT(Seconds(start), 30.0);
  t.other.join();
  EXPECT_EQ(TakeQuit(), 0);
  EXPECT_EQ(t.otherCount, 0);
  EXPECT_EQ(t.otherCaption, 0);
  EXPECT_EQ(t.otherNul, 0);
  EXPECT_FALSE(t.otherLimit);
  EXPECT_EQ(ReadClientWindowLimit(), RAVOT_CLIENT_WINDOW_LIMIT);
  EXPECT_EQ(t.otherVersion, RAVOT_VERSION_NUMBER);
  EXPECT_EQ(t.handlerCount, 2);
  EXPECT_EQ(client.Said("Lobby"), Bytes{"from a handler inside the wait"});
  int afterwards = -1;
  std::thread([&] { afterwards = CountTextLines(L"a\rb"); }).join();
  EXPECT_EQ(afterwards, 2);
  DestroyWindow(t.window);
  g_threads = nullptr;
}

// Size 0 never acts on the client: the profile's length query walks nothing
// and answers the most a profile can be, and one call with a buffer that size
// reads it with one walk.
TEST_F(Rules, ASizeZeroCallNeverActsOnTheClient) {
  const std::string profile = "Name: Pal One\r\nHobbies: go";
  client.Command({"profile", "Pal One", standin::Hex(profile)});
  EXPECT_EQ(ReadMemberProfile(L"Pal One", nullptr, 0), RAVOT_MAX_CLIENT_TEXT);
  EXPECT_EQ(ReadMemberProfile(nullptr, nullptr, 0), 0);  // still an invalid argument
  client.Command({"ping"});
  EXPECT_TRUE(client.Record("toolbar/").empty());
  std::vector<wchar_t> buffer(RAVOT_MAX_CLIENT_TEXT + 1);
  EXPECT_EQ(ReadMemberProfile(L"Pal One", buffer.data(), static_cast<int>(buffer.size())),
            static_cast<int>(profile.size()));
  EXPECT_EQ(std::wstring(buffer.data()), std::wstring(profile.begin(), profile.end()));
  EXPECT_TRUE(testkit::Eventually([&] { return PickCount(client) == 1; }, 5));
  EXPECT_EQ(client.Record("getprofile/name", {WM_SETTEXT}).size(), 1u);
}

// What reached the test's look-alike of a top-level window of another program.
std::vector<UINT> g_reached;
LRESULT CALLBACK Reached(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  if (m == LB_ADDSTRING || m == CB_ADDSTRING || m == LB_GETCOUNT || m == CB_GETCOUNT || m == LB_GETTEXTLEN ||
      m == CB_SETCURSEL || m == WM_SYSCOMMAND)
    g_reached.push_back(m);
  if (m == WM_SYSCOMMAND) return 0;
  return DefWindowProcW(w, m, wp, lp);
}

// A handle that the window system takes for every top-level window, given for
// a window of the caller's own, reaches none: neither a window of the
// caller's nor the client's.
TEST_F(Rules, AHandleThatNamesEveryWindowGivenAsTheCallersWindowReachesNone) {
  client.Command({"mailbox", "mailbox", "3", "8"});
  client.Command({"addmails", "mailbox/tree1", standin::Hex("\tPal One\tHello")});
  HWND lookalike = testkit::CreateOwnWindow(L"RavotRulesLookalike", Reached, L"someone's", WS_POPUP | WS_VISIBLE);
  for (HWND every : {HWND_BROADCAST, HWND_TOPMOST}) {
    g_reached.clear();
    ListFirstTabSubjects(every);
    ListRoomMembers(every, TRUE);
    ListRoomMembersInComboBox(every, TRUE);
    BeginWindowDrag(every);
    wchar_t joined[16];
    EXPECT_EQ(JoinListBoxItems(every, joined, 16), 0);
    EXPECT_TRUE(g_reached.empty()) << g_reached.size() << " messages, the first " << std::hex << g_reached.front();
    client.Command({"ping"});
    for (const auto& r : client.Record()) EXPECT_NE(r.message, static_cast<UINT>(LB_ADDSTRING)) << r.tag;
  }
  DestroyWindow(lookalike);
}

// The limits a caller sets are the ones the waits and sends keep.
TEST_F(Rules, TheLimitsACallerSetsHold) {
  ASSERT_TRUE(SetClientWindowLimit(RAVOT_SHORTEST_CLIENT_WINDOW_LIMIT));
  double start = ravot::MonotonicSeconds();
  AwaitRoomEntry(L"Elsewhere");  // the room that is open stays Lobby
  double took = Seconds(start);
  std::printf("AwaitRoomEntry at a client-window limit of %d ms took %.1f ms\n", RAVOT_SHORTEST_CLIENT_WINDOW_LIMIT,
              took * 1000);
  EXPECT_GE(took, RAVOT_SHORTEST_CLIENT_WINDOW_LIMIT / 1000.0);
  EXPECT_LT(took, RAVOT_SHORTEST_CLIENT_WINDOW_LIMIT / 1000.0 + 0.5);
  ASSERT_TRUE(SetClientWindowLimit(RAVOT_CLIENT_WINDOW_LIMIT));

  // A client that does not answer holds each message the send limit long.
  ASSERT_TRUE(SetSendLimit(RAVOT_SHORTEST_SEND_LIMIT));
  EXPECT_EQ(ReadSendLimit(), RAVOT_SHORTEST_SEND_LIMIT);
  HWND label = client.Window("room:Lobby/static");
  client.Hang(1500);
  wchar_t text[32];
  start = ravot::MonotonicSeconds();
  EXPECT_EQ(ReadWindowText(label, text, 32), 0);
  took = Seconds(start);
  ASSERT_TRUE(SetSendLimit(RAVOT_SEND_LIMIT));
  std::printf("a read from a client that does not answer, at a send limit of %d ms, took %.1f ms\n",
              RAVOT_SHORTEST_SEND_LIMIT, took * 1000);
  EXPECT_GE(took, RAVOT_SHORTEST_SEND_LIMIT / 1000.0);
  EXPECT_LT(took, RAVOT_SEND_LIMIT / 1000.0);
}

TEST(RulesAlone, TheVersionIsTheProjectsAsNumberAndText) {
  EXPECT_EQ(ReadLibraryVersionNumber(), RAVOT_VERSION_NUMBER);
  wchar_t version[RAVOT_MAX_VERSION_TEXT + 1];
  const int length = ReadLibraryVersion(version, RAVOT_MAX_VERSION_TEXT + 1);
  EXPECT_EQ(std::wstring(version, length), std::wstring(RAVOT_VERSION_TEXT));
  const std::string project = RAVOT_VERSION;  // the project's, from CMakeLists.txt
  EXPECT_EQ(std::wstring(version), std::wstring(project.begin(), project.end()));
}

}  // namespace
