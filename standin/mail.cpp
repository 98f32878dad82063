// The stand-in's mail lists: the mailbox and the Incoming/Saved Mail window, and
// what Enter on one of their mails opens (see standin/mail.h).
#include "standin/mail.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "standin/children.h"
#include "standin/commands.h"
#include "standin/message_boxes.h"
#include "standin/modules.h"
#include "standin/protocol.h"
#include "standin/registry.h"
#include "standin/state.h"
#include "standin/windows.h"

namespace standin {

namespace {

constexpr DWORD kChildStyle = WS_CHILD | WS_VISIBLE;
constexpr char kSavedMailCaption[] = "Incoming/Saved Mail";
constexpr char kTabLabels[][10] = {"New Mail", "Old Mail", "Sent Mail"};
constexpr int kMostPages = 3;
constexpr int kTabStripHeight = 22;

// How the list holds a NUL of a mail.
constexpr char kHeldNul = '\x01';

// Window properties of the lists and the delete icons.
constexpr char kNextProc[] = "mail.next";
constexpr char kDeletesFrom[] = "mail.list";
constexpr char kButtonDown[] = "mail.down";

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

// One press of a delete icon that deleted a mail: the list, the index it
// deleted and the list as it was at that press.
struct Deletion {
  std::string tag;
  int index = 0;
  std::vector<std::string> before;
};
// The log keeps the latest deletions only, and counts the ones it let go.
constexpr size_t kDeletionsKept = 64;

struct MailState {
  DeleteBehaviour onDelete = DeleteBehaviour::Deletes;
  int presses = 0;  // of delete icons, counted from the last "mailarrives"
  int reads = 0;    // of mails from outside, likewise
  std::optional<Arrival> arrival;
  std::vector<std::string> opened;  // the mails that Enter opened
  std::deque<Deletion> deletions;
  int deletionsLost = 0;
};

MailState& Mail() {
  static MailState state;
  return state;
}

WNDPROC NextProc(HWND window) { return reinterpret_cast<WNDPROC>(GetPropA(window, kNextProc)); }

// ---- The lists ----------------------------------------------------------------

std::string Held(std::string mail) {
  for (char& c : mail)
    if (c == '\0') c = kHeldNul;
  return mail;
}

void AppendMail(HWND list, const std::string& mail) {
  SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Held(mail).c_str()));
}

void InsertMailAtTop(HWND list, const std::string& mail) {
  SendMessageA(list, LB_INSERTSTRING, 0, reinterpret_cast<LPARAM>(Held(mail).c_str()));
}

// The stand-in reads its own lists beneath the procedure that gives readers
// outside their NULs.
std::string MailAt(HWND list, int index) {
  const WNDPROC next = NextProc(list);
  const LRESULT length = CallWindowProcA(next, list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
  if (length < 0) return {};
  std::string mail(static_cast<size_t>(length) + 1, '\0');
  const LRESULT copied =
      CallWindowProcA(next, list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(mail.data()));
  mail.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
  for (char& c : mail)
    if (c == kHeldNul) c = '\0';
  return mail;
}

std::vector<std::string> MailsOf(HWND list) {
  std::vector<std::string> mails;
  const LRESULT count = SendMessageA(list, LB_GETCOUNT, 0, 0);
  for (int i = 0; i < count; ++i) mails.push_back(MailAt(list, i));
  return mails;
}

std::string SubjectOf(const std::string& mail) {
  const size_t first = mail.find('\t');
  const size_t second = first == std::string::npos ? first : mail.find('\t', first + 1);
  return second == std::string::npos ? mail : mail.substr(second + 1);
}

void ArriveAtTop(HWND list) {
  InternalScope internal;
  MailState& mail = Mail();
  Arrival& arrival = *mail.arrival;
  if (!arrival.again) {
    InsertMailAtTop(list, arrival.mail);
    mail.arrival.reset();
    return;
  }
  InsertMailAtTop(list, arrival.mail + " " + std::to_string(++arrival.arrived));
  mail.presses = mail.reads = 0;
}

// The client shows a mail in the read window of the mail writing module.
void OpenMail(const std::string& mail) {
  Mail().opened.push_back(mail);
  std::string shown = mail;
  for (char& c : shown)
    if (c == '\0') c = ' ';
  RunCommand({"readmail", Cp1252ToUtf8(SubjectOf(shown)), Cp1252ToUtf8(shown)});
}

// A list's own procedure comes after the recording one; this one, on top of
// both, is a Unicode procedure, so a reader in another process gets a held NUL
// back as the NUL it stands for (the system copies a wide answer back whole, an
// 8-bit one only up to its first NUL). Enter opens the selected mail.
LRESULT CALLBACK ListProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  const LRESULT result = CallWindowProcW(NextProc(w), w, m, wp, lp);
  if (m == LB_GETTEXT && (InSendMessageEx(nullptr) & ISMEX_SEND)) {
    if (result > 0 && lp) {
      auto* text = reinterpret_cast<wchar_t*>(lp);
      for (LRESULT i = 0; i < result; ++i)
        if (text[i] == static_cast<wchar_t>(kHeldNul)) text[i] = L'\0';
    }
    MailState& mail = Mail();
    ++mail.reads;
    if (mail.arrival && mail.arrival->afterReads && mail.reads == mail.arrival->after) ArriveAtTop(w);
  }
  if (m == WM_KEYDOWN && wp == VK_RETURN) {
    InternalScope internal;
    const LRESULT selected = SendMessageA(w, LB_GETCURSEL, 0, 0);
    if (selected >= 0) OpenMail(MailAt(w, static_cast<int>(selected)));
  }
  if (m == WM_NCDESTROY) RemovePropA(w, kNextProc);
  return result;
}

HWND CreateList(const std::string& tag, HWND parent) {
  HWND list = CreateTracked(tag, "_AOL_Tree", "", kChildStyle | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_USETABSTOPS,
                            0, 0, 10, 10, parent);
  SetPropA(list, kNextProc,
           reinterpret_cast<HANDLE>(SetWindowLongPtrW(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ListProc))));
  return list;
}

// ---- The delete icons -----------------------------------------------------------

void LogDeletion(HWND list, int index) {
  MailState& mail = Mail();
  mail.deletions.push_back({TagOf(list), index, MailsOf(list)});
  if (mail.deletions.size() > kDeletionsKept) {
    mail.deletions.pop_front();
    ++mail.deletionsLost;
  }
}

std::string DeletionLog() {
  MailState& mail = Mail();
  std::string out;
  for (const Deletion& d : mail.deletions) {
    std::string before;
    for (const std::string& m : d.before) before += (before.empty() ? "" : ",") + Hex(m);
    out += d.tag + "\t" + std::to_string(d.index) + "\t" + std::to_string(d.before.size()) + "\t" + before + "\n";
  }
  if (mail.deletionsLost) out += "lost\t" + std::to_string(mail.deletionsLost) + "\n";
  mail.deletions.clear();
  mail.deletionsLost = 0;
  return out;
}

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
    case DeleteBehaviour::Nothing:
      break;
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

// ---- The mailbox ------------------------------------------------------------------

LRESULT CALLBACK PageProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  if (m == WM_SIZE)
    if (HWND tree = FindWindowExA(w, nullptr, "_AOL_Tree", nullptr))
      MoveWindow(tree, 0, 0, LOWORD(lp), HIWORD(lp), TRUE);
  return DefWindowProcA(w, m, wp, lp);
}

LRESULT CALLBACK TabControlProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  switch (m) {
    case WM_SIZE: {
      for (HWND page = FindWindowExA(w, nullptr, "_AOL_TabPage", nullptr); page;
           page = FindWindowExA(w, page, "_AOL_TabPage", nullptr))
        MoveWindow(page, 0, kTabStripHeight, LOWORD(lp), HIWORD(lp) - kTabStripHeight, TRUE);
      return 0;
    }
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(w, &ps);
      SetBkMode(dc, TRANSPARENT);
      int n = 0;
      for (HWND page = FindWindowExA(w, nullptr, "_AOL_TabPage", nullptr); page && n < kMostPages;
           page = FindWindowExA(w, page, "_AOL_TabPage", nullptr), ++n) {
        RECT tab{4 + 90 * n, 2, 90 + 90 * n, kTabStripHeight};
        DrawEdge(dc, &tab, n == 0 ? EDGE_RAISED : EDGE_ETCHED, BF_LEFT | BF_TOP | BF_RIGHT);
        DrawTextA(dc, kTabLabels[n], -1, &tab, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
      }
      EndPaint(w, &ps);
      return 0;
    }
  }
  return DefWindowProcA(w, m, wp, lp);
}

// The window's list (or tab control) above, its row of icons below.
void LayOutListAndIcons(HWND window, const char* listClass) {
  RECT r;
  GetClientRect(window, &r);
  if (HWND list = FindWindowExA(window, nullptr, listClass, nullptr))
    MoveWindow(list, 4, 4, r.right - 8, r.bottom - 40, TRUE);
  int x = 4;
  for (HWND icon = FindWindowExA(window, nullptr, "_AOL_Icon", nullptr); icon;
       icon = FindWindowExA(window, icon, "_AOL_Icon", nullptr), x += 32)
    MoveWindow(icon, x, r.bottom - 30, 28, 24, TRUE);
}

void LayOutMailbox(HWND mailbox) { LayOutListAndIcons(mailbox, "_AOL_TabControl"); }

const ChildKind kMailbox{.layOut = LayOutMailbox};

HWND OpenMailbox(const std::string& tag, int pages, int icons) {
  HWND mailbox = OpenChild(tag, "Online Mailbox");
  RememberChild(mailbox, {&kMailbox, tag});
  HWND tabs = CreateTracked(tag + "/tabs", "_AOL_TabControl", "", kChildStyle | WS_CLIPCHILDREN, 0, 0, 10, 10, mailbox);
  HWND firstList = nullptr;
  for (int n = 1; n <= pages; ++n) {
    // The first page is the one in view.
    HWND page = CreateTracked(tag + "/page" + std::to_string(n), "_AOL_TabPage", "",
                              WS_CHILD | (n == 1 ? WS_VISIBLE : 0), 0, 0, 10, 10, tabs);
    HWND list = CreateList(tag + "/tree" + std::to_string(n), page);
    if (n == 1) firstList = list;
  }
  CreateIcons(mailbox, tag, icons, kMailboxDeleteIcon, firstList);
  LayOutMailbox(mailbox);
  return mailbox;
}

// ---- The Incoming/Saved Mail window ---------------------------------------------

void LayOutSavedMail(HWND window) { LayOutListAndIcons(window, "_AOL_Tree"); }

const ChildKind kSavedMail{.layOut = LayOutSavedMail};

HWND OpenSavedMail(const std::string& tag, const std::string& caption, int icons) {
  HWND window = OpenChild(tag, caption);
  RememberChild(window, {&kSavedMail, tag});
  HWND list = CreateList(tag + "/tree", window);
  CreateIcons(window, tag, icons, kSavedMailDeleteIcon, list);
  LayOutSavedMail(window);
  return window;
}

// ---- Commands -------------------------------------------------------------------

int NumberArgOr(const Words& args, size_t i, int otherwise) {
  return Arg(args, i).empty() ? otherwise : NumberArg(args, i);
}

HWND TaggedList(const std::string& tag) {
  HWND list = TaggedWindow(tag);
  char cls[32] = {};
  GetClassNameA(list, cls, sizeof cls);
  if (lstrcmpiA(cls, "_AOL_Tree") != 0) throw CommandError("\"" + tag + "\" is not a mail list");
  return list;
}

std::string HexLines(const std::vector<std::string>& mails) {
  std::string out;
  for (const auto& mail : mails) out += Hex(mail) + "\n";
  return out;
}

std::string StringOr(const std::string& word, const std::string& otherwise) { return word.empty() ? otherwise : word; }

}  // namespace

void InstallMail() {
  Superclass("LISTBOX", "_AOL_Tree");
  RegisterPlainClass("_AOL_TabControl", TabControlProc);
  RegisterPlainClass("_AOL_TabPage", PageProc, GetSysColorBrush(COLOR_WINDOW));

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
    for (size_t i = 1; i < args.size(); ++i) {
      mails.push_back(Unhex(args[i]));
      if (mails.back().find(kHeldNul) != std::string::npos) throw CommandError("a mail may not hold byte 1");
    }
    // Thousands of mails at once: the list is drawn once, at the end.
    SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    for (const auto& mail : mails) AppendMail(list, mail);
    SendMessageA(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
    return std::string("ok");
  });
  AddCommand("mailitems", [](const Words& args) { return HexLines(MailsOf(TaggedList(Arg(args, 0)))); });
  AddCommand("mailat", [](const Words& args) {
    HWND list = TaggedList(Arg(args, 0));
    const std::string mail = Unhex(Arg(args, 2));
    if (mail.find(kHeldNul) != std::string::npos) throw CommandError("a mail may not hold byte 1");
    const int count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
    const int index = std::min(NumberArg(args, 1), count);
    SendMessageA(list, LB_INSERTSTRING, static_cast<WPARAM>(index < 0 ? count : index),
                 reinterpret_cast<LPARAM>(Held(mail).c_str()));
    return std::string("ok");
  });
  AddCommand("dropmail", [](const Words& args) {
    SendMessageA(TaggedList(Arg(args, 0)), LB_DELETESTRING, static_cast<WPARAM>(NumberArg(args, 1)), 0);
    return std::string("ok");
  });
  AddCommand("deletions", [](const Words&) { return DeletionLog(); });
  AddCommand("readmails", [](const Words&) { return HexLines(Mail().opened); });
  AddCommand("mailmessages", [](const Words& args) {
    const std::string prefix = Arg(args, 0);
    size_t count = 0;
    for (const auto& r : RecordSince(0)) count += r.tag.rfind(prefix, 0) == 0;
    return std::to_string(count);
  });
  AddCommand("mailarrives", [](const Words& args) {
    const std::string counted = StringOr(Arg(args, 2), "presses");
    if (counted != "presses" && counted != "reads") throw CommandError("a mail arrives after presses or reads");
    Mail().presses = Mail().reads = 0;
    Mail().arrival = Arrival{NumberArg(args, 0), counted == "reads", Unhex(Arg(args, 1)), Arg(args, 3) == "again"};
    return std::string("ok");
  });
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
  AddResetStep([] { Mail() = MailState{}; });
}

}  // namespace standin
