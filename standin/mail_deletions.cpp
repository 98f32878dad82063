// The stand-in's delete icons and its deletion log (see
// standin/mail_deletions.h).
#include "standin/mail_deletions.h"

#include "standin/mail_lists.h"
#include "standin/mail_state.h"
#include "standin/message_boxes.h"
#include "standin/protocol.h"
#include "standin/registry.h"
#include "standin/state.h"
#include "standin/frame.h"

namespace standin::mail {

namespace {

// Window properties of the delete icons.
constexpr char kDeletesFrom[] = "mail.list";
constexpr char kButtonDown[] = "mail.down";

void LogDeletion(HWND list, int index) {
  MailState& mail = Mail();
  CopiedList& copied = mail.copied[list];
  if (!copied.copy) copied.copy = std::make_shared<ListCopy>(ListCopy{MailsOf(list), {}});
  mail.deletions.push_back({TagOf(list), index, copied.copy, copied.copy->deleted.size()});
  copied.copy->deleted.push_back(index);
  copied.deleting = index;
  if (mail.deletions.size() > kDeletionsKept) {
    mail.deletions.pop_front();
    ++mail.deletionsLost;
  }
}

}  // namespace

// Every message that reaches a list passes here first: one that changes the
// list, but for the deletion of the press being logged, makes the log's copy
// of it out of date; a list that goes takes its copy with it.
void NoteListMessage(HWND list, UINT message, WPARAM wParam) {
  switch (message) {
    case LB_ADDSTRING:
    case LB_INSERTSTRING:
    case LB_DELETESTRING:
    case LB_RESETCONTENT:
    case LB_ADDFILE:
    case LB_DIR:
    case WM_NCDESTROY: break;
    default: return;
  }
  MailState& mail = Mail();
  const auto it = mail.copied.find(list);
  if (it == mail.copied.end()) return;
  if (message == LB_DELETESTRING && static_cast<int>(wParam) == it->second.deleting)
    it->second.deleting = -1;
  else
    mail.copied.erase(it);
}

std::string DeletionLog() {
  MailState& mail = Mail();
  // Each copy's list, brought forward deletion by deletion as the log goes.
  std::map<const ListCopy*, std::pair<std::vector<std::string>, size_t>> lists;
  std::string out;
  for (const Deletion& d : mail.deletions) {
    auto [at, fresh] = lists.try_emplace(d.copy.get());
    auto& [list, applied] = at->second;
    if (fresh) list = d.copy->mails;
    for (; applied < d.earlier; ++applied) {
      const int gone = d.copy->deleted[applied];
      if (gone >= 0 && gone < static_cast<int>(list.size())) list.erase(list.begin() + gone);
    }
    std::string before;
    for (const std::string& m : list) before += (before.empty() ? "" : ",") + Hex(m);
    out += d.tag + "\t" + std::to_string(d.index) + "\t" + std::to_string(list.size()) + "\t" + before + "\n";
  }
  if (mail.deletionsLost) out += "lost\t" + std::to_string(mail.deletionsLost) + "\n";
  mail.deletions.clear();
  mail.deletionsLost = 0;
  return out;
}

namespace {

void DeletePressed(HWND icon) {
  InternalScope internal;
  MailState& mail = Mail();
  HWND list = static_cast<HWND>(GetPropA(icon, kDeletesFrom));
  ++mail.presses;
  // A list destroyed meanwhile (its icon may outlive it) has nothing to delete,
  // and nothing to log: a message to it would answer 0, an index.
  if (!IsWindow(list)) return;
  switch (mail.onDelete) {
    case DeleteBehaviour::Deletes:
      if (const LRESULT selected = SendMessageA(list, LB_GETCURSEL, 0, 0); selected >= 0) {
        LogDeletion(list, static_cast<int>(selected));
        SendMessageA(list, LB_DELETESTRING, static_cast<WPARAM>(selected), 0);
      }
      break;
    case DeleteBehaviour::Nothing: break;
    case DeleteBehaviour::Confirm:
      ShowClientBoxSoon("Are you sure you want to delete the selected mail?", MB_ICONQUESTION);
      break;
    case DeleteBehaviour::Below:
    case DeleteBehaviour::Above:
      if (const LRESULT selected = SendMessageA(list, LB_GETCURSEL, 0, 0); selected >= 0) {
        const LRESULT other = selected + (mail.onDelete == DeleteBehaviour::Below ? 1 : -1);
        if (other >= 0 && other < SendMessageA(list, LB_GETCOUNT, 0, 0)) {
          LogDeletion(list, static_cast<int>(other));
          SendMessageA(list, LB_DELETESTRING, static_cast<WPARAM>(other), 0);
        }
      }
      break;
  }
  if (mail.arrival && !mail.arrival->afterReads && mail.presses == mail.arrival->after) ArriveAtTop(list);
}

// The client deletes before the press returns: the icon acts on the release
// itself rather than later, as the other icons do.
LRESULT CALLBACK DeleteIconProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  if (m == WM_LBUTTONDOWN) SetPropA(w, kButtonDown, reinterpret_cast<HANDLE>(1));
  const bool pressed = m == WM_LBUTTONUP && RemovePropA(w, kButtonDown);
  const LRESULT result = CallWindowProcA(NextProc(w), w, m, wp, lp);
  if (pressed) DeletePressed(w);
  if (m == WM_NCDESTROY) {
    RemovePropA(w, kNextProc);
    RemovePropA(w, kDeletesFrom);
    RemovePropA(w, kButtonDown);
  }
  return result;
}

}  // namespace

void CreateIcons(HWND window, const std::string& tag, int count, int deleteIcon, HWND list) {
  for (int n = 1; n <= count; ++n) {
    HWND icon = CreateIcon(window, tag + "/icon" + std::to_string(n), n, 0, 0);
    if (n != deleteIcon) continue;
    SetPropA(icon, kDeletesFrom, list);
    SetPropA(
        icon, kNextProc,
        reinterpret_cast<HANDLE>(SetWindowLongPtrA(icon, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DeleteIconProc))));
  }
}

}  // namespace standin::mail
