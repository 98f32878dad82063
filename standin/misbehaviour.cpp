#include "standin/misbehaviour.h"

#include <map>

#include "standin/commands.h"
#include "standin/control.h"
#include "standin/modules.h"
#include "standin/protocol.h"
#include "standin/registry.h"

namespace standin {

namespace {

enum class Kind {
  HugeLength,
  HugeCount,
  ShortLength,
  DieAfter,
  HangAfter,
  DieUnanswered,
  BusyOnceMade,
  EndAfter,
  SelectAfter,
  TypeAfter,
  Ignore
};

struct Request {
  Kind kind;
  long value = 0;  // the short length, or the message
  long milliseconds = 0;
  std::optional<WPARAM> wParam = std::nullopt;
  long selects = -1;       // the item the person selects (select-after)
  std::string typed = {};  // what the person types (type-after)
};

std::map<std::string, Request>& Requests() {
  static std::map<std::string, Request> requests;
  return requests;
}

// When a busy spell that began with an answer ends (GetTickCount), 0: none.
DWORD g_busyUntil = 0;

// The rest of that spell, spent before the next message is handled.
void FinishBusySpell() {
  if (!g_busyUntil) return;
  const DWORD left = g_busyUntil - GetTickCount();
  g_busyUntil = 0;
  if (static_cast<LONG>(left) > 0) Sleep(left);
}

constexpr LRESULT kHugeLength = 0x7FFFFFF0;
constexpr LRESULT kHugeCount = 0x7FFFFFFF;

// How often each kind has happened since the last "misbehaved".
std::map<std::string, int>& Met() {
  static std::map<std::string, int> met;
  return met;
}

// The request for a window: its tag's own, or that of a pattern ending in "*"
// that the tag begins with ("mailbox/*": every window of the mailbox).
std::map<std::string, Request>::iterator RequestFor(const std::string& tag) {
  auto& requests = Requests();
  auto it = requests.find(tag);
  if (it != requests.end()) return it;
  for (it = requests.begin(); it != requests.end(); ++it) {
    const std::string& key = it->first;
    if (!key.empty() && key.back() == '*' && tag.compare(0, key.size() - 1, key, 0, key.size() - 1) == 0) return it;
  }
  return requests.end();
}

bool IsLengthQuestion(UINT message) {
  return message == WM_GETTEXTLENGTH || message == LB_GETTEXTLEN || message == CB_GETLBTEXTLEN;
}

// The optional wParam at args[i].
std::optional<WPARAM> WParamArg(const Words& args, size_t i) {
  return args.size() > i ? std::optional<WPARAM>(NumberArg(args, i)) : std::nullopt;
}

bool Names(const Request& request, UINT message, WPARAM wParam) {
  return message == static_cast<UINT>(request.value) && (!request.wParam || *request.wParam == wParam);
}

std::string Misbehaviour(const Words& args) {
  // The window may not exist yet: a misbehaviour can wait for the window it names.
  const std::string tag = Arg(args, 0), kind = Arg(args, 1);
  if (kind == "huge-length")
    Requests()[tag] = {Kind::HugeLength};
  else if (kind == "huge-count")
    Requests()[tag] = {Kind::HugeCount};
  else if (kind == "short-length")
    Requests()[tag] = {Kind::ShortLength, NumberArg(args, 2)};
  else if (kind == "die-after")
    Requests()[tag] = {Kind::DieAfter, NumberArg(args, 2)};
  else if (kind == "end-after")
    Requests()[tag] = {Kind::EndAfter, NumberArg(args, 2)};
  else if (kind == "none")
    Requests().erase(tag);
  else if (kind == "busy-once-made")
    Requests()[tag] = {Kind::BusyOnceMade, 0, NumberArg(args, 2)};
  else if (kind == "die-unanswered")
    Requests()[tag] = {Kind::DieUnanswered, NumberArg(args, 2), NumberArg(args, 3)};
  else if (kind == "select-after")
    Requests()[tag] = {Kind::SelectAfter, NumberArg(args, 2), args.size() > 4 ? NumberArg(args, 4) : 0,
                       WParamArg(args, 5), NumberArg(args, 3)};
  else if (kind == "type-after")
    Requests()[tag] = {Kind::TypeAfter, NumberArg(args, 2), 0, WParamArg(args, 4), -1, Unhex(Arg(args, 3))};
  else if (kind == "ignore")
    Requests()[tag] = {Kind::Ignore, NumberArg(args, 2), 0, WParamArg(args, 3)};
  else if (kind == "hang-after")
    Requests()[tag] = {Kind::HangAfter, NumberArg(args, 2), NumberArg(args, 3), WParamArg(args, 4)};
  else
    throw CommandError("unknown misbehaviour \"" + kind + "\"");
  return "ok";
}

}  // namespace

void InstallMisbehaviour() {
  AddCommand("misbehave", Misbehaviour);
  AddCommand("misbehaved", [](const Words&) {
    std::string out;
    for (const auto& [kind, n] : Met()) out += kind + " " + std::to_string(n) + "\n";
    Met().clear();
    return out;
  });
  AddResetStep([] {
    Requests().clear();
    Met().clear();
    g_busyUntil = 0;
  });
}

void MisbehaveOnceMade(const std::string& tag) {
  auto it = RequestFor(tag);
  if (it == Requests().end() || it->second.kind != Kind::BusyOnceMade) return;
  const DWORD ms = static_cast<DWORD>(it->second.milliseconds);
  Requests().erase(it);
  ++Met()["busy-once-made"];
  Sleep(ms);
}

std::optional<LRESULT> Misbehave(HWND window, const std::string& tag, UINT message, WPARAM wParam, LPARAM lParam,
                                 WNDPROC original) {
  FinishBusySpell();
  auto it = RequestFor(tag);
  if (it == Requests().end()) return std::nullopt;
  const Request request = it->second;
  switch (request.kind) {
    case Kind::HugeLength:
      if (IsLengthQuestion(message)) {
        ++Met()["huge-length"];
        return kHugeLength;
      }
      break;
    case Kind::HugeCount:
      if (message == LB_GETCOUNT) {
        ++Met()["huge-count"];
        return kHugeCount;
      }
      break;
    case Kind::ShortLength:
      if (IsLengthQuestion(message)) {
        Requests().erase(it);  // once: the next question is answered truly
        ++Met()["short-length"];
        return request.value;
      }
      break;
    case Kind::DieAfter:
      if (message == static_cast<UINT>(request.value)) {
        Requests().erase(it);
        ++Met()["die-after"];
        InternalScope internal;
        const LRESULT answer = CallWindowProcA(original, window, message, wParam, lParam);
        ReplyMessage(answer);
        DestroyWindow(window);
        return answer;
      }
      break;
    case Kind::EndAfter:
      if (message == static_cast<UINT>(request.value)) {
        LRESULT answer = 0;
        {
          InternalScope internal;
          answer = CallWindowProcA(original, window, message, wParam, lParam);
        }
        ReplyMessage(answer);
        ExitProcess(9);
      }
      break;
    case Kind::DieUnanswered:
      if (message == static_cast<UINT>(request.value)) {
        Requests().erase(it);
        ++Met()["die-unanswered"];
        {
          InternalScope internal;
          CallWindowProcA(original, window, message, wParam, lParam);
          if (IsWindow(window)) DestroyWindow(window);
        }
        Sleep(static_cast<DWORD>(request.milliseconds));
        return 0;
      }
      break;
    case Kind::BusyOnceMade: break;
    case Kind::SelectAfter:
      if (Names(request, message, wParam)) {
        Requests().erase(it);
        ++Met()["select-after"];
        InternalScope internal;
        const LRESULT answer = CallWindowProcA(original, window, message, wParam, lParam);
        AnswerThenStayBusy(answer, static_cast<DWORD>(request.milliseconds));
        // The person's click selects the item it lands on.
        CallWindowProcA(original, window, LB_SETCURSEL, static_cast<WPARAM>(request.selects), 0);
        return answer;
      }
      break;
    case Kind::TypeAfter:
      if (Names(request, message, wParam)) {
        Requests().erase(it);
        ++Met()["type-after"];
        InternalScope internal;
        const LRESULT answer = CallWindowProcA(original, window, message, wParam, lParam);
        SendMessageA(window, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(request.typed.c_str()));
        return answer;
      }
      break;
    case Kind::Ignore:
      if (Names(request, message, wParam)) {
        ++Met()["ignore"];
        return 0;
      }
      break;
    case Kind::HangAfter:
      if (Names(request, message, wParam)) {
        Requests().erase(it);
        ++Met()["hang-after"];
        LRESULT answer = 0;
        {
          InternalScope internal;
          answer = CallWindowProcA(original, window, message, wParam, lParam);
        }
        // The client is busy as soon as it has answered. A text copied for
        // WM_GETTEXT reaches the sender only with the answer of the procedure
        // itself (answered early under Wine, it came back empty or garbled):
        // that answer goes first, and the spell is spent before the next
        // message.
        if (message == WM_GETTEXT)
          g_busyUntil = GetTickCount() + static_cast<DWORD>(request.milliseconds);
        else
          AnswerThenStayBusy(answer, static_cast<DWORD>(request.milliseconds));
        return answer;
      }
      break;
  }
  return std::nullopt;
}

}  // namespace standin
