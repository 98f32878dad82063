// What the tests of mail writing share: the stand-in, and what it says was sent.
#pragma once
#include <string>
#include <vector>

#include "client/client.h"
#include "testing/fixture.h"
#include "testing/user_input.h"

namespace mailtest {

struct SentMail {
  std::string kind, to, subject, body;  // bytes as the client holds them
  bool operator==(const SentMail&) const = default;
};

inline void PrintTo(const SentMail& m, std::ostream* os) {
  *os << m.kind << " to \"" << m.to << "\" subject \"" << m.subject << "\" body \"" << m.body << "\"";
}

class MailWriting : public WithStandin {
 protected:
  std::vector<SentMail> Mails() {
    std::vector<SentMail> out;
    for (const auto& line : standin::SplitWords(client.Command({"mails"}), '\n')) {
      const auto f = standin::SplitWords(line);
      if (f.size() >= 4) out.push_back({f[0], standin::Unhex(f[1]), standin::Unhex(f[2]), standin::Unhex(f[3])});
    }
    return out;
  }
  // The mail goes out a moment after Send was pressed.
  std::vector<SentMail> MailsOnceSent(size_t count = 1) {
    testkit::Eventually([&] { return Mails().size() >= count; }, 5);
    return Mails();
  }
  // When the stand-in had built the compose window `tag` (its clock is ours).
  double Built(const std::string& tag) { return std::stod(client.Command({"built", tag})); }
  bool IsOpen(const std::string& tag) { return client.Window(tag) != nullptr; }
  size_t Presses(const std::string& iconTag) { return client.Record(iconTag, {WM_LBUTTONUP}).size(); }
  // Every message of the kinds the mail operations send (the system's own
  // messages to the client's windows, such as a desktop's questions to the
  // frame, are left out).
  std::vector<standin::Received> OperationMessages(const std::string& tagPrefix = {}) {
    return client.Record(tagPrefix, {WM_SETTEXT, WM_GETTEXT, WM_GETTEXTLENGTH, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_CLOSE,
                                     WM_KEYDOWN, WM_KEYUP, WM_CHAR});
  }
  // The user's own Write Mail window "write1", half written; each compose
  // window opens whole.
  void OpenUsersDraft() {
    client.Option("compose-step-ms", "0");
    client.Command({"writemail"});
    client.SetText("write1/to", "Mum");
    client.SetText("write1/subject", "Plans for Saturday");
    client.SetText("write1/body", "Dear Mum,");
  }
  // The draft as the user left it: its texts, nothing of it pressed or closed.
  void ExpectDraftUntouched() {
    EXPECT_TRUE(IsOpen("write1"));
    EXPECT_EQ(client.Text("write1/to"), "Mum");
    EXPECT_EQ(client.Text("write1/subject"), "Plans for Saturday");
    EXPECT_EQ(client.Text("write1/body"), "Dear Mum,");
    EXPECT_TRUE(testkit::MessagesAre(OperationMessages("write1/"), {}));
    EXPECT_TRUE(testkit::MessagesAre(client.Record("write1", {WM_CLOSE}), {}));
  }
};

}  // namespace mailtest
