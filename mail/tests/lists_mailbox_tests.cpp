// The mailbox and its tab pages, against the stand-in's mailbox.
#include <algorithm>

#include "mail/tests/lists_fixture.h"

namespace {

using maillists::Mail;
using testkit::Expected;
using testkit::MessagesAre;

class Mailbox : public maillists::MailLists {};

// Recognised by its shape alone: an "AOL Child" with the mailbox's caption but
// no tab control is not the mailbox, and nothing reaches any window.
TEST_F(Mailbox, WithoutAMailboxCountsAreZeroReadersEmptyAndNothingIsSent) {
  client.Command({"child", "decoy", "Online Mailbox"});
  maillists::ProgressWindow progress;
  maillists::OwnListBox listBox;
  EXPECT_EQ(ravot::LocateMailbox(), nullptr);
  EXPECT_EQ(ravot::CountFirstTabMail(), 0);
  EXPECT_EQ(ravot::CountSecondTabMail(), 0);
  EXPECT_EQ(ravot::CountThirdTabMail(), 0);
  EXPECT_EQ(ravot::ReadFirstTabSender(0), L"");
  EXPECT_EQ(ravot::ReadFirstTabSubject(0), L"");
  ravot::OpenFirstTabMail(0);
  ravot::ListFirstTabSubjects(listBox.get());
  ravot::DeleteFirstTabMail(0);
  ravot::DeleteMailFromSender(L"SenderOne");
  ravot::DeleteMailNotFromSender(L"SenderOne");
  ravot::DeleteDuplicateMail(progress.get(), true);
  EXPECT_TRUE(listBox.Items().empty());
  EXPECT_TRUE(progress.Set().empty());
  EXPECT_TRUE(client.Record().empty());
}

// One walk serves the three pages: each member counts, lists and opens the
// mails of its own page.
TEST_F(Mailbox, EachPageCountsListsAndOpensItsOwnMails) {
  OpenMailbox();
  AddMails("mailbox/tree1", {Mail("A", "one")});
  AddMails("mailbox/tree2", {Mail("B", "two"), Mail("B", "two\tand more")});
  AddMails("mailbox/tree3", {Mail("C", "x"), Mail("C", "y"), Mail("C", "z")});
  struct Family {
    int (*count)();
    void (*list)(HWND);
    void (*open)(int);
    std::string tree;
    std::vector<std::wstring> subjects;
  };
  const Family families[] = {
      {ravot::CountFirstTabMail, ravot::ListFirstTabSubjects, ravot::OpenFirstTabMail, "mailbox/tree1", {L"one"}},
      {ravot::CountSecondTabMail,
       ravot::ListSecondTabSubjects,
       ravot::OpenSecondTabMail,
       "mailbox/tree2",
       {L"two", L"two\tand more"}},
      {ravot::CountThirdTabMail,
       ravot::ListThirdTabSubjects,
       ravot::OpenThirdTabMail,
       "mailbox/tree3",
       {L"x", L"y", L"z"}},
  };
  for (const Family& f : families) {
    SCOPED_TRACE(f.tree);
    client.ClearRecord();
    const int count = f.count();
    EXPECT_EQ(count, static_cast<int>(f.subjects.size()));
    maillists::OwnListBox listBox;
    f.list(listBox.get());
    EXPECT_EQ(listBox.Items(), f.subjects);

    client.ClearRecord();
    const size_t opened = OpenedMails().size();
    f.open(count - 1);
    ASSERT_TRUE(ravot::WaitFor([&] { return OpenedMails().size() == opened + 1; }, 5));
    EXPECT_EQ(OpenedMails().back(), Mails(f.tree).back());
    // The selection is read before the keys go; the person's place (no
    // selection, the view at the top) is put back behind them. (The reads of
    // the mail, and the client's own translation of the key into WM_CHAR, are
    // left out.)
    EXPECT_TRUE(MessagesAre(client.Record("mailbox", {LB_GETCOUNT, LB_GETCURSEL, LB_GETTOPINDEX, LB_SETCURSEL,
                                                      LB_SETTOPINDEX, WM_KEYDOWN, WM_KEYUP}),
                            {{f.tree, LB_GETCOUNT},
                             {f.tree, LB_GETCURSEL},
                             {f.tree, LB_GETTOPINDEX},
                             {f.tree, LB_SETCURSEL, static_cast<WPARAM>(count - 1)},
                             {f.tree, LB_GETCURSEL},
                             {f.tree, WM_KEYDOWN, VK_RETURN},
                             {f.tree, WM_KEYUP, VK_RETURN},
                             {f.tree, LB_SETCURSEL, static_cast<WPARAM>(-1)},
                             {f.tree, LB_SETTOPINDEX, 0}}));
  }
  // The client shows the opened mail in a read window captioned with its subject.
  EXPECT_NE(ravot::FindChild(ravot::FindClientMdiArea(), "AOL Child", L"z"), nullptr);
}

// A long list is read a few dozen mails at a time: every mail once, in
// order, each subject listed; and a client that stops answering in the middle
// of such a run leaves the mails read before it listed, and is asked nothing
// after the message it did not answer.
TEST_F(Mailbox, ALongListIsListedWholeAndAClientThatStopsAnsweringKeepsWhatWasRead) {
  constexpr int kMails = 70;
  std::vector<std::string> mails;
  std::vector<std::wstring> subjects;
  for (int i = 0; i < kMails; ++i) {
    mails.push_back(Mail("A", "s" + std::to_string(i)));
    subjects.push_back(L"s" + std::to_wstring(i));
  }
  for (int stops : {-1, 40}) {
    SCOPED_TRACE(stops < 0 ? "answering" : "stops after the length of mail 40");
    client.Reset();
    OpenMailbox();
    AddMails("mailbox/tree1", mails);
    if (stops >= 0)
      client.Misbehave("mailbox/tree1", "hang-after", {LB_GETTEXTLEN, ravot::limits::kSendMilliseconds + 600, stops});
    maillists::OwnListBox box;
    ravot::ListFirstTabSubjects(box.get());
    const size_t read = stops < 0 ? kMails : static_cast<size_t>(stops);
    EXPECT_EQ(box.Items(), std::vector<std::wstring>(subjects.begin(), subjects.begin() + read));
    // The system asks a length of its own for each item read from outside:
    // the indexes asked, each once however often.
    std::vector<WPARAM> asked, expected;
    for (const auto& r : client.Record("mailbox/tree1", {LB_GETTEXTLEN})) asked.push_back(r.wParam);
    asked.erase(std::unique(asked.begin(), asked.end()), asked.end());
    for (size_t i = 0; i < read + (stops < 0 ? 0 : 1); ++i) expected.push_back(i);
    EXPECT_EQ(asked, expected);
  }
}

TEST_F(Mailbox, ATwoPageMailboxHasNoThirdPage) {
  OpenMailbox(2);
  AddMails("mailbox/tree2", {Mail("B", "two")});
  maillists::OwnListBox listBox;
  EXPECT_EQ(ravot::CountSecondTabMail(), 1);
  client.ClearRecord();
  EXPECT_EQ(ravot::CountThirdTabMail(), 0);
  ravot::OpenThirdTabMail(0);
  ravot::ListThirdTabSubjects(listBox.get());
  EXPECT_TRUE(listBox.Items().empty());
  EXPECT_TRUE(client.Record().empty());
}

// An index below 0 or at the count: the count is asked, nothing is selected,
// opened or pressed, and the readers give nothing.
TEST_F(Mailbox, AnIndexOutsideTheListOpensDeletesAndReadsNothing) {
  OpenMailbox();
  AddMails("mailbox/tree1", {Mail("A", "one"), Mail("B", "two")});
  for (int index : {-1, 2}) {
    SCOPED_TRACE(index);
    client.ClearRecord();
    ravot::OpenFirstTabMail(index);
    ravot::DeleteFirstTabMail(index);
    EXPECT_EQ(ravot::ReadFirstTabSender(index), L"");
    EXPECT_EQ(ravot::ReadFirstTabSubject(index), L"");
    EXPECT_TRUE(MessagesAre(client.Record("mailbox"), {{"mailbox/tree1", LB_GETCOUNT},
                                                       {"mailbox/tree1", LB_GETCOUNT},
                                                       {"mailbox/tree1", LB_GETCOUNT},
                                                       {"mailbox/tree1", LB_GETCOUNT}}));
  }
  EXPECT_EQ(Mails("mailbox/tree1").size(), 2u);
  EXPECT_TRUE(OpenedMails().empty());
}

// The fields, read from the client's process: the sender between the first
// two tabs, the subject after them (tabs kept, NULs taken out).
TEST_F(Mailbox, ReadersSplitAMailIntoSenderAndSubject) {
  OpenMailbox();
  struct Case {
    std::string mail;
    std::wstring sender, subject;
  };
  const Case cases[] = {
      {"06/01/99\tSenderOne\tHi there", L"SenderOne", L"Hi there"},
      {"06/01/99\tSenderOne\tHi\tthere\t", L"SenderOne", L"Hi\tthere\t"},
      {std::string("06/01/99\tS\tHi\0 there\0\0", 24), L"S", L"Hi there"},
      {"06/01/99\t\tno sender", L"", L"no sender"},
      {"06/01/99\tonly one tab", L"", L"06/01/99\tonly one tab"},
      {"no tabs", L"", L"no tabs"},
      {"06/01/99\tS\xF8ren\t\xB7 caf\xE9", L"S\u00F8ren", L"\u00B7 caf\u00E9"},
  };
  for (const Case& c : cases) AddMails("mailbox/tree1", {c.mail});
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(ravot::ReadFirstTabSender(i), cases[i].sender);
    EXPECT_EQ(ravot::ReadFirstTabSubject(i), cases[i].subject);
  }
}

// The mail is read, then selected, and the mail and the selection read again
// just before the press; the person's place comes back once the mail is gone.
TEST_F(Mailbox, DeleteFirstTabMailSelectsSeesItsMailSelectedThenPressesTheSeventhIcon) {
  OpenMailbox();
  AddMails("mailbox/tree1", {Mail("A", "one"), Mail("B", "two"), Mail("C", "three")});
  client.Select("mailbox/tree1", {2, 0});
  ravot::DeleteFirstTabMail(1);
  EXPECT_TRUE(MessagesAre(client.Record("mailbox", {LB_GETCOUNT, LB_GETTEXT, LB_GETCURSEL, LB_GETTOPINDEX, LB_SETCURSEL,
                                                    LB_SETTOPINDEX, WM_LBUTTONDOWN, WM_LBUTTONUP}),
                          {{"mailbox/tree1", LB_GETCOUNT},
                           {"mailbox/tree1", LB_GETTEXT, 1},
                           {"mailbox/tree1", LB_GETCURSEL},
                           {"mailbox/tree1", LB_GETTOPINDEX},
                           {"mailbox/tree1", LB_SETCURSEL, 1},
                           {"mailbox/tree1", LB_GETTEXT, 1},
                           {"mailbox/tree1", LB_GETCURSEL},
                           {"mailbox/icon7", WM_LBUTTONDOWN},
                           {"mailbox/icon7", WM_LBUTTONUP},
                           {"mailbox/tree1", LB_GETCOUNT},
                           {"mailbox/tree1", LB_SETCURSEL, 1},
                           {"mailbox/tree1", LB_SETTOPINDEX, 0}}));
  EXPECT_EQ(Mails("mailbox/tree1"), (std::vector<std::string>{Mail("A", "one"), Mail("C", "three")}));
}

// Without a seventh icon nothing can delete: a single delete asks the count
// only, the walks send nothing at all.
TEST_F(Mailbox, AMailboxWithFewerThanSevenIconsDeletesNothing) {
  OpenMailbox(3, 6);
  const std::vector<std::string> mails = {Mail("A", "Hi"), Mail("A", "Hi"), Mail("B", "x")};
  AddMails("mailbox/tree1", mails);
  ravot::DeleteFirstTabMail(1);
  EXPECT_TRUE(MessagesAre(client.Record("mailbox"), {{"mailbox/tree1", LB_GETCOUNT}}));
  client.ClearRecord();
  maillists::ProgressWindow progress;
  ravot::DeleteMailFromSender(L"a");
  ravot::DeleteMailNotFromSender(L"a");
  ravot::DeleteDuplicateMail(progress.get(), true);
  EXPECT_TRUE(client.Record("mailbox").empty());
  EXPECT_TRUE(progress.Set().empty());
  EXPECT_EQ(Mails("mailbox/tree1"), mails);
}

struct WalkCase {
  const char* name;
  std::function<void()> walk;
  std::vector<std::string> mails, left;
};

std::vector<std::string> Without(std::vector<std::string> mails, std::initializer_list<size_t> indexes) {
  std::vector<std::string> left;
  for (size_t i = 0; i < mails.size(); ++i)
    if (std::find(indexes.begin(), indexes.end(), i) == indexes.end()) left.push_back(mails[i]);
  return left;
}

TEST_F(Mailbox, DeletingWalksDeleteWhatTheirRulePicks) {
  const std::vector<std::string> mixed = {Mail("SenderOne", "a"), Mail("Other", "b"), Mail("senderone", "c"),
                                          Mail("SENDERONE", "d"), Mail("Other", "e"), "no tabs",
                                          Mail("SenderOne", "f")};
  const std::vector<std::string> allMatch = {Mail("SenderOne", "a"), Mail("senderONE", "b")};
  const std::vector<std::string> fourHi = {Mail("A", "Hi"), Mail("B", "Hi"), Mail("A", "Hi"), Mail("A", "hi")};
  const std::vector<std::string> stopsAtNoSender = {Mail("A", "Hi"), Mail("B", "x"), Mail("", "y"), Mail("A", "Hi"),
                                                    Mail("B", "x"),  Mail("C", "z"), Mail("C", "z")};
  const std::vector<std::string> nuls = {Mail("A", std::string("Hi\0", 3)), Mail("A", "Hi"),
                                         Mail("A", "Hi", "07/01/99")};
  auto duplicates = [] { ravot::DeleteDuplicateMail(nullptr, false); };
  const WalkCase cases[] = {
      // Both adjacent mails go: the same index is looked at again.
      {"from sender", [] { ravot::DeleteMailFromSender(L"senderone"); }, mixed, Without(mixed, {0, 2, 3, 6})},
      {"from nobody", [] { ravot::DeleteMailFromSender(L""); }, mixed, mixed},
      {"from a stranger", [] { ravot::DeleteMailFromSender(L"Stranger"); }, mixed, mixed},
      // Down to the first mail without a sender; below it nothing is deleted.
      {"not from sender", [] { ravot::DeleteMailNotFromSender(L"senderone"); }, mixed, Without(mixed, {1, 4})},
      {"not from anyone else", [] { ravot::DeleteMailNotFromSender(L"SenderOne"); }, allMatch, allMatch},
      // The fourth differs in letter case.
      {"duplicates", duplicates, fourHi, Without(fourHi, {2})},
      // Below the first mail without a sender only repeats of mails above it go.
      {"duplicates above no sender", duplicates, stopsAtNoSender, Without(stopsAtNoSender, {3, 4})},
      {"duplicates below no sender",
       duplicates,
       {"no tabs", Mail("A", "Hi"), Mail("A", "Hi")},
       {"no tabs", Mail("A", "Hi"), Mail("A", "Hi")}},
      // The subjects are compared without their NULs; the date is no field.
      {"duplicates without NULs", duplicates, nuls, Without(nuls, {1, 2})},
      {"one mail", duplicates, {Mail("A", "Hi")}, {Mail("A", "Hi")}},
  };
  for (const WalkCase& c : cases) {
    SCOPED_TRACE(c.name);
    client.Reset();
    OpenMailbox();
    AddMails("mailbox/tree1", c.mails);
    c.walk();
    EXPECT_EQ(Mails("mailbox/tree1"), c.left);
    EXPECT_EQ(Presses("mailbox/icon7"), c.mails.size() - c.left.size());  // no press wasted
  }
}

TEST_F(Mailbox, ProgressCaptionStartsWithTheFirstComparisonAndIsPutBack) {
  OpenMailbox();
  AddMails("mailbox/tree1", {Mail("A", "Hi"), Mail("B", "Hi"), Mail("A", "Hi"), Mail("A", "hi")});
  maillists::ProgressWindow progress(L"ravot mail");
  ravot::DeleteDuplicateMail(progress.get(), true);
  ASSERT_GE(progress.Set().size(), 2u);
  EXPECT_EQ(progress.Set().front(), L"Now checking #0 for match with #1");
  EXPECT_EQ(progress.Set().back(), L"ravot mail");
  EXPECT_EQ(progress.Caption(), L"ravot mail");
  EXPECT_EQ(Mails("mailbox/tree1").size(), 3u);

  // Without progress, or with nothing to compare, the window is not touched.
  for (bool show : {false, true}) {
    client.Reset();
    OpenMailbox();
    AddMails("mailbox/tree1", show ? std::vector<std::string>{Mail("A", "Hi")}
                                   : std::vector<std::string>{Mail("A", "Hi"), Mail("A", "Hi")});
    maillists::ProgressWindow untouched(L"ravot mail");
    ravot::DeleteDuplicateMail(untouched.get(), show);
    EXPECT_TRUE(untouched.Set().empty()) << show;
    EXPECT_EQ(Mails("mailbox/tree1").size(), 1u);
  }
}

}  // namespace
