#include "standin/control.h"

#include <windows.h>

#include <cstdio>
#include <string>
#include <utility>

#include "core/clock.h"

#include "own/caption_text.h"
#include "standin/commands.h"
#include "standin/modules.h"
#include "standin/message_boxes.h"
#include "standin/protocol.h"
#include "standin/registry.h"
#include "standin/state.h"
#include "standin/frame.h"

namespace standin {

namespace {

HWND g_control = nullptr;

// How long the client stays busy once it has answered the request it is
// handling now ("hang").
DWORD g_busyAfterAnswerMs = 0;

// A marker finds messages still waiting behind it when the messages before it
// posted others (an icon's click posts its action): it goes to the back of the
// queue again, at most this many times, so that those are handled too.
constexpr int kMarkerRounds = 64;

struct Later {
  std::string tag, caption, childClass;
};
Later g_later;
double g_openedAt = 0;

void CALLBACK OpenLater(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  InternalScope internal;
  HWND child = OpenChild(g_later.tag, g_later.caption);
  // The moment the last window begins to exist: a wait may see it before the
  // call that creates it has returned.
  g_openedAt = ravot::MonotonicSeconds();
  if (!g_later.childClass.empty())
    CreateTracked(g_later.tag + "/child", g_later.childClass.c_str(), "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, child);
}

std::string Record(const Words& args) {
  const uint32_t since = args.empty() ? 0 : static_cast<uint32_t>(NumberArg(args, 0));
  std::string out;
  for (const auto& r : RecordSince(since)) out += FormatReceived(r) + "\n";
  return out;
}

void Reply(HWND to, const std::string& text) {
  if (!to) return;
  COPYDATASTRUCT cds{kReply, static_cast<DWORD>(text.size()), const_cast<char*>(text.data())};
  DWORD_PTR ignored;
  SendMessageTimeoutW(to, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds), SMTO_NORMAL, 5000, &ignored);
}

LRESULT CALLBACK ControlProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  if (m == WM_COPYDATA) {
    const auto* cds = reinterpret_cast<const COPYDATASTRUCT*>(lp);
    if (cds->dwData != kRequest) return FALSE;
    const std::string line(static_cast<const char*>(cds->lpData), cds->cbData);
    std::string answer;
    {
      InternalScope internal;
      answer = RunCommand(SplitWords(line));
    }
    Reply(reinterpret_cast<HWND>(wp), answer);
    if (const DWORD busy = std::exchange(g_busyAfterAnswerMs, 0)) AnswerThenStayBusy(TRUE, busy);
    return TRUE;
  }
  if (m == kQueueMarker) {
    static int rounds = 0;
    if (HIWORD(GetQueueStatus(QS_POSTMESSAGE)) & QS_POSTMESSAGE && ++rounds < kMarkerRounds) {
      PostMessageW(w, kQueueMarker, wp, lp);
    } else {
      rounds = 0;
      PostMessageW(reinterpret_cast<HWND>(lp), kQueueMarkerOut, wp, 0);
    }
    return 0;
  }
  return DefWindowProcW(w, m, wp, lp);
}

}  // namespace

void InstallControlCommands() {
  AddCommand("ping", [](const Words&) { return std::string("ok"); });
  AddCommand("reset", [](const Words&) {
    CloseAllChildren();
    CloseClientBoxes();
    SetWindowTextA(Client().keywordBox, "");  // nothing typed there from before
    Client().screenName = kDefaultScreenName;
    RunResetSteps();
    ClearRecord();
    return std::string("ok");
  });
  AddCommand("quit", [](const Words&) {
    PostQuitMessage(0);
    return std::string("ok");
  });
  AddCommand("child", [](const Words& args) { return HandleText(OpenChild(Arg(args, 0), Utf8To1252(Arg(args, 1)))); });
  AddCommand("userbox", [](const Words& args) {
    ShowClientBoxSoon(Utf8To1252(Arg(args, 0)), MB_ICONINFORMATION);
    return std::string("ok");
  });
  AddCommand("close", [](const Words& args) {
    CloseChild(TaggedWindow(Arg(args, 0)));
    return std::string("ok");
  });
  AddCommand("hang", [](const Words& args) {
    g_busyAfterAnswerMs = static_cast<DWORD>(NumberArg(args, 0));
    return std::string("ok");
  });
  AddCommand("record", Record);
  AddCommand("clear", [](const Words&) {
    ClearRecord();
    return std::string("ok");
  });
  AddCommand("windows", [](const Words&) {
    std::string out;
    for (const auto& [tag, window] : TrackedWindows()) out += HandleText(window) + "\t" + tag + "\n";
    return out;
  });
  AddCommand("window", [](const Words& args) { return HandleText(WindowByTag(Arg(args, 0))); });
  AddCommand("text", [](const Words& args) { return Hex(ravot::CaptionText<char>(TaggedWindow(Arg(args, 0)))); });
  AddCommand("settext", [](const Words& args) {
    SetWindowTextA(TaggedWindow(Arg(args, 0)), Unhex(Arg(args, 1)).c_str());
    return std::string("ok");
  });
  // A box's text with its selection, as a person left them ("typed TAG":
  // the text in hexadecimal, the selection's start and end).
  AddCommand("settyped", [](const Words& args) {
    HWND box = TaggedWindow(Arg(args, 0));
    SetWindowTextA(box, Unhex(Arg(args, 1)).c_str());
    SendMessageA(box, EM_SETSEL, static_cast<WPARAM>(NumberArg(args, 2)), NumberArg(args, 3));
    return std::string("ok");
  });
  AddCommand("typed", [](const Words& args) {
    HWND box = TaggedWindow(Arg(args, 0));
    DWORD start = 0, end = 0;
    SendMessageA(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return Hex(ravot::CaptionText<char>(box)) + "\t" + std::to_string(start) + "\t" + std::to_string(end);
  });
  AddCommand("additem", [](const Words& args) {
    const std::string item = Unhex(Arg(args, 1));
    SendMessageA(TaggedWindow(Arg(args, 0)), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    return std::string("ok");
  });
  // A list's selected item (-1: none) and the item at the top of its view;
  // "select" selects an item and scrolls the view, as the person does.
  AddCommand("selection", [](const Words& args) {
    HWND list = TaggedWindow(Arg(args, 0));
    return std::to_string(SendMessageA(list, LB_GETCURSEL, 0, 0)) + "\t" +
           std::to_string(SendMessageA(list, LB_GETTOPINDEX, 0, 0));
  });
  AddCommand("select", [](const Words& args) {
    HWND list = TaggedWindow(Arg(args, 0));
    SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(NumberArg(args, 1)), 0);
    SendMessageA(list, LB_SETTOPINDEX, static_cast<WPARAM>(NumberArg(args, 2)), 0);
    return std::string("ok");
  });
  AddCommand("visible",
             [](const Words& args) { return std::string(IsWindowVisible(TaggedWindow(Arg(args, 0))) ? "1" : "0"); });
  AddCommand("openlater", [](const Words& args) {
    g_later = {Arg(args, 1), Utf8To1252(Arg(args, 2)), Arg(args, 3)};
    SetTimer(nullptr, 0, static_cast<UINT>(NumberArg(args, 0)), OpenLater);
    return std::string("ok");
  });
  AddCommand("openedat", [](const Words&) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", g_openedAt);
    return std::string(text);
  });
  AddOption("screenname", [](const std::string& v) { Client().screenName = Utf8To1252(v); });
}

void AnswerThenStayBusy(LRESULT answer, DWORD ms) {
  // A posted message has no sender waiting: then there is nothing to answer.
  ReplyMessage(answer);
  Sleep(ms);
}

void CreateControlWindow() {
  WNDCLASSW wc{};
  wc.lpfnWndProc = ControlProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = kControlClass;
  RegisterClassW(&wc);
  g_control = CreateWindowExW(0, kControlClass, L"stand-in control", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                              wc.hInstance, nullptr);
}

}  // namespace standin
