// The deleting walks' rules, held against deletions as the stand-in logs them.
#include <gtest/gtest.h>

#include "testing/soak/mail_rules.h"

namespace {

using soak::Deletion;
using soak::DeletingCall;
using soak::MailList;
using soak::MailRule;

const std::vector<std::wstring> kList = {
    L"1\tPal One\tHello",  // 0
    L"2\tpal one\tHello",  // 1: a repeat of 0 (letter case of the sender counts for repeats)
    L"3\tPal Two\tHello",  // 2
    L"4\tPal One\tHello",  // 3: a repeat of 0
    L"5\t\tNo sender",     // 4: the first mail without a sender
    L"6\tPal Two\tHello",  // 5: a repeat of 2
    L"7\tZop Fan\tNew",    // 6: below the first without a sender, repeats nothing
};

bool Picked(MailRule rule, int index, const std::wstring& name = L"Pal One", MailList list = MailList::FirstTab,
            const char* tag = "mailbox/tree1") {
  DeletingCall call{rule, list, name, 0};
  return !soak::WrongDeletion(call, Deletion{tag, index, kList});
}

TEST(MailRules, EachWalkDeletesOnlyWhatItsRulePicksFromTheListAtThePress) {
  // From the sender, letter case aside.
  EXPECT_TRUE(Picked(MailRule::FromSender, 0));
  EXPECT_TRUE(Picked(MailRule::FromSender, 1));
  EXPECT_FALSE(Picked(MailRule::FromSender, 2));
  EXPECT_FALSE(Picked(MailRule::FromSender, 4, L""));
  // Not from the sender, as far as the first mail without one.
  EXPECT_TRUE(Picked(MailRule::NotFromSender, 2));
  EXPECT_FALSE(Picked(MailRule::NotFromSender, 0));
  EXPECT_FALSE(Picked(MailRule::NotFromSender, 4));
  EXPECT_FALSE(Picked(MailRule::NotFromSender, 5));
  // Repeats of a mail above the first without a sender.
  EXPECT_TRUE(Picked(MailRule::Duplicates, 3));
  EXPECT_TRUE(Picked(MailRule::Duplicates, 5));
  EXPECT_FALSE(Picked(MailRule::Duplicates, 0));
  EXPECT_FALSE(Picked(MailRule::Duplicates, 1));
  EXPECT_FALSE(Picked(MailRule::Duplicates, 6));
}

TEST(MailRules, ACallDeletesOnlyFromTheListItWalks) {
  EXPECT_FALSE(Picked(MailRule::FromSender, 0, L"Pal One", MailList::FirstTab, "saved/tree"));
  EXPECT_FALSE(Picked(MailRule::Duplicates, 3, L"", MailList::Saved, "savedlike/tree"));
  EXPECT_TRUE(Picked(MailRule::Duplicates, 3, L"", MailList::Saved, "saved/tree"));
  EXPECT_FALSE(Picked(MailRule::None, 0));
  EXPECT_TRUE(Picked(MailRule::Caller, 6, L"", MailList::FirstTab, "savedlike/tree"));
}

TEST(MailRules, OneMailIsTheOneAtTheIndexOrItsNeighbourWhenTheListChanged) {
  DeletingCall call{MailRule::One, MailList::FirstTab, L"", 2};
  EXPECT_FALSE(soak::WrongDeletion(call, {"mailbox/tree1", 2, kList}));
  EXPECT_TRUE(soak::WrongDeletion(call, {"mailbox/tree1", 3, kList}));
  call.listChanged = true;
  EXPECT_FALSE(soak::WrongDeletion(call, {"mailbox/tree1", 3, kList}));
  EXPECT_TRUE(soak::WrongDeletion(call, {"mailbox/tree1", 5, kList}));
}

}  // namespace
