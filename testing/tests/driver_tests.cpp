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

}  // namespace
