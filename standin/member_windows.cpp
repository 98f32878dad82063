// The stand-in's member windows (see standin/member_windows.h).
#include "standin/member_windows.h"

#include <map>

#include "core/clock.h"
#include "standin/children.h"
#include "standin/commands.h"
#include "standin/members_state.h"
#include "standin/protocol.h"
#include "standin/registry.h"
#include "standin/slow_building.h"
#include "standin/frame.h"

namespace standin::members {

namespace {

constexpr int kMemberIcons = 3;

struct CheckBox {
  int needed = 1;  // a check box of any other window toggles on every click
  int clicks = 0;
  bool pressed = false;
};

// What lives as long as the boxes themselves, past a reset.
std::map<HWND, CheckBox>& Boxes() {
  static std::map<HWND, CheckBox> boxes;
  return boxes;
}

WNDPROC g_buttonProc = nullptr;

// A client that is behind with its input: the clicks and closes posted to a
// member window and its check box wait in line and are acted on later, in the
// order they came, while messages sent to them are answered at once (the window
// system hands a thread what is sent to it before what is posted).

bool IsLateKind(UINT m) { return m == WM_LBUTTONDOWN || m == WM_LBUTTONUP || m == WM_CLOSE; }

void CALLBACK ActOnLateInput(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  MembersState& s = Members();
  while (!s.lateInput.empty() && s.lateInput.front().due <= ravot::MonotonicSeconds()) {
    const LateInput input = s.lateInput.front();
    s.lateInput.pop_front();
    if (!IsWindow(input.window)) continue;
    InternalScope internal;
    s.actingLate = true;
    SendMessageA(input.window, input.message, input.wParam, input.lParam);
    s.actingLate = false;
  }
}

// True when the message was put in line to be acted on later.
bool PutInLine(HWND window, UINT m, WPARAM wp, LPARAM lp) {
  MembersState& s = Members();
  const int delay = s.behaviour.inputDelayMs;
  if (delay <= 0 || s.actingLate || !IsLateKind(m) || InSendMessage()) return false;
  s.lateInput.push_back({window, m, wp, lp, ravot::MonotonicSeconds() + delay / 1000.0});
  SetTimer(nullptr, 0, static_cast<UINT>(delay), ActOnLateInput);
  return true;
}

// The member window.

void LayOutMemberWindow(HWND window) {
  int y = 4;
  for (const char* cls : {"_AOL_Static", "_AOL_Glyph", "_AOL_Checkbox"}) {
    if (HWND c = FindWindowExA(window, nullptr, cls, nullptr)) MoveWindow(c, 4, y, 180, 22, TRUE);
    y += 26;
  }
  int x = 4;
  for (HWND icon = FindWindowExA(window, nullptr, "_AOL_Icon", nullptr); icon;
       icon = FindWindowExA(window, icon, "_AOL_Icon", nullptr), x += 32)
    MoveWindow(icon, x, y, 28, 24, TRUE);
}

MemberWindow* Described(HWND window) {
  for (auto& w : Members().windows)
    if (w.window == window && w.open) return &w;
  return nullptr;
}

bool MemberWindowMessage(HWND window, UINT m, WPARAM wp, LPARAM lp, LRESULT* result) {
  if (PutInLine(window, m, wp, lp)) {
    *result = 0;
    return true;
  }
  if (m == WM_DESTROY) {
    if (MemberWindow* w = Described(window)) {
      HWND box = FindWindowExA(window, nullptr, "_AOL_Checkbox", nullptr);
      w->checked = box && CallWindowProcA(g_buttonProc, box, BM_GETCHECK, 0, 0) != 0;
      w->clicks = box ? Boxes()[box].clicks : 0;
      w->open = false;
      if (box) {
        if (w->checked)
          Members().marked.insert(w->name);
        else
          Members().marked.erase(w->name);
      }
    }
  }
  return false;
}

const ChildKind kMemberWindow{.layOut = LayOutMemberWindow, .message = MemberWindowMessage};

}  // namespace

HWND OpenMemberWindow(const std::string& name, const std::string& lacking) {
  MembersState& s = Members();
  const std::string tag = "member" + std::to_string(s.windows.size() + 1);
  HWND window = OpenChild(tag, name);
  RememberChild(window, {&kMemberWindow, name});
  constexpr DWORD style = WS_CHILD | WS_VISIBLE;
  MakeInDrawnOrder({[&] {
                      if (lacking != "static")
                        CreateTracked(tag + "/static", "_AOL_Static", name.c_str(), style, 0, 0, 10, 10, window);
                    },
                    [&] {
                      if (lacking != "glyph")
                        CreateTracked(tag + "/glyph", "_AOL_Glyph", "", style, 0, 0, 10, 10, window);
                    },
                    [&] {
                      if (lacking == "checkbox") return;
                      HWND box = CreateTracked(tag + "/check", "_AOL_Checkbox", "Ignore member", style | BS_CHECKBOX, 0,
                                               0, 10, 10, window);
                      Boxes()[box].needed = s.behaviour.clicksToCheck;
                      // The client remembers a mark: the member's next window shows it.
                      if (s.marked.count(name)) CallWindowProcA(g_buttonProc, box, BM_SETCHECK, BST_CHECKED, 0);
                    },
                    [&] {
                      for (int i = 1; i <= kMemberIcons; ++i)
                        if (i == 1 || lacking != "icon2")
                          CreateIcon(window, tag + "/icon" + std::to_string(i), i, 0, 0);
                    }});
  LayOutMemberWindow(window);
  s.windows.push_back({tag, name, window});
  return window;
}

namespace {

// The check box: a press and a release click it; it answers BM_GETCHECK with
// its state.
LRESULT CALLBACK CheckBoxProc(HWND box, UINT m, WPARAM wp, LPARAM lp) {
  if (PutInLine(box, m, wp, lp)) return 0;
  switch (m) {
    case WM_LBUTTONDOWN: Boxes()[box].pressed = true; return 0;
    case WM_LBUTTONUP: {
      CheckBox& b = Boxes()[box];
      if (!b.pressed) return 0;
      b.pressed = false;
      ++b.clicks;
      if (b.needed > 0 && b.clicks >= b.needed) {
        const bool checked = CallWindowProcA(g_buttonProc, box, BM_GETCHECK, 0, 0) != 0;
        CallWindowProcA(g_buttonProc, box, BM_SETCHECK, checked ? BST_UNCHECKED : BST_CHECKED, 0);
      }
      return 0;
    }
    case WM_LBUTTONDBLCLK: return 0;
    case WM_NCDESTROY: Boxes().erase(box); break;
  }
  return CallWindowProcA(g_buttonProc, box, m, wp, lp);
}

LRESULT CALLBACK GlyphProc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcA(w, m, wp, lp); }

}  // namespace

void RegisterMemberWindowClasses() {
  g_buttonProc = Superclass("BUTTON", "_AOL_Checkbox", CheckBoxProc);
  RegisterPlainClass("_AOL_Glyph", GlyphProc);
}

std::string MemberWindowsReport() {
  std::string out;
  for (const auto& w : Members().windows) {
    const bool open = w.open && IsWindow(w.window);
    HWND box = open ? FindWindowExA(w.window, nullptr, "_AOL_Checkbox", nullptr) : nullptr;
    const bool checked = box ? CallWindowProcA(g_buttonProc, box, BM_GETCHECK, 0, 0) != 0 : w.checked;
    const int clicks = box ? Boxes()[box].clicks : w.clicks;
    out += w.tag + "\t" + Hex(w.name) + "\t" + (checked ? "1" : "0") + "\t" + std::to_string(clicks) + "\t" +
           (open ? "1" : "0") + "\n";
  }
  return out;
}

}  // namespace standin::members
