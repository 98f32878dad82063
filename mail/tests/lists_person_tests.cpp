// The person using the client while the mail operations work in the lists
// they see: a click on another mail between an operation's selection and its
// press is never acted on, and every operation that selects leaves the
// person's selection and view on the mails they were on.
#include "mail/tests/lists_fixture.h"

namespace {

using maillists::Mail;
using testkit::ListPlace;

class PersonsLists : public maillists::MailLists {
 protected:
  void OpenWindowOf(const std::string& list) {
    if (list == "saved/tree")
      OpenSavedMail();
    else
      OpenMailbox();
  }
  std::string LastOpened() {
    const auto opened = OpenedMails();
    return opened.empty() ? std::string("(none)") : opened.back();
  }
};

// Mails A "junk", B, C "the contract", D, the person's B selected. The client
// is busy for 0.6 s once it has taken the operation's selection of "junk", and
// the person clicks "the contract" meanwhile. The operation sees that the
// selection is not its own: a single delete or open presses nothing, a walk
// reads the list again and deletes "junk" by its rule. "the contract" stays,
// and stays selected: the person chose it last.
TEST_F(PersonsLists, AClickOnAnotherMailBeforeThePressIsNeverActedOn) {
  const std::string junk = Mail("A", "junk"), b = Mail("B", "b"), contract = Mail("C", "the contract"),
                    d = Mail("D", "d");
  const std::string repeat = Mail("A", "junk", "07/01/99");
  struct Case {
    const char* name;
    std::string list;
    void (*run)();
    std::vector<std::string> mails;
    int junkAt;  // the mail the operation selects
    std::vector<std::string> left;
    int contractAt;  // afterwards
    bool opens;
  };
  const std::vector<std::string> four = {junk, b, contract, d};
  const Case cases[] = {
      {"DeleteFirstTabMail", "mailbox/tree1", [] { ravot::DeleteFirstTabMail(0); }, four, 0, four, 2, false},
      {"DeleteSavedMail", "saved/tree", [] { ravot::DeleteSavedMail(0); }, four, 0, four, 2, false},
      {"DeleteMailFromSender",
       "mailbox/tree1",
       [] { ravot::DeleteMailFromSender(L"a"); },
       four,
       0,
       {b, contract, d},
       1,
       false},
      {"DeleteDuplicateSavedMail",
       "saved/tree",
       [] { ravot::DeleteDuplicateSavedMail(nullptr, false); },
       {junk, b, contract, repeat, d},
       3,
       {junk, b, contract, d},
       2,
       false},
      {"OpenFirstTabMail", "mailbox/tree1", [] { ravot::OpenFirstTabMail(0); }, four, 0, four, 2, true},
      {"OpenSavedMail", "saved/tree", [] { ravot::OpenSavedMail(0); }, four, 0, four, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    client.Reset();
    OpenWindowOf(c.list);
    AddMails(c.list, c.mails);
    client.Select(c.list, {1, 0});
    const int contractAt = static_cast<int>(std::find(c.mails.begin(), c.mails.end(), contract) - c.mails.begin());
    client.Misbehave(c.list, "select-after", {LB_SETCURSEL, contractAt, 600, c.junkAt});
    c.run();
    EXPECT_EQ(client.Command({"misbehaved"}), "select-after 1\n");
    EXPECT_EQ(Mails(c.list), c.left);
    EXPECT_EQ(client.Selection(c.list).selected, c.contractAt);
    if (c.opens) {
      EXPECT_TRUE(OpenedMails().empty()) << LastOpened();
    }
  }
}

// Forty mails, "S<i>" sending "mail <i>", with the senders X and R at a few
// places; the list shows fewer than twenty of them at a time.
std::vector<std::string> FortyMails() {
  std::vector<std::string> mails;
  for (int i = 0; i < 40; ++i) {
    const std::string sender = (i == 0 || i == 5 || i == 33) ? "X" : (i == 20 ? "R" : "S" + std::to_string(i));
    mails.push_back(Mail(sender, "mail " + std::to_string(i)));
  }
  return mails;
}

std::vector<std::string> Without(std::vector<std::string> mails, std::initializer_list<int> gone) {
  std::vector<std::string> left;
  for (int i = 0; i < static_cast<int>(mails.size()); ++i)
    if (std::find(gone.begin(), gone.end(), i) == gone.end()) left.push_back(mails[i]);
  return left;
}

std::vector<std::string> OnTop(const std::string& mail, std::vector<std::string> mails) {
  mails.insert(mails.begin(), mail);
  return mails;
}

// After each operation that selects in a list the person sees, the person's
// selection is on the mail it was on (moved up when mails above it went, none
// when it went itself) and the view begins at the mail it began at. The reads
// never selected anything.
TEST_F(PersonsLists, EveryOperationLeavesThePersonsSelectionAndViewOnTheirMails) {
  const std::vector<std::string> forty = FortyMails();
  std::vector<std::string> repeated = forty;  // mails 3 and 25 repeated at 10 and 30
  repeated[10] = Mail("S3", "mail 3", "07/01/99");
  repeated[30] = Mail("S25", "mail 25", "07/01/99");
  struct Case {
    const char* name;
    std::string list;
    std::vector<std::string> mails;
    void (*run)();
    ListPlace before, after;
    std::vector<std::string> left;
    int opened = -1;            // the mail opened, when the operation opens one
    std::string arriving = {};  // a mail that arrives on top with the first press
  };
  const Case cases[] = {
      {"open far down", "mailbox/tree1", forty, [] { ravot::OpenFirstTabMail(30); }, {2, 0}, {2, 0}, forty, 30},
      {"open on the second page",
       "mailbox/tree2",
       forty,
       [] { ravot::OpenSecondTabMail(35); },
       {20, 12},
       {20, 12},
       forty,
       35},
      {"open on the third page",
       "mailbox/tree3",
       forty,
       [] { ravot::OpenThirdTabMail(0); },
       {-1, 20},
       {-1, 20},
       forty,
       0},
      {"open saved mail", "saved/tree", forty, [] { ravot::OpenSavedMail(39); }, {2, 0}, {2, 0}, forty, 39},
      {"delete far down",
       "mailbox/tree1",
       forty,
       [] { ravot::DeleteFirstTabMail(30); },
       {2, 0},
       {2, 0},
       Without(forty, {30})},
      {"delete above: the person's mail moves up",
       "mailbox/tree1",
       forty,
       [] { ravot::DeleteFirstTabMail(3); },
       {20, 15},
       {19, 14},
       Without(forty, {3})},
      {"delete the person's own mail",
       "mailbox/tree1",
       forty,
       [] { ravot::DeleteFirstTabMail(20); },
       {20, 15},
       {-1, 15},
       Without(forty, {20})},
      {"delete saved mail",
       "saved/tree",
       forty,
       [] { ravot::DeleteSavedMail(0); },
       {20, 15},
       {19, 14},
       Without(forty, {0})},
      {"walk from sender",
       "mailbox/tree1",
       forty,
       [] { ravot::DeleteMailFromSender(L"x"); },
       {20, 15},
       {18, 13},
       Without(forty, {0, 5, 33})},
      {"walk from the person's sender",
       "mailbox/tree1",
       forty,
       [] { ravot::DeleteMailFromSender(L"r"); },
       {20, 15},
       {-1, 15},
       Without(forty, {20})},
      {"walk not from sender",
       "mailbox/tree1",
       forty,
       [] { ravot::DeleteMailNotFromSender(L"S1"); },
       {1, 0},
       {0, 0},
       {forty[1]}},
      // Found again by their mails in the list read anew.
      {"walk, a mail arriving on top with the first press",
       "mailbox/tree1",
       forty,
       [] { ravot::DeleteMailFromSender(L"x"); },
       {20, 15},
       {19, 14},
       OnTop(Mail("N", "new"), Without(forty, {0, 5, 33})),
       -1,
       Mail("N", "new")},
      {"duplicates",
       "mailbox/tree1",
       repeated,
       [] { ravot::DeleteDuplicateMail(nullptr, false); },
       {35, 22},
       {33, 21},
       Without(repeated, {10, 30})},
      {"saved duplicates",
       "saved/tree",
       repeated,
       [] { ravot::DeleteDuplicateSavedMail(nullptr, false); },
       {8, 2},
       {8, 2},
       Without(repeated, {10, 30})},
      {"a walk that deletes nothing",
       "mailbox/tree1",
       forty,
       [] { ravot::DeleteMailFromSender(L"nobody"); },
       {20, 15},
       {20, 15},
       forty},
      {"reading",
       "mailbox/tree1",
       forty,
       [] {
         maillists::OwnListBox box;
         ravot::ListFirstTabSubjects(box.get());
         ravot::ReadFirstTabSender(30);
         ravot::ReadFirstTabSubject(31);
       },
       {20, 15},
       {20, 15},
       forty},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    client.Reset();
    OpenWindowOf(c.list);
    AddMails(c.list, c.mails);
    client.Select(c.list, c.before);
    ASSERT_EQ(client.Selection(c.list), c.before);
    if (!c.arriving.empty()) MailArrives(1, c.arriving);
    c.run();
    EXPECT_EQ(Mails(c.list), c.left);
    EXPECT_EQ(client.Selection(c.list), c.after);
    if (c.opened >= 0) {
      EXPECT_EQ(LastOpened(), c.mails[c.opened]);
      EXPECT_EQ(OpenedMails().size(), 1u);
    }
  }
}

// A press after which the mail is still there (the client asks first, with its
// message box): the selection stays on the mail meant, which the question is
// about, rather than going back to the person's, which an answer would delete.
TEST_F(PersonsLists, APressThatDeletesNothingLeavesTheMailMeantSelected) {
  const std::vector<std::string> mails = {Mail("A", "1"), Mail("B", "2"), Mail("A", "3"), Mail("C", "4")};
  struct Case {
    const char* name;
    void (*run)();
    int meant;
  };
  const Case cases[] = {
      {"DeleteFirstTabMail", [] { ravot::DeleteFirstTabMail(2); }, 2},
      {"DeleteMailFromSender", [] { ravot::DeleteMailFromSender(L"a"); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    client.Reset();
    OpenMailbox();
    AddMails("mailbox/tree1", mails);
    client.Option("mail-delete", "confirm");
    client.Select("mailbox/tree1", {3, 0});
    c.run();
    EXPECT_EQ(Presses("mailbox/icon7"), 1u);
    EXPECT_EQ(Mails("mailbox/tree1"), mails);
    EXPECT_EQ(client.Selection("mailbox/tree1").selected, c.meant);
  }
}

}  // namespace
