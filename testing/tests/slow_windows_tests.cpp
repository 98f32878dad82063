// Every operation that opens a window of the client and then works in it,
// against a client that builds each window one child at a time, with pauses and
// an order of its kinds of children drawn from a seed: an operation waits for
// every child it goes on to use, and does its whole job.
#include <gtest/gtest.h>

#include <functional>

#include "core/core.h"
#include "im/im.h"
#include "mail/mail.h"
#include "members/members.h"
#include "menus/menus.h"
#include "testing/fixture.h"
#include "testing/user_input.h"

namespace {

using testkit::Driver;

// Whether the stand-in's report (lines of tab-separated fields, bytes in
// hexadecimal) holds a line whose fields begin as `fields` does.
bool Reports(const std::string& report, const std::vector<std::string>& fields) {
  for (const auto& line : standin::SplitWords(report, '\n')) {
    const auto f = standin::SplitWords(line);
    if (f.size() < fields.size()) continue;
    bool same = true;
    for (size_t i = 0; i < fields.size(); ++i) same = same && f[i] == fields[i];
    if (same) return true;
  }
  return false;
}

bool Eventually(const std::function<bool()>& done) { return testkit::Eventually(done, 5); }

struct Case {
  const char* operation;
  std::function<void(Driver&)> setUp;
  // Runs the operation and tells whether it did its whole job.
  std::function<bool(Driver&)> run;
};

const Case kCases[] = {
    {"SendMail", nullptr,
     [](Driver& c) {
       ravot::SendMail(L"Pal One", L"Hi", L"there");
       return Eventually([&] {
         return Reports(c.Command({"mails"}),
                        {"write", standin::Hex("Pal One"), standin::Hex("Hi"), standin::Hex("there")});
       });
     }},
    {"ForwardOpenMail",
     [](Driver& c) {
       c.Command({"readmail", "Report", "the report"});
     },
     [](Driver& c) {
       ravot::ForwardOpenMail(L"Pal One", L"FYI", true);
       return Reports(c.Command({"mails"}),
                      {"forward", standin::Hex("Pal One"), standin::Hex("Report"), standin::Hex("FYI")});
     }},
    {"CheckScreenNameAlive", nullptr,
     [](Driver& c) {
       return ravot::CheckScreenNameAlive(L"Pal Two") && Eventually([&] { return !c.Window("write1"); });
     }},
    {"SendInstantMessage", nullptr,
     [](Driver& c) {
       ravot::SendInstantMessage(L"Pal One", L"hello");
       const auto sent = c.SentIms();
       return sent.size() == 1 && sent[0].to == "Pal One" && sent[0].message == "hello";
     }},
    {"CheckScreenNameOnline", [](Driver& c) { c.Option("online", "Pal One"); },
     [](Driver&) { return ravot::CheckScreenNameOnline(L"Pal One"); }},
    {"ReadMemberProfile",
     [](Driver& c) {
       c.Command({"profile", "Pal One", standin::Hex("Name: Pal One")});
     },
     [](Driver&) { return ravot::ReadMemberProfile(L"Pal One") == L"Name: Pal One"; }},
    {"ApplyMailPreferences", [](Driver& c) { c.Option("mailprefs-checks", "111111"); },
     [](Driver& c) {
       return ravot::ApplyMailPreferences() && Eventually([&] { return c.Command({"mailprefs"}) == "011110"; });
     }},
    {"MarkRoomMemberAt",
     [](Driver& c) {
       c.Command({"welcome"});
       c.OpenRoom("Lobby", {"Pal One", "Guest Zop", "Pal Three"});
     },
     [](Driver& c) {
       ravot::MarkRoomMemberAt(2);
       return Reports(c.Command({"memberwindows"}), {"member1", standin::Hex("Pal Three"), "1"});
     }},
    {"CanSetParentalControls", [](Driver& c) { c.Option("parental-text", "Set Parental Controls"); },
     [](Driver&) { return ravot::CanSetParentalControls(); }},
};

class SlowWindows : public WithStandin {};

TEST_F(SlowWindows, EveryOperationWaitsForAllOfItsWindow) {
  ravot::limits::ClientWindowLimit limit(5);
  for (const Case& c : kCases) {
    for (const char* seed : {"1", "2", "3", "4"}) {
      SCOPED_TRACE(std::string(c.operation) + ", pauses " + seed);
      client.Reset();
      if (c.setUp) c.setUp(client);  // what is open before, built at once
      client.Option("children-slowly", seed);
      EXPECT_TRUE(c.run(client));
    }
  }
}

}  // namespace
