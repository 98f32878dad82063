// Forwarding the mail of a read window through the stand-in.
#include <gtest/gtest.h>

#include "mail/mail.h"
#include "mail/tests/writing_support.h"

namespace {

using mailtest::SentMail;
using testkit::Expected;
using testkit::MessagesAre;

class ForwardOpenMail : public mailtest::MailWriting {
 protected:
  void OpenReadMail(const std::string& subject) { client.Command({"readmail", subject, "the report"}); }
  // What forwarding wrote and pressed in the compose window.
  std::vector<standin::Received> Filled() { return client.Record("fwd1", {WM_SETTEXT, WM_LBUTTONDOWN, WM_LBUTTONUP}); }
};

TEST_F(ForwardOpenMail, FillsTheComposeWindowAndClosesTheReadWindowOnceTheMailHasGone) {
  struct Case {
    const char* name;
    std::string prefix, readSubject;  // the client's subject is prefix + read subject
    bool dropPrefix;
    std::optional<std::string> written;  // what forwarding writes into the subject
    std::string sentSubject;
  };
  const Case cases[] = {
      {"prefix kept", "Fwd: ", "Report", false, std::nullopt, "Fwd: Report"},
      {"eleven characters become the last six", "Fwd: ", "Report", true, "Report", "Report"},
      {"a subject shorter than the prefix is left", "", "Hi", true, std::nullopt, "Hi"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    client.Reset();
    client.Option("forward-prefix", c.prefix);
    OpenReadMail(c.readSubject);
    ravot::ForwardOpenMail(L"Pal One", L"FYI \u00B7 see below", c.dropPrefix);

    std::vector<Expected> filled;
    if (c.written) filled.push_back({"fwd1/subject", WM_SETTEXT, 0, 0, *c.written});
    filled.insert(filled.end(), {{"fwd1/to", WM_SETTEXT, 0, 0, "Pal One"},
                                 {"fwd1/body", WM_SETTEXT, 0, 0, "FYI \xB7 see below"},
                                 {"fwd1/icon12", WM_LBUTTONDOWN},
                                 {"fwd1/icon12", WM_LBUTTONUP}});
    const auto reached = Filled();
    EXPECT_TRUE(MessagesAre(reached, filled));
    if (!reached.empty()) {
      EXPECT_GE(reached.front().time, Built("fwd1")) << "filled before the window was ready";
    }
    // Sent during the first second: the next pass finds no compose window,
    // presses nothing and waits its second; then the read window is closed.
    const auto read = client.Record("read1");
    EXPECT_TRUE(
        MessagesAre(read, {{"read1/icon7", WM_LBUTTONDOWN}, {"read1/icon7", WM_LBUTTONUP}, {"read1", WM_CLOSE}}));
    if (read.size() == 3 && !reached.empty()) {
      EXPECT_GE(read[2].time - reached.back().time, 2.0);
    }
    EXPECT_EQ(Mails(), (std::vector<SentMail>{{"forward", "Pal One", c.sentSubject, "FYI \xB7 see below"}}));
  }
}

TEST_F(ForwardOpenMail, PressesSendOnceASecondUntilTheMailHasGoneOrTheClientRefusesIt) {
  struct Case {
    const char* name;
    std::wstring recipients;
    const char* sendDelayMs;
    bool sent;  // else refused: read, compose and Error windows stay open
  };
  const Case cases[] = {{"a send that takes 1.5 s", L"Pal One", "1500", true},
                        {"refused: the Error window's pass still presses", L"*, Pal One", "0", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    client.Reset();
    client.Option("send-delay", c.sendDelayMs);
    OpenReadMail("Report");
    ravot::ForwardOpenMail(c.recipients, L"FYI", false);
    EXPECT_EQ(Presses("fwd1/icon12"), 2u);
    EXPECT_EQ(client.Record("read1", {WM_CLOSE}).size(), c.sent ? 1u : 0u);
    EXPECT_EQ(Mails().size(), c.sent ? 1u : 0u);
    EXPECT_EQ(IsOpen("fwd1"), !c.sent);
    EXPECT_EQ(IsOpen("error1"), !c.sent);
    EXPECT_EQ(ravot::CountMailErrors(), c.sent ? 0 : 1);
  }
}

// Behind the read window the user has a Write Mail draft of their own and the
// Error window of an earlier mail; the client opens the forward's compose
// window a moment after the click. Only that window is written in and pressed,
// only while it exists; an Error window that was there before is no refusal.
TEST_F(ForwardOpenMail, FillsAndPressesOnlyTheComposeWindowItsClickOpened) {
  OpenUsersDraft();
  client.Command({"errorwindow", standin::Hex("Your mail was not sent.\r\nRefused:\r\nmum - Not a known member")});
  OpenReadMail("Plans for Saturday");
  client.Option("compose-open-ms", "300");
  client.ClearRecord();
  ravot::ForwardOpenMail(L"Pal One", L"FYI", true);
  ExpectDraftUntouched();
  EXPECT_TRUE(MessagesAre(OperationMessages("error1"), {}));
  EXPECT_TRUE(MessagesAre(Filled(), {{"fwd1/subject", WM_SETTEXT, 0, 0, "Plans for Saturday"},
                                     {"fwd1/to", WM_SETTEXT, 0, 0, "Pal One"},
                                     {"fwd1/body", WM_SETTEXT, 0, 0, "FYI"},
                                     {"fwd1/icon12", WM_LBUTTONDOWN},
                                     {"fwd1/icon12", WM_LBUTTONUP}}));
  EXPECT_EQ(client.Record("read1", {WM_CLOSE}).size(), 1u);
  EXPECT_EQ(Mails(), (std::vector<SentMail>{{"forward", "Pal One", "Plans for Saturday", "FYI"}}));
}

// The client may answer Send by closing what was pressed, leaving the press
// without an answer: the press did its work, and forwarding goes on to see the
// compose window gone and close the read window.
TEST_F(ForwardOpenMail, ASendPressWhoseWindowWentUnansweredIsDone) {
  constexpr long kBusyMs = ravot::limits::kSendMilliseconds + 600;
  client.Option("compose-step-ms", "0");
  OpenReadMail("Report");
  client.Misbehave("fwd1/icon12", "die-unanswered", {WM_LBUTTONUP, kBusyMs});
  ravot::ForwardOpenMail(L"Pal One", L"FYI", false);
  EXPECT_EQ(Presses("fwd1/icon12"), 1u);
  EXPECT_FALSE(IsOpen("fwd1"));
  EXPECT_EQ(client.Record("read1", {WM_CLOSE}).size(), 1u);
  EXPECT_EQ(Mails(), (std::vector<SentMail>{{"forward", "Pal One", "Fwd: Report", "FYI"}}));
}

TEST_F(ForwardOpenMail, WithoutAReadWindowSendsNothingAtAll) {
  client.OpenRoom("Lobby");       // two text boxes
  client.Command({"writemail"});  // has combo boxes
  client.Command({"shapedchild", "fonts", "Fonts", "RICHCNTL", "_AOL_FontCombo", "_AOL_Icon"});
  client.Command({"errorwindow", standin::Hex("Errors\r\nNames:\r\nalpha - gone")});
  client.ClearRecord();
  EXPECT_EQ(ravot::LocateOpenMail(), nullptr);
  ravot::ForwardOpenMail(L"Pal One", L"FYI", true);
  EXPECT_TRUE(MessagesAre(OperationMessages(), {}));
}

TEST_F(ForwardOpenMail, GivesUpAtTheLimitWhenTheComposeWindowNeverComesOrTheMailNeverGoes) {
  struct Case {
    const char* option;
    size_t presses;
  };
  // With a limit of 1 s the send loop presses once and ends after its second.
  const Case cases[] = {{"forward-opens", 0}, {"send-never", 1}};
  ravot::limits::ClientWindowLimit limit(1.0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    client.Reset();
    // The compose window comes whole at once: only the wait that never ends
    // may meet the limit, however slowly a loaded machine runs the client's timers.
    client.Option("compose-step-ms", "0");
    client.Option(c.option, c.option == std::string("send-never") ? "1" : "0");
    OpenReadMail("Report");
    const double start = ravot::MonotonicSeconds();
    ravot::ForwardOpenMail(L"Pal One", L"FYI", false);
    EXPECT_LT(ravot::MonotonicSeconds() - start, 2.5);
    EXPECT_EQ(Presses("fwd1/icon12"), c.presses);
    EXPECT_TRUE(client.Record("read1", {WM_CLOSE}).empty());
    EXPECT_TRUE(Mails().empty());
  }
}

// A caller with a long limit still gets its call back: the presses are bounded too.
TEST_F(ForwardOpenMail, PressesAtMostTheirBoundWhenTheMailNeverGoes) {
  client.Option("send-never", "1");
  client.Option("compose-step-ms", "0");
  OpenReadMail("Report");
  ravot::limits::ClientWindowLimit limit(600);
  const double start = ravot::MonotonicSeconds();
  ravot::ForwardOpenMail(L"Pal One", L"FYI", false);
  EXPECT_LT(ravot::MonotonicSeconds() - start, ravot::limits::kMailSendPresses + 1.5);
  EXPECT_EQ(Presses("fwd1/icon12"), static_cast<size_t>(ravot::limits::kMailSendPresses));
  EXPECT_TRUE(client.Record("read1", {WM_CLOSE}).empty());
}

}  // namespace
