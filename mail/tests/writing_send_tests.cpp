// Sending mail through the stand-in's Write Mail window.
#include <gtest/gtest.h>

#include <functional>

#include "mail/mail.h"
#include "mail/tests/writing_support.h"
#include "testing/without_client.h"

namespace {

using mailtest::SentMail;
using testkit::MessagesAre;

class SendMail : public mailtest::MailWriting {};

TEST_F(SendMail, FillsTheWindowOnceTheClientHasBuiltItAndPressesTheFourteenthIcon) {
  struct Case {
    const char* name;
    std::string subjectThere;  // what the client put in the subject field
    int lastIconMs;            // the fourteenth icon comes this much later
    std::wstring subject;
    std::string subjectBytes;
  };
  const Case cases[] = {
      {"an empty subject still replaces the one there", "Draft", 0, L"", ""},
      {"a late fourteenth icon is waited for", "", 500, L"Lunch \u00B7 today", "Lunch \xB7 today"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    client.Reset();
    client.Option("write-subject", c.subjectThere);
    client.Option("write-cc", "Boss");
    client.Option("last-icon-ms", std::to_string(c.lastIconMs));
    ravot::SendMail(L"Pal One, Pal Two", c.subject, L"See you\r\nat noon");

    EXPECT_TRUE(
        MessagesAre(client.Record("toolbar/"), {{"toolbar/icon2", WM_LBUTTONDOWN}, {"toolbar/icon2", WM_LBUTTONUP}}));
    // The second edit (write1/cc) receives nothing.
    const auto filled = client.Record("write1");
    EXPECT_TRUE(MessagesAre(filled, {{"write1/to", WM_SETTEXT, 0, 0, "Pal One, Pal Two"},
                                     {"write1/subject", WM_SETTEXT, 0, 0, c.subjectBytes},
                                     {"write1/body", WM_SETTEXT, 0, 0, "See you\r\nat noon"},
                                     {"write1/icon14", WM_LBUTTONDOWN},
                                     {"write1/icon14", WM_LBUTTONUP}}));
    ASSERT_EQ(filled.size(), 5u);
    EXPECT_GE(filled[0].time, Built("write1")) << "filled before the window was ready";
    EXPECT_GE(filled[3].time - filled[2].time, 0.2);
    EXPECT_EQ(MailsOnceSent(),
              (std::vector<SentMail>{{"write", "Pal One, Pal Two", c.subjectBytes, "See you\r\nat noon"}}));
  }
}

// The user has a Write Mail window of their own open, half written, and the
// client opens the new one a moment after the click (the click is posted, so
// the first look comes before it): only the new one is written in and sent.
TEST_F(SendMail, WritesOnlyInTheWindowItsClickOpenedNeverInTheUsersDraft) {
  OpenUsersDraft();
  client.Option("compose-open-ms", "300");
  client.ClearRecord();
  ravot::SendMail(L"Pal One", L"Hi", L"there");
  ExpectDraftUntouched();
  EXPECT_TRUE(
      MessagesAre(client.Record("write2", {WM_SETTEXT, WM_LBUTTONUP}), {{"write2/to", WM_SETTEXT, 0, 0, "Pal One"},
                                                                        {"write2/subject", WM_SETTEXT, 0, 0, "Hi"},
                                                                        {"write2/body", WM_SETTEXT, 0, 0, "there"},
                                                                        {"write2/icon14", WM_LBUTTONUP}}));
  EXPECT_EQ(MailsOnceSent(), (std::vector<SentMail>{{"write", "Pal One", "Hi", "there"}}));
}

TEST_F(SendMail, AWindowThatNeverOpensOrNeverGetsReadyIsLeftAtTheLimit) {
  const std::pair<const char*, const char*> options[] = {{"write-mail", "0"}, {"compose-icons", "13"}};
  ravot::limits::ClientWindowLimit limit(1.0);
  for (const auto& [option, value] : options) {
    SCOPED_TRACE(option);
    client.Reset();
    client.Option(option, value);
    const double start = ravot::MonotonicSeconds();
    ravot::SendMail(L"Pal One", L"Hi", L"there");
    const double took = ravot::MonotonicSeconds() - start;
    EXPECT_GE(took, 1.0);
    EXPECT_LT(took, 1.5);
    EXPECT_TRUE(client.Record("write").empty());
    EXPECT_TRUE(Mails().empty());
  }
}

TEST_F(SendMail, WithoutClientReturnsAtOnce) {
  testkit::ExpectEachReturnsAtOnceWithoutClient(client,
                                                {{"SendMail", [] { ravot::SendMail(L"Pal One", L"Hi", L"there"); }}});
}

// The client is busy from the moment its compose window is built: the first
// message to it (a text, or the subject's length) goes unanswered, and nothing
// follows it, Send least of all.
TEST_F(SendMail, ATextTheClientDidNotTakeEndsWritingAndForwardingBeforeSend) {
  struct Case {
    const char* name;
    std::string window;
    std::function<void()> run;
  };
  const Case cases[] = {
      {"write", "write1", [] { ravot::SendMail(L"Pal One", L"Hi", L"there"); }},
      {"forward", "fwd1", [] { ravot::ForwardOpenMail(L"Pal One", L"FYI", false); }},
      {"forward, reading the subject", "fwd1", [] { ravot::ForwardOpenMail(L"Pal One", L"FYI", true); }},
  };
  constexpr long kBusyMs = ravot::limits::kSendMilliseconds + 600;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    client.Reset();
    client.Option("compose-step-ms", "0");
    client.Command({"readmail", "Report", "the report"});
    // The client is busy as soon as it has made the window's last control.
    client.Misbehave(c.window + "/icon14", "busy-once-made", {kBusyMs});
    c.run();
    // The unanswered message may still arrive late; nothing follows it.
    EXPECT_LE(client.Record(c.window).size(), 1u);
    EXPECT_TRUE(Mails().empty());
    EXPECT_TRUE(client.Record("read1", {WM_CLOSE}).empty());
  }
}

}  // namespace
