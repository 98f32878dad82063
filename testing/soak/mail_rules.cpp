/*
 * Judges whether a mail that was deleted is one the running call was allowed to delete.
 * DeletingCallOf maps an export's name to a rule and a list; WrongDeletion then checks one
 * deletion against them, using the list as it stood before the deletion. It returns nothing when
 * the deletion fits and a readable complaint otherwise.
 */
#include "testing/soak/mail_rules.h"

#include <map>

#include "mail/mail_items.h"
#include "text/lower_case.h"

namespace soak {

namespace {

std::string Narrow(const std::wstring& text) {
  std::string out;
  // Anything outside printable ASCII becomes "?", so that reports stay plain text.
  for (wchar_t c : text) out += c >= 32 && c < 127 ? static_cast<char>(c) : '?';
  return out;
}

std::wstring SenderOf(const std::wstring& mail) { return ravot::SplitMailItem(mail).sender; }

std::wstring KeyOf(const std::wstring& mail) {
  const auto fields = ravot::SplitMailItem(mail);
  // The tab keeps sender and subject apart. Case counts here, unlike in the sender rules.
  return fields.sender + L'\t' + ravot::SubjectWithoutNuls(fields.subject);
}

int FirstWithoutSender(const std::vector<std::wstring>& list) {
  for (size_t i = 0; i < list.size(); ++i)
    if (SenderOf(list[i]).empty()) return static_cast<int>(i);
  // With a sender on every mail this is the list's size, so callers can use the result as an upper
  // limit.
  return static_cast<int>(list.size());
}

}  // namespace

DeletingCall DeletingCallOf(const std::string& name) {
  static const std::map<std::string, DeletingCall> calls = {
      {"DeleteFirstTabMail", {MailRule::One, MailList::FirstTab}},
      {"DeleteSavedMail", {MailRule::One, MailList::Saved}},
      {"DeleteMailFromSender", {MailRule::FromSender, MailList::FirstTab}},
      {"DeleteMailNotFromSender", {MailRule::NotFromSender, MailList::FirstTab}},
      {"DeleteDuplicateMail", {MailRule::Duplicates, MailList::FirstTab}},
      {"DeleteDuplicateSavedMail", {MailRule::Duplicates, MailList::Saved}},
  };
  auto it = calls.find(name);
  return it == calls.end() ? DeletingCall{} : it->second;
}

bool IsListOf(MailList list, const std::string& tag) {
  // The first page of a mailbox, or the window captioned exactly
  // "Incoming/Saved Mail" (the world's other saved-mail window is "savedlike").
  if (list == MailList::FirstTab) return tag.size() > 6 && tag.compare(tag.size() - 6, 6, "/tree1") == 0;
  return tag == "saved/tree";
}

std::optional<std::string> WrongDeletion(const DeletingCall& call, const Deletion& d) {
  if (call.rule == MailRule::Caller) return std::nullopt;
  // Must come before the index is used to look up the mail.
  if (d.index < 0 || d.index >= static_cast<int>(d.before.size()))
    return "a deletion at index " + std::to_string(d.index) + " of a list of " + std::to_string(d.before.size());
  const std::wstring& mail = d.before[d.index];
  const std::string what = "deleted \"" + Narrow(mail) + "\" (index " + std::to_string(d.index) + " of " + d.list + ")";
  if (call.rule == MailRule::None) return what + " in a call that deletes no mail";
  if (!IsListOf(call.list, d.list)) return what + ": a list the call does not walk";
  switch (call.rule) {
    case MailRule::None:
    case MailRule::Caller: break;
    case MailRule::One:
      // The mail at the index when it was selected: a mail that came or went
      // above it meanwhile moves it by one.
      if (d.index == call.index || (call.listChanged && (d.index == call.index + 1 || d.index == call.index - 1)))
        return std::nullopt;
      return what + ", not the mail at index " + std::to_string(call.index);
    case MailRule::FromSender: {
      const std::wstring sender = ravot::ToLowerCase(SenderOf(mail));
      // The check for an empty sender keeps an empty screen name from matching mails that have
      // none.
      if (!sender.empty() && sender == ravot::ToLowerCase(call.screenName)) return std::nullopt;
      return what + ": not from \"" + Narrow(call.screenName) + "\"";
    }
    case MailRule::NotFromSender: {
      const std::wstring sender = ravot::ToLowerCase(SenderOf(mail));
      if (sender.empty()) return what + ": a mail without a sender ends the walk";
      if (sender == ravot::ToLowerCase(call.screenName))
        return what + ": it is from \"" + Narrow(call.screenName) + "\"";
      // If the first mail without a sender is at index 4, deleting index 3 can pass, but index 5
      // is reported because the walk should have ended before it.
      if (d.index > FirstWithoutSender(d.before)) return what + ": below the first mail without a sender";
      return std::nullopt;
    }
    case MailRule::Duplicates: {
      const std::wstring key = KeyOf(mail);
      const int originals = FirstWithoutSender(d.before);
      // Only mails above the deleted one, and above the first without a sender, count as
      // originals. In A, B, A, deleting index 2 matches index 0 and passes; deleting index 0 has
      // nothing above it and is reported.
      for (int j = 0; j < d.index && j < originals; ++j)
        if (KeyOf(d.before[j]) == key) return std::nullopt;
      return what + ": it repeats no mail above it";
    }
  }
  return std::nullopt;
}

}  // namespace soak
