// The stand-in's mail writing: the Write Mail window that the toolbar's second
// icon opens, read windows and the compose window that forwards them, the Error
// window that lists the recipients the client refused, and the question the
// client asks before it closes an unsent Write Mail window.
//
// A compose window (Write Mail, or the one a read window's seventh icon opens)
// is built one control every few milliseconds, as the client does: the
// "_AOL_Static" "Send Now", three "_AOL_Edit" (recipients, copies, subject), the
// body "RICHCNTL", an "_AOL_Combobox", an "_AOL_Fontcombo", then fourteen
// "_AOL_Icon". The fourteenth sends a Write Mail window, the twelfth a forward.
// A mail with a refused recipient ("*" always) is not sent: an Error window of
// its own lists each refused recipient, in small letters without spaces, as
// "name - reason" under two heading lines.
//
// Commands:
//   readmail SUBJECT [BODY]        a read window ("read1", ...)
//   writemail                      a Write Mail window, as the toolbar icon opens it
//   forwardwindow SUBJECT          the compose window that forwarding SUBJECT opens
//   errorwindow HEX                the Error window holding this text (bytes)
//   shapedchild TAG CAPTION CLASS[=CAPTION]...  an "AOL Child" with these
//                                  children in this order ("TAG/CLASSn", an
//                                  "_AOL_Icon" numbered "TAG/iconn"), for decoys
//   mails                          what was sent: kind ("write" or "forward"),
//                                  recipients, subject, body (hexadecimal), a line each
//   built TAG                      when compose window TAG was complete: seconds on
//                                  the shared clock, "0" while it is not
// Options:
//   write-mail 0|1       the toolbar icon opens a Write Mail window (default 1)
//   forward-opens 0|1    a read window's seventh icon opens its compose window (1)
//   compose-open-ms MS   the toolbar icon and a read window's seventh icon open
//                        their compose window MS after the click (0: at once)
//   compose-step-ms MS   a compose window builds one control every MS (20; 0: at once)
//   compose-icons N      how many icons it builds (14)
//   last-icon-ms MS      its last icon comes MS after the one before it (0: one step)
//   write-subject TEXT, write-cc TEXT   what a new Write Mail window holds
//   forward-prefix TEXT  what the client puts before a forwarded subject ("Fwd: ")
//   send-delay MS        sending takes MS; meanwhile the window stays open
//   send-never 1         the send icon does nothing at all
//   refuse NAME          this recipient is refused too (compared in small
//                        letters without spaces)
//   ask-save 0|1         closing an unsent Write Mail window asks first (1)
#include <windows.h>

#include <cctype>
#include <cstdio>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/clock.h"
#include "own/caption_text.h"
#include "standin/children.h"
#include "standin/commands.h"
#include "standin/message_boxes.h"
#include "standin/modules.h"
#include "standin/protocol.h"
#include "standin/registry.h"
#include "standin/state.h"
#include "standin/frame.h"

namespace standin {

namespace {

constexpr DWORD kChildStyle = WS_CHILD | WS_VISIBLE;
constexpr UINT_PTR kBuildTimer = 1, kSendTimer = 2;
constexpr int kWriteMailSendIcon = 14, kForwardSendIcon = 12, kReadForwardIcon = 7, kReadIcons = 8;
// The controls before the icons, in the order the client builds them.
constexpr int kControlsBeforeIcons = 7;

struct Behaviour {
  bool writeMailOpens = true, forwardOpens = true, sendNever = false, askSave = true;
  int openMs = 0, stepMs = 20, icons = 14, lastIconMs = 0, sendDelayMs = 0;
  std::string writeSubject, writeCc, forwardPrefix = "Fwd: ";
  std::set<std::string> refused;
};

struct Mail {
  std::string kind, to, subject, body;
};

// What the client knows of one compose window.
struct Compose {
  bool forward = false;
  int built = 0;  // controls built so far
  bool sending = false, sent = false, asking = false;
  std::string subject;  // what the subject field starts with
  Mail pending;         // the mail being sent
};

struct WritingState {
  Behaviour behaviour;
  std::vector<Mail> sent;
  std::map<HWND, Compose> composers;
  std::map<std::string, double> builtAt;            // by tag; kept after the window has gone
  std::deque<std::pair<bool, std::string>> toOpen;  // compose windows to open later: forward?, read subject
  int writes = 0, reads = 0, forwards = 0, errors = 0;
};

WritingState& Writing() {
  static WritingState state;
  return state;
}

Compose* ComposeOf(HWND window) {
  auto it = Writing().composers.find(window);
  return it == Writing().composers.end() ? nullptr : &it->second;
}

std::string Normalised(const std::string& name) {
  std::string out;
  for (unsigned char c : name)
    if (c != ' ') out += static_cast<char>(std::tolower(c));
  return out;
}

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string TextOf(HWND window, const char* className, int n) {
  HWND child = FindWindowExA(window, nullptr, className, nullptr);
  for (int i = 1; child && i < n; ++i) child = FindWindowExA(window, child, className, nullptr);
  return ravot::CaptionText<char>(child);
}

// ---- The Error window ----------------------------------------------------------

const ChildKind kError{};

HWND OpenErrorWindow(const std::string& text) {
  const std::string tag = "error" + std::to_string(++Writing().errors);
  HWND window = OpenChild(tag, "Error");
  RememberChild(window, {&kError, {}});
  CreateTracked(tag + "/view", "_AOL_View", text.c_str(), kChildStyle | WS_BORDER | ES_MULTILINE | ES_READONLY, 4, 4,
                400, 200, window);
  return window;
}

// A refused mail opens an Error window of its own.
void ShowRefused(const std::vector<std::string>& refused) {
  std::string text = "Your mail was not sent.\r\nThese recipients were refused:";
  for (const auto& name : refused)
    text += "\r\n" + name + (name == "*" ? " - Not a valid screen name" : " - Not a known member");
  OpenErrorWindow(text);
}

// ---- Compose windows -----------------------------------------------------------

void ComposeIconClicked(HWND window, int number);
void ComposeTimer(HWND window, UINT_PTR id);
bool ComposeMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
const ChildKind kComposer{.iconClicked = ComposeIconClicked, .timer = ComposeTimer, .message = ComposeMessage};

int ControlsInAll() { return kControlsBeforeIcons + Writing().behaviour.icons; }

// Builds the window's next control; false when it has all.
bool BuildNext(HWND window, Compose& c) {
  if (c.built >= ControlsInAll()) return false;
  const std::string tag = TagOf(window);
  const int step = c.built++;
  const int y = 4 + 26 * step;
  switch (step) {
    case 0: CreateTracked(tag + "/sendnow", "_AOL_Static", "Send Now", kChildStyle, 420, 4, 80, 20, window); break;
    case 1: CreateTracked(tag + "/to", "_AOL_Edit", "", kChildStyle | WS_BORDER, 4, y, 400, 22, window); break;
    case 2:
      CreateTracked(tag + "/cc", "_AOL_Edit", c.forward ? "" : Writing().behaviour.writeCc.c_str(),
                    kChildStyle | WS_BORDER, 4, y, 400, 22, window);
      break;
    case 3:
      CreateTracked(tag + "/subject", "_AOL_Edit", c.subject.c_str(), kChildStyle | WS_BORDER, 4, y, 400, 22, window);
      break;
    case 4:
      CreateTracked(tag + "/body", "RICHCNTL", "", kChildStyle | WS_BORDER | ES_MULTILINE | WS_VSCROLL, 4, y, 400, 100,
                    window);
      break;
    case 5: CreateTracked(tag + "/combo", "_AOL_Combobox", "", kChildStyle, 4, 240, 120, 22, window); break;
    case 6: CreateTracked(tag + "/font", "_AOL_Fontcombo", "", kChildStyle, 130, 240, 120, 22, window); break;
    default: {
      const int number = step - kControlsBeforeIcons + 1;
      CreateIcon(window, tag + "/icon" + std::to_string(number), number, 4 + 30 * (number - 1), 270);
    }
  }
  if (c.built == ControlsInAll()) Writing().builtAt[tag] = ravot::MonotonicSeconds();
  return true;
}

// How long the client takes before it builds the next control.
int NextStepMs(const Compose& c) {
  const Behaviour& b = Writing().behaviour;
  const bool lastIconNext = c.built == ControlsInAll() - 1 && b.icons > 0;
  return lastIconNext && b.lastIconMs > 0 ? b.lastIconMs : b.stepMs;
}

void BuildOn(HWND window) {
  Compose* c = ComposeOf(window);
  if (!c) return;
  for (;;) {
    const int ms = NextStepMs(*c);
    if (ms > 0) {
      if (c->built < ControlsInAll()) SetTimer(window, kBuildTimer, static_cast<UINT>(ms), nullptr);
      return;
    }
    if (!BuildNext(window, *c)) return;
  }
}

HWND OpenComposer(bool forward, const std::string& readSubject) {
  WritingState& s = Writing();
  const std::string tag = forward ? "fwd" + std::to_string(++s.forwards) : "write" + std::to_string(++s.writes);
  const std::string subject = forward ? s.behaviour.forwardPrefix + readSubject : s.behaviour.writeSubject;
  HWND window = OpenChild(tag, forward ? subject : "Write Mail");
  RememberChild(window, {&kComposer, {}});
  Compose& c = s.composers[window];
  c.forward = forward;
  c.subject = subject;
  BuildOn(window);
  return window;
}

void CALLBACK OpenLaterComposer(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  auto& toOpen = Writing().toOpen;
  if (toOpen.empty()) return;  // reset meanwhile
  const auto [forward, readSubject] = toOpen.front();
  toOpen.pop_front();
  OpenComposer(forward, readSubject);
}

// What a click that opens a compose window does: open it now, or later.
void ComposerClicked(bool forward, const std::string& readSubject) {
  const int ms = Writing().behaviour.openMs;
  if (ms <= 0) {
    OpenComposer(forward, readSubject);
    return;
  }
  Writing().toOpen.emplace_back(forward, readSubject);
  SetTimer(nullptr, 0, static_cast<UINT>(ms), OpenLaterComposer);
}

void ComposeTimer(HWND window, UINT_PTR id) {
  if (id == kSendTimer) {
    KillTimer(window, id);
    Compose* c = ComposeOf(window);
    if (!c) return;
    Writing().sent.push_back(c->pending);
    c->sent = true;
    PostMessageA(window, kCloseSelf, 0, 0);
    return;
  }
  KillTimer(window, id);
  if (Compose* c = ComposeOf(window); c && BuildNext(window, *c)) BuildOn(window);
}

void Send(HWND window, Compose& c) {
  const Behaviour& b = Writing().behaviour;
  if (b.sendNever || c.sending) return;
  Mail mail{c.forward ? "forward" : "write", TextOf(window, "_AOL_Edit", 1), TextOf(window, "_AOL_Edit", 3),
            TextOf(window, "RICHCNTL", 1)};
  std::vector<std::string> refused;
  size_t start = 0;
  while (start <= mail.to.size()) {
    size_t comma = mail.to.find(',', start);
    if (comma == std::string::npos) comma = mail.to.size();
    const std::string name = Trimmed(mail.to.substr(start, comma - start));
    if (name == "*" || (!name.empty() && b.refused.count(Normalised(name)))) refused.push_back(Normalised(name));
    start = comma + 1;
  }
  if (!refused.empty()) {
    ShowRefused(refused);
    return;
  }
  c.sending = true;
  c.pending = mail;
  SetTimer(window, kSendTimer, static_cast<UINT>(b.sendDelayMs > 0 ? b.sendDelayMs : 1), nullptr);
}

void ComposeIconClicked(HWND window, int number) {
  Compose* c = ComposeOf(window);
  if (!c || c->built < ControlsInAll()) return;
  if (number == (c->forward ? kForwardSendIcon : kWriteMailSendIcon)) Send(window, *c);
}

// Closing an unsent Write Mail window asks whether to save it; either answer
// closes it, a box ended without one leaves it open.
void AskBeforeClosing(HWND window, Compose& c) {
  if (c.asking) return;
  c.asking = true;
  AskClientSoon("Do you want to save this mail before you close it?", MB_YESNO | MB_ICONQUESTION, [window](int answer) {
    Compose* asked = ComposeOf(window);
    if (!asked) return;
    asked->asking = false;
    if (answer == IDYES || answer == IDNO) CloseChild(window);
  });
}

bool ComposeMessage(HWND window, UINT message, WPARAM, LPARAM, LRESULT* result) {
  Compose* c = ComposeOf(window);
  if (!c) return false;
  if (message == WM_NCDESTROY) {
    Writing().composers.erase(window);
    return false;
  }
  if (message == WM_CLOSE && !c->forward && !c->sent && Writing().behaviour.askSave) {
    AskBeforeClosing(window, *c);
    *result = 0;
    return true;
  }
  return false;
}

// ---- Read windows --------------------------------------------------------------

void ReadIconClicked(HWND window, int number) {
  if (number == kReadForwardIcon && Writing().behaviour.forwardOpens) ComposerClicked(true, InfoOf(window)->name);
}
const ChildKind kRead{.iconClicked = ReadIconClicked};

HWND OpenReadWindow(const std::string& subject, const std::string& body) {
  const std::string tag = "read" + std::to_string(++Writing().reads);
  HWND window = OpenChild(tag, subject);
  RememberChild(window, {&kRead, subject});
  CreateTracked(tag + "/body", "RICHCNTL", body.c_str(), kChildStyle | WS_BORDER | ES_MULTILINE | ES_READONLY, 4, 4,
                400, 200, window);
  for (int i = 1; i <= kReadIcons; ++i) CreateIcon(window, tag + "/icon" + std::to_string(i), i, 4 + 30 * (i - 1), 210);
  return window;
}

HWND OpenShapedChild(const Words& args) {
  const std::string tag = Arg(args, 0);
  if (tag.empty()) throw CommandError("a window needs a tag");
  HWND window = OpenChild(tag, Utf8To1252(Arg(args, 1)));
  std::map<std::string, int> counts;
  for (size_t i = 2; i < args.size(); ++i) {
    // CLASS or CLASS=CAPTION
    const size_t equals = args[i].find('=');
    const std::string cls = args[i].substr(0, equals);
    const std::string caption = equals == std::string::npos ? "" : Utf8To1252(args[i].substr(equals + 1));
    const int n = ++counts[cls];
    if (cls == "_AOL_Icon")
      CreateIcon(window, tag + "/icon" + std::to_string(n), n, 4 + 30 * (n - 1), 210);
    else
      CreateTracked(tag + "/" + cls + std::to_string(n), cls.c_str(), caption.c_str(), kChildStyle | WS_BORDER, 4,
                    4 + 24 * n, 200, 22, window);
  }
  return window;
}

std::string SentMails() {
  std::string out;
  for (const auto& m : Writing().sent)
    out += m.kind + "\t" + Hex(m.to) + "\t" + Hex(m.subject) + "\t" + Hex(m.body) + "\n";
  return out;
}

bool Flag(const std::string& v) { return v == "1"; }

}  // namespace

void InstallMailWriting() {
  Superclass("EDIT", "_AOL_View");  // read-only texts; registered by the first module that needs it
  RegisterPlainClass("_AOL_Fontcombo", DefWindowProcA);
  SetToolbarAction(2, [](HWND) {
    if (Writing().behaviour.writeMailOpens) ComposerClicked(false, {});
  });
  AddCommand("readmail", [](const Words& args) {
    return HandleText(OpenReadWindow(Utf8To1252(Arg(args, 0)), Utf8To1252(Arg(args, 1))));
  });
  AddCommand("writemail", [](const Words&) { return HandleText(OpenComposer(false, {})); });
  AddCommand("forwardwindow",
             [](const Words& args) { return HandleText(OpenComposer(true, Utf8To1252(Arg(args, 0)))); });
  AddCommand("errorwindow", [](const Words& args) { return HandleText(OpenErrorWindow(Unhex(Arg(args, 0)))); });
  AddCommand("shapedchild", [](const Words& args) { return HandleText(OpenShapedChild(args)); });
  AddCommand("mails", [](const Words&) { return SentMails(); });
  AddCommand("built", [](const Words& args) {
    auto it = Writing().builtAt.find(Arg(args, 0));
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.6f", it == Writing().builtAt.end() ? 0.0 : it->second);
    return std::string(seconds);
  });
  AddOption("write-mail", [](const std::string& v) { Writing().behaviour.writeMailOpens = Flag(v); });
  AddOption("forward-opens", [](const std::string& v) { Writing().behaviour.forwardOpens = Flag(v); });
  AddOption("compose-open-ms", [](const std::string& v) { Writing().behaviour.openMs = NumberArg({v}, 0); });
  AddOption("compose-step-ms", [](const std::string& v) { Writing().behaviour.stepMs = NumberArg({v}, 0); });
  AddOption("compose-icons", [](const std::string& v) { Writing().behaviour.icons = NumberArg({v}, 0); });
  AddOption("last-icon-ms", [](const std::string& v) { Writing().behaviour.lastIconMs = NumberArg({v}, 0); });
  AddOption("write-subject", [](const std::string& v) { Writing().behaviour.writeSubject = Utf8To1252(v); });
  AddOption("write-cc", [](const std::string& v) { Writing().behaviour.writeCc = Utf8To1252(v); });
  AddOption("forward-prefix", [](const std::string& v) { Writing().behaviour.forwardPrefix = Utf8To1252(v); });
  AddOption("send-delay", [](const std::string& v) { Writing().behaviour.sendDelayMs = NumberArg({v}, 0); });
  AddOption("send-never", [](const std::string& v) { Writing().behaviour.sendNever = Flag(v); });
  AddOption("refuse", [](const std::string& v) { Writing().behaviour.refused.insert(Normalised(Utf8To1252(v))); });
  AddOption("ask-save", [](const std::string& v) { Writing().behaviour.askSave = Flag(v); });
  AddResetStep([] { Writing() = WritingState{}; });
}

}  // namespace standin
