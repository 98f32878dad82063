// The stand-in's deletion log, which the soak holds the deleting walks to:
// each press that deleted a mail comes with the list as it was at that press,
// whatever came or went between the presses, and the log keeps the latest.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "standin/protocol.h"
#include "testing/fixture.h"

namespace {

class DeletionLog : public WithStandin {
 protected:
  void SetUp() override {
    WithStandin::SetUp();
    client.Command({"mailbox", "mailbox"});
  }
  void Add(const std::vector<std::string>& mails) {
    std::vector<std::string> words = {"addmails", "mailbox/tree1"};
    for (const auto& mail : mails) words.push_back(standin::Hex(mail));
    client.Command(words);
  }
  // What a user does: select the mail, press the mailbox's delete icon.
  void Press(int index) {
    SendMessageW(client.Window("mailbox/tree1"), LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    HWND icon = client.Window("mailbox/icon7");
    SendMessageW(icon, WM_LBUTTONDOWN, 0, 0);
    SendMessageW(icon, WM_LBUTTONUP, 0, 0);
  }
  // The log's line of a press: the list's tag, the index, the list's length
  // and its mails.
  static std::string Line(int index, const std::vector<std::string>& before) {
    std::string mails;
    for (const auto& mail : before) mails += (mails.empty() ? "" : ",") + standin::Hex(mail);
    return "mailbox/tree1\t" + std::to_string(index) + "\t" + std::to_string(before.size()) + "\t" + mails;
  }
  std::vector<std::string> Log() {
    std::vector<std::string> lines;
    for (const auto& line : standin::SplitWords(client.Command({"deletions"}), '\n'))
      if (!line.empty()) lines.push_back(line);
    return lines;
  }
};

TEST_F(DeletionLog, EachPressComesWithTheListAsItWasThen) {
  Add({"a", "b", "c", "d", "e"});
  Press(1);                                                             // b
  Press(2);                                                             // d
  client.Command({"mailat", "mailbox/tree1", "0", standin::Hex("n")});  // arrives at the top
  Press(3);                                                             // e
  client.Command({"dropmail", "mailbox/tree1", "0"});                   // the user deletes n
  Press(1);                                                             // c
  client.Option("mail-delete", "nothing");
  Press(0);  // deletes nothing, so it is not logged
  EXPECT_EQ(Log(), (std::vector<std::string>{Line(1, {"a", "b", "c", "d", "e"}), Line(2, {"a", "c", "d", "e"}),
                                             Line(3, {"n", "a", "c", "e"}), Line(1, {"a", "c"})}));
  EXPECT_TRUE(Log().empty()) << "the log starts again once read";
}

TEST_F(DeletionLog, KeepsTheLatestSixtyFourAndCountsTheOthers) {
  std::vector<std::string> mails;
  for (int i = 0; i < 70; ++i) mails.push_back("mail " + std::to_string(i));
  Add(mails);
  for (int i = 0; i < 70; ++i) Press(0);
  const std::vector<std::string> log = Log();
  ASSERT_EQ(log.size(), 65u);
  const std::vector<std::string> seventh(mails.begin() + 6, mails.end());
  EXPECT_EQ(log[0], Line(0, seventh));
  EXPECT_EQ(log[63], Line(0, {"mail 69"}));
  EXPECT_EQ(log[64], "lost\t6");
}

}  // namespace
