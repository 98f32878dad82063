// What the parts of the mail lists module share (see standin/mail.h): the
// lists' window properties, what a delete icon does, the mail to arrive, the
// mails opened and the deletion log, all of which "reset" brings back to the
// start.
#pragma once
#include <windows.h>

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace standin::mail {

constexpr DWORD kChildStyle = WS_CHILD | WS_VISIBLE;

// How the list holds a NUL of a mail.
constexpr char kHeldNul = '\x01';

// Window properties of the lists and the delete icons: the procedure beneath ours.
constexpr char kNextProc[] = "mail.next";

enum class DeleteBehaviour { Deletes, Nothing, Confirm, Below, Above };

// A mail that arrives after the n-th press of a delete icon, or after the n-th
// mail read from outside.
struct Arrival {
  int after = 0;
  bool afterReads = false;
  std::string mail;
  bool again = false;  // after every n-th, each arriving mail numbered at its end
  int arrived = 0;
};

// The deletion log keeps, for each deletion, the list as it was at that press,
// without copying the list at every press (a walk over a long list would cost
// the square of its length): a press copies the list only when it changed
// otherwise since the log's last copy of it (a mail came or went without a
// press, or nothing was copied yet). The list at a press is then that copy
// less the deletions logged on it before.
struct ListCopy {
  std::vector<std::string> mails;
  std::vector<int> deleted;  // the indexes deleted since, in order
};

// One press of a delete icon that deleted a mail: the list, the index it
// deleted, and the list as it was at that press (the copy less its first
// `earlier` deletions).
struct Deletion {
  std::string tag;
  int index = 0;
  std::shared_ptr<const ListCopy> copy;
  size_t earlier = 0;
};
// The log keeps the latest deletions only, and counts the ones it let go.
constexpr size_t kDeletionsKept = 64;

// The log's latest copy of a list, while the list has changed only by the
// presses logged on it; `deleting`: the index the press being logged deletes,
// whose LB_DELETESTRING is that press's own.
struct CopiedList {
  std::shared_ptr<ListCopy> copy;
  int deleting = -1;
};

struct MailState {
  DeleteBehaviour onDelete = DeleteBehaviour::Deletes;
  int presses = 0;  // of delete icons, counted from the last "mailarrives"
  int reads = 0;    // of mails from outside, likewise
  std::optional<Arrival> arrival;
  std::vector<std::string> opened;  // the mails that Enter opened
  std::deque<Deletion> deletions;
  int deletionsLost = 0;
  std::map<HWND, CopiedList> copied;
};

MailState& Mail();

inline WNDPROC NextProc(HWND window) { return reinterpret_cast<WNDPROC>(GetPropA(window, kNextProc)); }

}  // namespace standin::mail
