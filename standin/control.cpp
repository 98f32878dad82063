// Commands of the control channel. Each is a line of words separated by tabs;
// the answer is text, lines separated by "\n".
#include "standin/control.h"

#include <windows.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "standin/message_boxes.h"
#include "standin/protocol.h"
#include "standin/registry.h"
#include "standin/state.h"
#include "standin/windows.h"

namespace standin {

namespace {

using Words = std::vector<std::string>;

Words Split(const std::string& line) {
  Words words;
  size_t start = 0;
  for (;;) {
    const size_t tab = line.find('\t', start);
    words.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) return words;
    start = tab + 1;
  }
}

std::string Handle(HWND w) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%08lX", static_cast<unsigned long>(reinterpret_cast<uintptr_t>(w)));
  return buf;
}

std::string Arg(const Words& w, size_t i) { return i < w.size() ? w[i] : std::string(); }

std::string WindowText(HWND w) {
  std::string text(static_cast<size_t>(GetWindowTextLengthA(w)) + 1, '\0');
  text.resize(static_cast<size_t>(GetWindowTextA(w, text.data(), static_cast<int>(text.size()))));
  return text;
}

UINT g_hangMs = 0;
constexpr UINT kHang = WM_APP + 10;

std::string Record(const Words& w) {
  const uint32_t since = w.size() > 1 ? static_cast<uint32_t>(std::stoul(w[1])) : 0;
  std::string out;
  char line[160];
  for (const auto& r : RecordSince(since)) {
    std::snprintf(line, sizeof line, "%u\t%.6f\t%s\t%04X\t%lX\t%lX\t", r.seq, r.time, Handle(r.window).c_str(),
                  r.message, static_cast<unsigned long>(r.wParam), static_cast<unsigned long>(r.lParam));
    out += line + Hex(r.text) + "\t" + r.tag + "\n";
  }
  return out;
}

std::string Run(const Words& w) {
  const std::string& verb = w[0];
  State& c = Client();
  if (verb == "ping") return "ok";
  if (verb == "reset") {
    CloseAllChildren();
    CloseClientBoxes();
    c.behaviour = Behaviour{};
    c.imsReceived = true;
    c.sentIms.clear();
    c.imWindowsOpened = 0;
    ClearRecord();
    return "ok";
  }
  if (verb == "room" || verb == "nearroom" || verb == "oneedit") {
    const std::string name = Utf8To1252(Arg(w, 1));
    Words members;
    for (size_t i = 2; i < w.size(); ++i) members.push_back(Utf8To1252(w[i]));
    HWND room = verb == "room" ? OpenRoom(name, members) : verb == "nearroom" ? OpenNearRoom(name) : OpenOneEditRoom(name);
    return Handle(room);
  }
  if (verb == "child") return Handle(OpenChild(Arg(w, 1), Utf8To1252(Arg(w, 2))));
  if (verb == "close") {
    HWND target = WindowByTag(Arg(w, 1));
    if (!target) return "missing";
    CloseChild(target);
    return "ok";
  }
  if (verb == "hang") {
    g_hangMs = static_cast<UINT>(std::stoul(Arg(w, 1)));
    PostMessageA(FindWindowW(kControlClass, nullptr), kHang, 0, 0);
    return "ok";
  }
  if (verb == "record") return Record(w);
  if (verb == "clear") {
    ClearRecord();
    return "ok";
  }
  if (verb == "windows") {
    std::string out;
    for (const auto& [tag, window] : TrackedWindows()) out += Handle(window) + "\t" + tag + "\n";
    return out;
  }
  if (verb == "window") return Handle(WindowByTag(Arg(w, 1)));
  if (verb == "text") return Hex(WindowText(WindowByTag(Arg(w, 1))));
  if (verb == "settext") {
    SetWindowTextA(WindowByTag(Arg(w, 1)), Unhex(Arg(w, 2)).c_str());
    return "ok";
  }
  if (verb == "additem") {
    const std::string item = Unhex(Arg(w, 2));
    SendMessageA(WindowByTag(Arg(w, 1)), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    return "ok";
  }
  if (verb == "visible") return IsWindowVisible(WindowByTag(Arg(w, 1))) ? "1" : "0";
  if (verb == "option") {
    Behaviour& b = c.behaviour;
    const std::string name = Arg(w, 1), value = Arg(w, 2);
    if (name == "signedon") b.signedOn = value == "1";
    else if (name == "refuse-im") b.refuseNextIm = value == "1";
    else if (name == "im-icon-delay") b.imIconDelayMs = std::stoi(value);
    else if (name == "answer-delay") b.answerDelayMs = std::stoi(value);
    else if (name == "online") b.online.insert(Utf8To1252(value));
    else if (name == "screenname") b.screenName = Utf8To1252(value);
    else return "unknown option";
    return "ok";
  }
  if (verb == "ims") {
    std::string out;
    for (const auto& im : c.sentIms) out += Hex(im.to) + "\t" + Hex(im.message) + "\n";
    return out;
  }
  if (verb == "imstate") return c.imsReceived ? "on" : "off";
  if (verb == "quit") {
    PostQuitMessage(0);
    return "ok";
  }
  return "unknown command";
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
      try {
        answer = Run(Split(line));
      } catch (const std::exception& e) {
        answer = std::string("error ") + e.what();
      }
    }
    Reply(reinterpret_cast<HWND>(wp), answer);
    return TRUE;
  }
  if (m == kHang) {
    Sleep(g_hangMs);
    return 0;
  }
  return DefWindowProcW(w, m, wp, lp);
}

}  // namespace

void CreateControlWindow() {
  WNDCLASSW wc{};
  wc.lpfnWndProc = ControlProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = kControlClass;
  RegisterClassW(&wc);
  CreateWindowExW(0, kControlClass, L"stand-in control", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, wc.hInstance, nullptr);
}

}  // namespace standin
