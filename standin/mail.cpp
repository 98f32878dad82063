// The mail lists module's commands and options (see standin/mail.h); the
// lists, the delete icons with the deletion log, and the windows have files
// of their own.
#include "standin/mail.h"

#include <algorithm>
#include <string>
#include <vector>

#include "standin/commands.h"
#include "standin/mail_deletions.h"
#include "standin/mail_lists.h"
#include "standin/mail_state.h"
#include "standin/mail_windows.h"
#include "standin/modules.h"
#include "standin/protocol.h"
#include "standin/registry.h"
#include "standin/state.h"

namespace standin::mail {

// The one state that the module's commands and options share, built at first use.
MailState& Mail() {
  static MailState state;
  return state;
}

namespace {

int NumberArgOr(const Words& args, size_t i, int otherwise) {
  // An empty word counts as a missing one, so an earlier argument can be left empty to give a
  // later one.
  return Arg(args, i).empty() ? otherwise : NumberArg(args, i);
}

HWND TaggedList(const std::string& tag) {
  HWND list = TaggedWindow(tag);
  // Starts out empty, so if the class name cannot be read the comparison fails and the command
  // reports an error.
  char cls[32] = {};
  GetClassNameA(list, cls, sizeof cls);
  if (lstrcmpiA(cls, "_AOL_Tree") != 0) throw CommandError("\"" + tag + "\" is not a mail list");
  return list;
}

std::string HexLines(const std::vector<std::string>& mails) {
  std::string out;
  // An empty mail still gets its line, so the number of lines is the number of mails.
  for (const auto& mail : mails) out += Hex(mail) + "\n";
  return out;
}

std::string StringOr(const std::string& word, const std::string& otherwise) { return word.empty() ? otherwise : word; }

}  // namespace

}  // namespace standin::mail

namespace standin {

void InstallMail() {
  using namespace mail;
  // The classes are registered before the commands that open windows of them are added.
  RegisterMailListClass();
  RegisterMailWindowClasses();

  AddCommand("mailbox", [](const Words& args) {
    const int pages = NumberArgOr(args, 1, kMostPages);
    if (pages < 1 || pages > kMostPages) throw CommandError("a mailbox has 1 to 3 pages");
    return HandleText(OpenMailbox(StringOr(Arg(args, 0), "mailbox"), pages, NumberArgOr(args, 2, kMailboxIcons)));
  });
  AddCommand("savedmail", [](const Words& args) {
    const int icons = NumberArgOr(args, 2, kSavedMailIcons);
    return HandleText(
        OpenSavedMail(StringOr(Arg(args, 0), "saved"), StringOr(Utf8To1252(Arg(args, 1)), kSavedMailCaption), icons));
  });
  AddCommand("addmails", [](const Words& args) {
    HWND list = TaggedList(Arg(args, 0));
    std::vector<std::string> mails;
    // Every mail is decoded and checked before the first is appended, so one bad argument leaves
    // the list as it was.
    for (size_t i = 1; i < args.size(); ++i) {
      mails.push_back(Unhex(args[i]));
      // The list holds this byte in place of a NUL, so a mail that really contained it could not
      // be told apart.
      if (mails.back().find(kHeldNul) != std::string::npos) throw CommandError("a mail may not hold byte 1");
    }
    // Thousands of mails at once: the list is drawn once, at the end.
    SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    for (const auto& mail : mails) AppendMail(list, mail);
    SendMessageA(list, WM_SETREDRAW, TRUE, 0);
    // Turning drawing back on does not repaint what changed in the meantime, so the whole list is
    // marked for painting.
    InvalidateRect(list, nullptr, TRUE);
    return std::string("ok");
  });
  AddCommand("mailitems", [](const Words& args) { return HexLines(MailsOf(TaggedList(Arg(args, 0)))); });
  AddCommand("mailat", [](const Words& args) {
    HWND list = TaggedList(Arg(args, 0));
    const std::string mail = Unhex(Arg(args, 2));
    if (mail.find(kHeldNul) != std::string::npos) throw CommandError("a mail may not hold byte 1");
    const int count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
    // In a list of 5 mails, index 9 is brought down to 5 and -1 is turned into 5 below; both
    // insert at the end.
    const int index = std::min(NumberArg(args, 1), count);
    SendMessageA(list, LB_INSERTSTRING, static_cast<WPARAM>(index < 0 ? count : index),
                 reinterpret_cast<LPARAM>(Held(mail).c_str()));
    return std::string("ok");
  });
  AddCommand("dropmail", [](const Words& args) {
    // The list's answer is not looked at, so the command says "ok" even when there is no mail at
    // that index.
    SendMessageA(TaggedList(Arg(args, 0)), LB_DELETESTRING, static_cast<WPARAM>(NumberArg(args, 1)), 0);
    return std::string("ok");
  });
  AddCommand("deletions", [](const Words&) { return DeletionLog(); });
  AddCommand("readmails", [](const Words&) { return HexLines(Mail().opened); });
  AddCommand("mailmessages", [](const Words& args) {
    const std::string prefix = Arg(args, 0);
    size_t count = 0;
    // Finding the prefix at position 0 means that the tag begins with it. Each match adds 1, and
    // an empty prefix counts the whole record.
    for (const auto& r : RecordSince(0)) count += r.tag.rfind(prefix, 0) == 0;
    return std::to_string(count);
  });
  AddCommand("mailarrives", [](const Words& args) {
    const std::string counted = StringOr(Arg(args, 2), "presses");
    // Checked before anything is changed, so a wrong word leaves an arrival set earlier in force.
    if (counted != "presses" && counted != "reads") throw CommandError("a mail arrives after presses or reads");
    // Both counts start over, so that N is counted from this command on.
    Mail().presses = Mail().reads = 0;
    // There is room for one arrival only; a new one replaces the one before.
    Mail().arrival = Arrival{NumberArg(args, 0), counted == "reads", Unhex(Arg(args, 1)), Arg(args, 3) == "again"};
    return std::string("ok");
  });
  // An unknown word is refused and the behaviour stays as it was.
  AddOption("mail-delete", [](const std::string& v) {
    if (v == "deletes")
      Mail().onDelete = DeleteBehaviour::Deletes;
    else if (v == "nothing")
      Mail().onDelete = DeleteBehaviour::Nothing;
    else if (v == "confirm")
      Mail().onDelete = DeleteBehaviour::Confirm;
    else if (v == "below")
      Mail().onDelete = DeleteBehaviour::Below;
    else if (v == "above")
      Mail().onDelete = DeleteBehaviour::Above;
    else
      throw CommandError("mail-delete is deletes, nothing, confirm, below or above");
  });
  // Brings back the starting values of the whole state, including the delete behaviour, any
  // waiting arrival and the opened mails.
  AddResetStep([] { Mail() = MailState{}; });
}

}  // namespace standin
