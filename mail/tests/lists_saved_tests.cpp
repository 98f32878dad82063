// The Incoming/Saved Mail window, against the stand-in's.
#include "mail/tests/lists_fixture.h"

namespace {

using maillists::Mail;
using testkit::MessagesAre;

// Runs the saved-mail operations on a list filled with known mails, then compares the mails left,
// the text read and the messages the client recorded. Setup goes through the fixture's helpers,
// and the mails must be in the list before an operation runs, since indexes and counts refer to
// it. Message checks cover what was recorded since the last clearing, so a test that reads first
// clears the record before the operation it measures.
class SavedMail : public maillists::MailLists {};

// Closed, or only a window captioned with more than "Incoming/Saved Mail":
// counts are 0, readers empty, and nothing reaches any window.
TEST_F(SavedMail, OnlyTheWholeCaptionMakesTheWindow) {
  // The first pass has no window at all. The second has one whose caption only begins with the
  // right text and whose list holds two equal mails, so matching by prefix would give a count of 2
  // and a duplicate to delete.
  for (bool decoy : {false, true}) {
    SCOPED_TRACE(decoy);
    client.Reset();
    if (decoy) {
      OpenSavedMail("decoy", "Incoming/Saved Mail (2)");
      AddMails("decoy/tree", {Mail("A", "Hi"), Mail("A", "Hi")});
      client.ClearRecord();
    }
    maillists::ProgressWindow progress;
    maillists::OwnListBox listBox;
    EXPECT_EQ(ravot::CountSavedMail(), 0);
    EXPECT_EQ(ravot::ReadSavedMailSender(0), L"");
    EXPECT_EQ(ravot::ReadSavedMailSubject(0), L"");
    ravot::OpenSavedMail(0);
    ravot::DeleteSavedMail(0);
    ravot::ListSavedMailSubjects(listBox.get());
    ravot::DeleteDuplicateSavedMail(progress.get(), true);
    EXPECT_TRUE(listBox.Items().empty());
    EXPECT_TRUE(progress.Set().empty());
    EXPECT_TRUE(client.Record().empty());
  }
}

// Subjects come without their NULs, listed as read, and never end in one.
TEST_F(SavedMail, CountsListsReadsAndOpens) {
  OpenSavedMail();
  // The lengths 10 and 11 are spelled out because a string built from the bare literal would end
  // at its first NUL: "trailing" is 8 characters plus 2 NULs.
  AddMails("saved/tree", {Mail("SenderOne", "Hi there"), Mail("B", std::string("trailing\0\0", 10)),
                          Mail("C", std::string("in\0side\ttab", 11)), "no tabs"});
  EXPECT_EQ(ravot::CountSavedMail(), 4);
  maillists::OwnListBox listBox;
  ravot::ListSavedMailSubjects(listBox.get());
  EXPECT_EQ(listBox.Items(), (std::vector<std::wstring>{L"Hi there", L"trailing", L"inside\ttab", L"no tabs"}));
  EXPECT_EQ(ravot::ReadSavedMailSender(0), L"SenderOne");
  EXPECT_EQ(ravot::ReadSavedMailSubject(1), L"trailing");
  EXPECT_EQ(ravot::ReadSavedMailSubject(2), L"inside\ttab");
  // An item without tabs has no sender, and its whole text serves as the subject.
  EXPECT_EQ(ravot::ReadSavedMailSender(3), L"");
  EXPECT_EQ(ravot::ReadSavedMailSubject(3), L"no tabs");
  // Index 4 equals the count, one past the last mail, and so reads as empty.
  EXPECT_EQ(ravot::ReadSavedMailSubject(4), L"");

  // The reads above asked for counts too, which would otherwise show up in the message check
  // below.
  client.ClearRecord();
  ravot::OpenSavedMail(1);
  // The mail may open only after the call has returned, so its arrival is polled for; on a timeout
  // the test ends here.
  ASSERT_TRUE(ravot::WaitFor([&] { return !OpenedMails().empty(); }, 5));
  EXPECT_EQ(OpenedMails(), std::vector<std::string>{Mail("B", std::string("trailing\0\0", 10))});
  EXPECT_TRUE(MessagesAre(client.Record("saved", {LB_GETCOUNT, LB_SETCURSEL, WM_KEYDOWN, WM_KEYUP}),
                          {{"saved/tree", LB_GETCOUNT},
                           {"saved/tree", LB_SETCURSEL, 1},
                           {"saved/tree", WM_KEYDOWN, VK_RETURN},
                           {"saved/tree", WM_KEYUP, VK_RETURN},
                           {"saved/tree", LB_SETCURSEL, static_cast<WPARAM>(-1)}}));
}

TEST_F(SavedMail, DeleteSavedMailPressesTheFourthIconForAnIndexInTheList) {
  OpenSavedMail();
  AddMails("saved/tree", {Mail("A", "one"), Mail("B", "two")});
  ravot::DeleteSavedMail(2);  // the count: nothing is deleted
  ravot::OpenSavedMail(2);
  ravot::DeleteSavedMail(0);
  // The first two counts belong to the refused calls with index 2, which go no further. The third
  // admits index 0, and the fourth follows the press, to see that the mail went. The closing -1
  // restores the state before, with nothing selected.
  EXPECT_TRUE(MessagesAre(client.Record("saved", {LB_GETCOUNT, LB_SETCURSEL, WM_LBUTTONDOWN, WM_LBUTTONUP}),
                          {{"saved/tree", LB_GETCOUNT},
                           {"saved/tree", LB_GETCOUNT},
                           {"saved/tree", LB_GETCOUNT},
                           {"saved/tree", LB_SETCURSEL, 0},
                           {"saved/icon4", WM_LBUTTONDOWN},
                           {"saved/icon4", WM_LBUTTONUP},
                           {"saved/tree", LB_GETCOUNT},
                           {"saved/tree", LB_SETCURSEL, static_cast<WPARAM>(-1)}}));
  EXPECT_EQ(Mails("saved/tree"), std::vector<std::string>{Mail("B", "two")});
}

// Without a fourth icon nothing can delete: a single delete asks the count
// only, the duplicate walk sends nothing.
TEST_F(SavedMail, AWindowWithFewerThanFourIconsDeletesNothing) {
  OpenSavedMail("saved", "Incoming/Saved Mail", 3);
  AddMails("saved/tree", {Mail("A", "Hi"), Mail("A", "Hi")});
  // Index 1 is within the list, so only the missing icon can stop this delete.
  ravot::DeleteSavedMail(1);
  ravot::DeleteDuplicateSavedMail(nullptr, false);
  // The record is taken unfiltered, so a single message from the duplicate walk would fail the
  // check.
  EXPECT_TRUE(MessagesAre(client.Record("saved"), {{"saved/tree", LB_GETCOUNT}}));
  EXPECT_EQ(Mails("saved/tree").size(), 2u);
}

TEST_F(SavedMail, DuplicatesLeaveOneOfThreeWithTheProgressShownAndPutBack) {
  OpenSavedMail();
  AddMails("saved/tree", {Mail("A", "Hi"), Mail("A", "Hi"), Mail("A", "Hi")});
  maillists::ProgressWindow progress(L"ravot mail");
  ravot::DeleteDuplicateSavedMail(progress.get(), true);
  // Mail 0 matches mail 1, which goes; the third mail moves up to index 1, matches as well and
  // goes too.
  EXPECT_EQ(Mails("saved/tree"), std::vector<std::string>{Mail("A", "Hi")});
  // Both were deleted at index 1; then the person's place (no selection) came back.
  EXPECT_TRUE(MessagesAre(client.Record("saved/tree", {LB_SETCURSEL}),
                          {{"saved/tree", LB_SETCURSEL, 1},
                           {"saved/tree", LB_SETCURSEL, 1},
                           {"saved/tree", LB_SETCURSEL, static_cast<WPARAM>(-1)}}));
  // At least one progress caption and the one put back; the check also keeps front() from being
  // called on an empty vector.
  ASSERT_GE(progress.Set().size(), 2u);
  EXPECT_EQ(progress.Set().front(), L"Checking #0 with #1");
  EXPECT_EQ(progress.Caption(), L"ravot mail");

  // One mail: the walk returns at once, the caption untouched.
  client.Reset();
  OpenSavedMail();
  AddMails("saved/tree", {Mail("A", "Hi")});
  maillists::ProgressWindow untouched;
  ravot::DeleteDuplicateSavedMail(untouched.get(), true);
  // The caption given at creation isn't counted, as the window keeps only those that arrive by
  // WM_SETTEXT.
  EXPECT_TRUE(untouched.Set().empty());
  EXPECT_TRUE(client.Record("saved/icon").empty());
}

}  // namespace
