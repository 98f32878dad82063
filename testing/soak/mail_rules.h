// Whether a mail deleted during a call is one that the call's rule picks from
// the list as it was at that press (the stand-in logs each deletion with that
// list, standin/mail.h). The rules are those of ravot.h's deleting operations.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace soak {

struct Deletion {
  std::string list;                  // the stand-in's tag of the list
  int index = 0;                     // the index deleted
  std::vector<std::wstring> before;  // the list at that press
};

enum class MailRule {
  None,           // the call deletes no mail
  Caller,         // the call presses what the caller named: any deletion is the caller's
  One,            // DeleteFirstTabMail, DeleteSavedMail: the mail at the index
  FromSender,     // DeleteMailFromSender
  NotFromSender,  // DeleteMailNotFromSender
  Duplicates,     // DeleteDuplicateMail, DeleteDuplicateSavedMail
};

enum class MailList { FirstTab, Saved };

struct DeletingCall {
  MailRule rule = MailRule::None;
  MailList list = MailList::FirstTab;
  std::wstring screenName;   // FromSender, NotFromSender
  int index = 0;             // One
  bool listChanged = false;  // the client changed the list itself during the call (mail came or went)
};

// The rule and list of an export by its name; MailRule::None for one that
// deletes nothing.
DeletingCall DeletingCallOf(const std::string& exportName);

// What is wrong with a deletion; nothing when the rule picks it.
std::optional<std::string> WrongDeletion(const DeletingCall& call, const Deletion& deletion);

// The stand-in's tag of a list names its window: "mailbox/tree1", "saved/tree"...
bool IsListOf(MailList list, const std::string& tag);

}  // namespace soak
