// The person's place in a mail list while an operation selects and deletes in
// it: the mail they had selected and the mail at the top of their view. It is
// noted before the operation's first selection and followed as mails go, so
// that afterwards the selection is on the same mail (none when that mail went)
// and the view begins at the same mail (at the one below it, when the top one
// went), not merely at the same indexes.
#pragma once
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "client/list_place.h"

namespace ravot::mail_list {

class PersonsPlace {
 public:
  using Items = std::vector<std::wstring>;

  bool Noted() const { return noted_; }
  // Notes the place (two messages). `items`, the list as it stands, when the
  // operation has read it, lets the place be found again by its mails in a
  // list read anew. False when the client did not answer.
  bool Note(HWND tree, const Items* items);
  // The person selected the mail at `index` of `items` meanwhile (the
  // operation found the selection elsewhere than it put it): that mail and the
  // view as it is now (one message) are the place from now on.
  bool Chose(HWND tree, int index, const Items& items);
  // The mail at `index` went; the mails below it moved up by one.
  void Deleted(int index);
  // The list was read anew (`fresh`) after it changed in other ways too: each
  // mail of the place is looked for there, nearest to where it was.
  void FoundIn(const Items& fresh);
  // Puts the place back (two messages); nothing when it was never noted.
  bool PutBack(HWND tree) const;

 private:
  // A mail of the place: its index now and, when known, its text; a mark
  // without a text stands for whatever mail is at its index.
  struct Mark {
    int index = -1;
    std::optional<std::wstring> mail;
  };
  static Mark MarkAt(int index, const Items* items);

  bool noted_ = false;
  Mark selected_;
  Mark top_;
};

}  // namespace ravot::mail_list
