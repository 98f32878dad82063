// Finding and closing compose and read windows, and reading the Error window.
#include <gtest/gtest.h>

#include <climits>

#include "client/client.h"
#include "mail/mail.h"
#include "mail/tests/writing_support.h"

namespace {

using testkit::MessagesAre;

class MailWindows : public mailtest::MailWriting {
 protected:
  void SetUp() override {
    MailWriting::SetUp();
    // Without a delay between controls, a compose window already has its "Send Now" static when a
    // test looks for it right after the command.
    client.Option("compose-step-ms", "0");  // compose windows come whole
  }
  // The words are a tag, a caption and then the child controls by class; "class=text" also gives a
  // control its text, as in "_AOL_Static=Send Later".
  HWND Shaped(const std::vector<std::string>& words) {
    std::vector<std::string> command = {"shapedchild"};
    command.insert(command.end(), words.begin(), words.end());
    return standin::ParseHandle(client.Command(command));
  }
  HWND Command(const std::vector<std::string>& words) { return standin::ParseHandle(client.Command(words)); }
};

TEST_F(MailWindows, LocatorsTakeTheFrontMostWindowOfTheirShape) {
  // Windows opened later lie in front, so the order of these commands is what the test relies on.
  HWND oldMail = Command({"readmail", "Old news", "old"});
  // In front of it, windows that are neither: two text boxes, a combo box, a
  // font box, a static that is not "Send Now".
  client.OpenRoom("Lobby");
  Shaped({"twotext", "Chat", "RICHCNTL", "RICHCNTL"});
  Shaped({"combo", "Combo", "RICHCNTL", "_AOL_Combobox"});
  Shaped({"font", "Font", "RICHCNTL", "_AOL_FontCombo"});
  Shaped({"later", "Later", "_AOL_Static=Send Later", "_AOL_Edit"});
  EXPECT_EQ(ravot::LocateOpenMail(), oldMail);
  EXPECT_EQ(ravot::LocateMailComposer(), nullptr);

  HWND forward = Command({"forwardwindow", "Old news"});
  EXPECT_EQ(ravot::LocateMailComposer(), forward);
  EXPECT_EQ(ravot::LocateOpenMail(), oldMail) << "a compose window is no read window";
  // The new read window ends up behind the new compose window, so each locator has to skip the
  // other kind and still prefer the newer of its own.
  HWND newMail = Command({"readmail", "New news", "new"});
  HWND writing = Command({"writemail"});
  EXPECT_EQ(ravot::LocateOpenMail(), newMail);
  EXPECT_EQ(ravot::LocateMailComposer(), writing);
}

// Three windows take two passes: the first closes fwd1 and read2, the second read1.
TEST_F(MailWindows, CloseMailWindowsClosesEachOnceAndEndsWhenAllHaveGone) {
  client.OpenRoom("Lobby");
  Command({"readmail", "First", "one"});
  Command({"readmail", "Second", "two"});
  Command({"forwardwindow", "Second"});  // front-most
  ravot::CloseMailWindows();
  // One of each kind a pass, front-most first; the room is left alone.
  EXPECT_TRUE(
      MessagesAre(client.Record({}, {WM_CLOSE}), {{"fwd1", WM_CLOSE}, {"read2", WM_CLOSE}, {"read1", WM_CLOSE}}));
  EXPECT_EQ(ravot::LocateMailComposer(), nullptr);
  EXPECT_EQ(ravot::LocateOpenMail(), nullptr);
  EXPECT_NE(ravot::LocateChatRoom(), nullptr);
}

TEST_F(MailWindows, CloseMailWindowsGivesUpOnAWindowTheClientKeepsOpen) {
  Command({"readmail", "First", "one"});
  Command({"writemail"});  // asks whether to save it
  ravot::limits::ClientWindowLimit limit(1.0);
  const double start = ravot::MonotonicSeconds();
  ravot::CloseMailWindows();
  const double took = ravot::MonotonicSeconds() - start;
  // The lower bound shows that the whole limit was waited out, the upper one that the limit covers
  // the call and not each window.
  EXPECT_GE(took, 1.0);
  EXPECT_LT(took, 1.5);
  // write1 stays open throughout the wait yet gets a single WM_CLOSE, and it does not keep read1
  // from being closed.
  EXPECT_TRUE(MessagesAre(client.Record({}, {WM_CLOSE}), {{"write1", WM_CLOSE}, {"read1", WM_CLOSE}}));
  EXPECT_TRUE(IsOpen("write1"));
  EXPECT_NE(ravot::FindChild(ravot::LocateClientMessageBox(), "Button", L"&No"), nullptr);
}

TEST_F(MailWindows, ErrorWindowListsTheRefusedNames) {
  struct Case {
    const char* name;
    // An empty text still opens an Error window, which is a different case from having none.
    std::optional<std::string> text;  // the Error window's text; none: no window
    std::vector<std::wstring> names;
  };
  // The first two lines are headings, so four lines count as two names. A name ends before the
  // space in front of the hyphen; "c-d" has nothing left before that and reads as empty, but its
  // line still counts.
  const Case cases[] = {
      {"two refused", "Errors\r\nNames:\r\nalpha - reason one\r\nbeta two - reason two", {L"alpha", L"beta two"}},
      {"lines split by carriage returns alone", "Errors\rNames:\ralpha - reason one", {L"alpha"}},
      {"lines without a name before a hyphen", "Errors\r\nNames:\r\n-x\r\nab\r\nc-d", {L"", L"", L""}},
      {"headings only", "Errors\r\nNames:", {}},
      {"fewer lines than the headings", "Errors", {}},
      {"an empty list", "", {}},
      {"no Error window", std::nullopt, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    client.Reset();
    if (c.text) Command({"errorwindow", standin::Hex(*c.text)});
    const int count = static_cast<int>(c.names.size());
    EXPECT_EQ(ravot::CountMailErrors(), count);
    for (int i = 1; i <= count; ++i) EXPECT_EQ(ravot::ReadMailErrorName(i), c.names[i - 1]) << i;
    // Names are numbered from 1, so 0 and count + 1 are the nearest misses; the INT limits would
    // overflow in careless index arithmetic.
    for (int outside : {0, count + 1, -1, INT_MAX, INT_MIN})
      EXPECT_EQ(ravot::ReadMailErrorName(outside), L"") << outside;
  }
}

}  // namespace
