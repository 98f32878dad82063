// The deleting walks when the list does not hold still or the client does not
// do what was asked: a mail arrives at the top in the middle of a walk (once, or
// again and again), a press of the delete icon deletes nothing or another mail,
// the client stops answering, or the list answers a count that is no count.
#include <set>

#include "mail/tests/lists_fixture.h"

namespace {

using maillists::Mail;

struct Walk {
  const char* name;
  void (*run)(HWND progress);
  std::string list, icon;
  std::vector<std::string> mails;
  std::string arriving;           // a mail the rule does not pick
  std::vector<std::string> left;  // with the arriving one on top
};

const std::vector<std::string> kRepeats = {Mail("A", "Hi"), Mail("B", "x"), Mail("A", "Hi", "07/01/99"),
                                           Mail("B", "x"),  Mail("C", "y"), Mail("A", "Hi", "08/01/99")};
const std::vector<std::string> kRepeatsLeft = {Mail("D", "new"), Mail("A", "Hi"), Mail("B", "x"), Mail("C", "y")};

const Walk kWalks[] = {
    {"from sender",
     [](HWND) { ravot::DeleteMailFromSender(L"a"); },
     "mailbox/tree1",
     "mailbox/icon7",
     {Mail("A", "1"), Mail("B", "2"), Mail("A", "3"), Mail("A", "4"), Mail("B", "5"), Mail("A", "6")},
     Mail("C", "new"),
     {Mail("C", "new"), Mail("B", "2"), Mail("B", "5")}},
    {"not from sender",
     [](HWND) { ravot::DeleteMailNotFromSender(L"a"); },
     "mailbox/tree1",
     "mailbox/icon7",
     {Mail("A", "1"), Mail("B", "2"), Mail("A", "3"), Mail("B", "4"), Mail("B", "5"), Mail("A", "6")},
     Mail("A", "new"),
     {Mail("A", "new"), Mail("A", "1"), Mail("A", "3"), Mail("A", "6")}},
    {"duplicates", [](HWND progress) { ravot::DeleteDuplicateMail(progress, true); }, "mailbox/tree1", "mailbox/icon7",
     kRepeats, Mail("D", "new"), kRepeatsLeft},
    {"saved duplicates", [](HWND progress) { ravot::DeleteDuplicateSavedMail(progress, true); }, "saved/tree",
     "saved/icon4", kRepeats, Mail("D", "new"), kRepeatsLeft},
};

class Walks : public maillists::MailLists {
 protected:
  void Prepare(const Walk& w) {
    client.Reset();
    if (w.list == "saved/tree")
      OpenSavedMail();
    else
      OpenMailbox();
    AddMails(w.list, w.mails);
  }
};

// Whether it arrives with a press (the walk sees the list changed after it) or
// just after the walk read the list (it sees it before its first press), or
// just after it selected the mail to delete and saw it in its place, the new
// mail stays and every mail the rule picks goes; the others stay.
TEST_F(Walks, AMailArrivingAtTheTopInTheMiddleOfAWalkIsLeftAndTheRuleStillHolds) {
  struct When {
    const char* name;
    int after;
    const char* counted;
  };
  for (const Walk& w : kWalks) {
    for (const When& when : {When{"with the first press", 1, "presses"},
                             When{"after the list was read", static_cast<int>(w.mails.size()), "reads"},
                             When{"once the mail to delete was selected and seen in its place",
                                  static_cast<int>(w.mails.size()) + 1, "reads"}}) {
      SCOPED_TRACE(std::string(w.name) + ", " + when.name);
      Prepare(w);
      client.Command({"mailarrives", std::to_string(when.after), standin::Hex(w.arriving), when.counted});
      maillists::ProgressWindow progress(L"ravot mail");
      w.run(progress.get());
      EXPECT_EQ(Mails(w.list), w.left);
      EXPECT_EQ(Presses(w.icon), w.mails.size() + 1 - w.left.size());
      EXPECT_EQ(progress.Caption(), L"ravot mail");
    }
  }
}

// A press after which the mail is still there ends the walk: the icon does
// nothing, or the client asks first with its message box. The caption is back.
TEST_F(Walks, APressThatDeletesNothingEndsTheWalk) {
  for (const char* behaviour : {"nothing", "confirm"}) {
    for (const Walk& w : kWalks) {
      SCOPED_TRACE(std::string(w.name) + ", " + behaviour);
      Prepare(w);
      client.Option("mail-delete", behaviour);
      maillists::ProgressWindow progress(L"ravot mail");
      w.run(progress.get());
      EXPECT_EQ(Presses(w.icon), 1u);
      EXPECT_EQ(Mails(w.list), w.mails);
      EXPECT_EQ(progress.Caption(), L"ravot mail");
      if (std::string(behaviour) == "confirm") {
        EXPECT_TRUE(ravot::WaitFor([] { return ravot::LocateClientMessageBox() != nullptr; }, 5));
      }
    }
  }
}

// The client deletes another mail than the one selected (the one below it, or
// above it): the walk sees that the selected mail is still there and stops,
// rather than going on by the list it had read.
TEST_F(Walks, APressAfterWhichAnotherMailIsGoneEndsTheWalk) {
  struct Case {
    const char* deletes;
    std::vector<std::string> mails, left;
  };
  const Case cases[] = {
      {"below",
       {Mail("A", "1"), Mail("B", "2"), Mail("A", "3"), Mail("C", "4"), Mail("A", "5")},
       {Mail("A", "1"), Mail("A", "3"), Mail("C", "4"), Mail("A", "5")}},
      {"above",
       {Mail("B", "1"), Mail("A", "2"), Mail("C", "3"), Mail("A", "4")},
       {Mail("A", "2"), Mail("C", "3"), Mail("A", "4")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deletes);
    client.Reset();
    OpenMailbox();
    AddMails("mailbox/tree1", c.mails);
    client.Option("mail-delete", c.deletes);
    ravot::DeleteMailFromSender(L"a");
    EXPECT_EQ(Presses("mailbox/icon7"), 1u);
    EXPECT_EQ(Mails("mailbox/tree1"), c.left);
  }
}

// New mail keeps arriving (one with every mail read): each time the walk is
// about to press, the list has changed, and no mail is deleted in between. It
// reads the list again after each change but the last of the limit, and stops
// there without a press.
TEST_F(Walks, AListThatKeepsChangingEndsTheWalkAtTheLimitInARow) {
  OpenMailbox();
  AddMails("mailbox/tree1", {Mail("B", "1")});
  client.Command({"mailarrives", "1", standin::Hex(Mail("C", "new")), "reads", "again"});
  ravot::DeleteMailNotFromSender(L"a");
  EXPECT_EQ(Presses("mailbox/icon7"), 0u);
  // The first reading of the list, one after each change but the last, and
  // the look before each press that found it changed.
  EXPECT_EQ(client.Record("mailbox/tree1", {LB_GETCOUNT}).size(),
            static_cast<size_t>(1 + ravot::limits::kMailWalkRereads - 1 + ravot::limits::kMailWalkRereads));
}

// A list whose count is no count (0x7FFFFFFF) is walked as far as its last
// mail (the next index is answered as one it lacks), or as far as the cap if
// that comes first: the walks and the listing read no index beyond, add no
// empty subject for a mail the list never had, and the mails the rule does
// not pick are left.
TEST_F(Walks, AHugeCountIsWalkedOnlyAsFarAsTheListsLastMailOrTheCap) {
  const Walk walks[] = {
      {"from sender",
       [](HWND) { ravot::DeleteMailFromSender(L"nobody"); },
       "mailbox/tree1",
       "mailbox/icon7",
       {},
       {},
       {}},
      {"listing", [](HWND) {}, "mailbox/tree1", "mailbox/icon7", {}, {}, {}},
  };
  struct Case {
    int cap;
    size_t asked;  // the indexes read, from 0
    size_t listed;
  };
  const Case cases[] = {{40, 3, 2}, {1, 1, 1}};
  const std::vector<std::string> mails = {Mail("A", "1"), Mail("B", "2")};
  for (const Case& c : cases) {
    for (const Walk& w : walks) {
      SCOPED_TRACE(std::string(w.name) + ", cap " + std::to_string(c.cap));
      ravot::limits::MostListItemsLimit cap(c.cap);
      client.Reset();
      OpenMailbox();
      AddMails(w.list, mails);
      client.Misbehave(w.list, "huge-count");
      if (std::string(w.name) == "listing") {
        maillists::OwnListBox box;
        ravot::ListFirstTabSubjects(box.get());
        EXPECT_EQ(box.Items().size(), c.listed);
      } else {
        w.run(nullptr);
      }
      std::set<WPARAM> asked;
      for (const auto& r : client.Record(w.list, {LB_GETTEXTLEN})) asked.insert(r.wParam);
      ASSERT_EQ(asked.size(), c.asked);
      EXPECT_EQ(*asked.rbegin(), static_cast<WPARAM>(c.asked - 1));
      EXPECT_EQ(Presses(w.icon), 0u);
      EXPECT_EQ(Mails(w.list), mails);
    }
  }
}

// A client that stops answering in the middle: the walk ends at the message it
// gets no answer to, within the send limit, and sends nothing after it.
TEST_F(Walks, AClientThatStopsAnsweringEndsTheWalk) {
  constexpr long kBusyMs = ravot::limits::kSendMilliseconds + 600;
  const Walk& w = kWalks[2];  // the duplicates, on the mailbox
  Prepare(w);
  client.Misbehave(w.list, "hang-after", {LB_SETCURSEL, kBusyMs});
  maillists::ProgressWindow progress(L"ravot mail");
  const double start = ravot::MonotonicSeconds();
  w.run(progress.get());
  EXPECT_LT(ravot::MonotonicSeconds() - start, ravot::limits::kSendMilliseconds / 1000.0 + 1);
  auto record = client.Record("mailbox");
  // The press that got no answer may reach the client once it wakes, or not.
  if (!record.empty() && record.back().tag == w.icon && record.back().message == WM_LBUTTONDOWN) record.pop_back();
  ASSERT_FALSE(record.empty());
  EXPECT_EQ(record.back().tag, w.list);
  EXPECT_EQ(record.back().message, static_cast<UINT>(LB_SETCURSEL));
  EXPECT_EQ(Mails(w.list), w.mails);
  EXPECT_EQ(progress.Caption(), L"ravot mail");
}

}  // namespace
