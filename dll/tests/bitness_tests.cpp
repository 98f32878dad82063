// A 64-bit caller drives the 32-bit client as a 32-bit caller does: the same
// program (bitness.c), built for each size and run against the 32-bit
// stand-in, reads the same member scan, the same mail list and says the same
// line, and waits for the same instant message window. This test runs in a
// 64-bit Wine prefix, where programs of both sizes run side by side.
#include <gtest/gtest.h>
#include <windows.h>

#include <sstream>
#include <string>
#include <vector>

#include "dll/tests/program_run.h"
#include "standin/protocol.h"
#include "testing/fixture.h"

namespace {

using Bytes = std::vector<std::string>;
using dlltest::Narrow;
using dlltest::ProgramRun;
using dlltest::RunBeside;

// Windows-1252 bytes as the UTF-8 the program prints.
std::string Utf8(const std::string& bytes) {
  const int wide = MultiByteToWideChar(1252, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
  std::wstring text(wide, L'\0');
  MultiByteToWideChar(1252, 0, bytes.data(), static_cast<int>(bytes.size()), text.data(), wide);
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), wide, nullptr, 0, nullptr, nullptr);
  std::string out(size, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), wide, out.data(), size, nullptr, nullptr);
  return out;
}

// The lines of the program's output that begin with `label` and a space, without them.
std::vector<std::string> Printed(const std::string& output, const std::string& label) {
  std::vector<std::string> found;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind(label + " ", 0) == 0) found.push_back(line.substr(label.size() + 1));
  }
  return found;
}

// A room of members (names as the driver takes them, UTF-8) of every length
// up to the longest a record holds, with characters beyond ASCII; a mailbox of
// a few senders (Windows-1252 bytes).
std::vector<std::string> RoomMembers() {
  std::vector<std::string> names = {"Pal One", "Guest Zop", "A", "Sixteen Letters!", "Zo\xC3\xAB \xC2\xB7 \xC3\xB8",
                                    "x"};
  for (int i = 0; i < 40; ++i) names.push_back("Member " + std::to_string(i * 37));
  return names;
}

const Bytes kSenders = {"SenderOne", "Pal One", "\xC5sa", "SenderOne"};

class Bitness : public WithStandin {
 protected:
  void SetUp() override {
    WithStandin::SetUp();
    client.OpenRoom("Lobby", RoomMembers());
    client.Command({"welcome"});
    client.Command({"mailbox", "mailbox", "3", "8"});
    std::vector<std::string> words = {"addmails", "mailbox/tree1"};
    for (size_t i = 0; i < kSenders.size(); ++i)
      words.push_back(standin::Hex("06/01/99\t" + kSenders[i] + "\tsubject " + std::to_string(i)));
    client.Command(words);
  }
};

TEST_F(Bitness, ACallerOfEitherSizeReadsAndSaysTheSame) {
  struct Caller {
    const wchar_t* program;
    const char* pointer;
  };
  for (const Caller& caller : {Caller{L"c_bitness.exe", "4"}, Caller{L"x64\\c_bitness_x64.exe", "8"}})
    for (const bool lyingCounts : {false, true}) {
      SCOPED_TRACE(Narrow(caller.program) + (lyingCounts ? ", the lists' counts lying" : ""));
      client.Reset();
      SetUp();
      // A list that answers a count of 0x7FFFFFFF is read up to the first index
      // it answers it lacks (LB_ERR, a 32-bit -1 of the client's).
      if (lyingCounts)
        for (const char* list : {"room:Lobby/list", "mailbox/tree1"}) client.Misbehave(list, "huge-count");
      const ProgramRun run = RunBeside(caller.program);
      EXPECT_TRUE(run.ended);
      EXPECT_EQ(run.exitCode, 0u) << run.output;
      EXPECT_EQ(Printed(run.output, "pointer"), Bytes{caller.pointer});

      const std::string lying = std::to_string(0x7FFFFFFF);
      EXPECT_EQ(Printed(run.output, "members"), Bytes{lyingCounts ? lying : std::to_string(RoomMembers().size())});
      EXPECT_EQ(Printed(run.output, "member"), RoomMembers());
      EXPECT_EQ(Printed(run.output, "mails"), Bytes{lyingCounts ? lying : std::to_string(kSenders.size())});
      Bytes senders;
      for (const auto& sender : kSenders) senders.push_back(Utf8(sender));
      EXPECT_EQ(Printed(run.output, "sender"), senders);

      EXPECT_EQ(client.Said("Lobby"), Bytes{"from a caller of any size \xB7 \xF8"});
      EXPECT_EQ(Printed(run.output, "last"), Bytes{Utf8("Guest Zop:\tfrom a caller of any size \xB7 \xF8")});
      const auto ims = client.SentIms();
      ASSERT_EQ(ims.size(), 1u);
      EXPECT_EQ(ims[0].to, "Pal One");
      EXPECT_EQ(ims[0].message, "across the sizes");
    }
}

}  // namespace
