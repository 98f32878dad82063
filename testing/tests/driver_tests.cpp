// The driver cannot fool itself: it speaks only to the stand-in it started, an
// answer that says a command failed fails the test, and so does a stand-in that
// has ended.
#include <gtest/gtest.h>

#include <stdexcept>

#include "testing/driver.h"

namespace {

DWORD ProcessOf(HWND window) {
  DWORD id = 0;
  GetWindowThreadProcessId(window, &id);
  return id;
}

TEST(Driver, TwoStandinsEachHearOnlyTheirOwnDriver) {
  testkit::Driver first, second;
  HWND a = first.OpenRoom("Only In First");
  HWND b = second.OpenRoom("Only In Second");
  EXPECT_NE(ProcessOf(a), ProcessOf(b));
  EXPECT_EQ(first.Window("room:Only In Second"), nullptr);
  EXPECT_EQ(second.Window("room:Only In First"), nullptr);
  EXPECT_EQ(ProcessOf(first.Window("room:Only In First")), ProcessOf(a));
}

TEST(Driver, AnswersThatSayACommandFailedThrowWithTheAnswer) {
  testkit::Driver client;
  const auto message = [&](const std::vector<std::string>& words) -> std::string {
    try {
      client.Command(words);
    } catch (const std::runtime_error& e) {
      return e.what();
    }
    return "no failure";
  };
  EXPECT_NE(message({"no such command"}).find("unknown command"), std::string::npos);
  EXPECT_NE(message({"option", "no-such-option", "1"}).find("unknown option"), std::string::npos);
  EXPECT_NE(message({"close", "room:Nowhere"}).find("no window tagged"), std::string::npos);
  EXPECT_NE(message({"room", ""}).find("a room needs a name"), std::string::npos);
  EXPECT_EQ(client.Command({"ping"}), "ok");  // and the stand-in goes on
}

TEST(Driver, AStandinThatEndedFailsEveryCommandWithAMessage) {
  testkit::Driver client;
  HANDLE frameProcess = OpenProcess(SYNCHRONIZE, FALSE, ProcessOf(client.OpenRoom("Lobby")));
  client.Command({"quit"});
  ASSERT_EQ(WaitForSingleObject(frameProcess, 10000), WAIT_OBJECT_0);
  CloseHandle(frameProcess);
  EXPECT_FALSE(client.Running());
  try {
    client.Command({"ping"});
    ADD_FAILURE() << "a command to an ended stand-in did not throw";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("not running"), std::string::npos) << e.what();
  }
}

// What was posted to the stand-in before a question is in its answer: the
// question waits behind the stand-in's queue, though sent messages overtake
// posted ones.
TEST(Driver, TheRecordHoldsEverythingPostedBeforeItWasRead) {
  testkit::Driver client;
  client.OpenRoom("Lobby");
  HWND input = client.Window("room:Lobby/input");
  for (int round = 0; round < 5; ++round) {
    client.ClearRecord();
    for (int i = 0; i < 40; ++i) {
      PostMessageA(input, WM_KEYDOWN, VK_SHIFT, 0);
      PostMessageA(input, WM_KEYUP, VK_SHIFT, 0);
    }
    ASSERT_EQ(client.Record("room:Lobby/input", {WM_KEYDOWN, WM_KEYUP}).size(), 80u) << "round " << round;
  }
}

// A misbehaving client keeps its word at once: the message it names is
// answered, and the very next question meets a busy client, or no window.
TEST(Driver, MisbehavioursHappenInsideTheMessageTheyName) {
  testkit::Driver client;
  client.OpenRoom("Lobby", {"Pal One"});
  HWND list = client.Window("room:Lobby/list");
  DWORD_PTR answer = 0;
  client.Misbehave("room:Lobby/list", "hang-after", {LB_GETCOUNT, 3000});
  ASSERT_TRUE(SendMessageTimeoutA(list, LB_GETCOUNT, 0, 0, SMTO_NORMAL, 2000, &answer));
  EXPECT_EQ(answer, 1u);
  EXPECT_FALSE(SendMessageTimeoutA(list, LB_GETCOUNT, 0, 0, SMTO_NORMAL, 300, &answer));

  client.Misbehave("room:Lobby/input", "die-after", {WM_GETTEXTLENGTH});
  HWND input = client.Window("room:Lobby/input");
  answer = 99;
  EXPECT_TRUE(SendMessageTimeoutA(input, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, 2000, &answer));
  EXPECT_EQ(answer, 0u);
  client.Command({"ping"});  // answered once the stand-in is done with that message
  EXPECT_FALSE(IsWindow(input));

  client.Hang(3000);
  EXPECT_FALSE(SendMessageTimeoutA(list, LB_GETCOUNT, 0, 0, SMTO_NORMAL, 300, &answer));
}

}  // namespace
