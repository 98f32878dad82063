/*
 * Requests for a message box join a queue, and a one-shot thread timer for each takes the front
 * one from the message loop and blocks in MessageBoxA until it is answered. A CBT hook on the same
 * thread, which must be installed before the first box opens, tags the dialog and its children as
 * it is activated and starts the timer that swaps its text. The replacement text and its delay
 * pass from the opener to the hook through globals.
 */
#include "standin/message_boxes.h"

#include <windows.h>

#include <deque>

#include "standin/registry.h"

namespace standin {

namespace {

struct PendingBox {
  std::string text;
  unsigned icon;
  std::string later;
  int delayMs;
  std::function<void(int)> answered = nullptr;
};

std::deque<PendingBox>& Pending() {
  static std::deque<PendingBox> pending;
  return pending;
}
// The text that replaces the next box's text, and when.
std::string g_laterText;
int g_laterDelayMs = 0;
// Boxes showing now: one that opens while another shows is "box2", and so on.
int g_showing = 0;

// In a box with an icon the first static holds the icon and the second the text. Null when there
// are fewer than two.
HWND SecondStatic(HWND box) {
  HWND first = FindWindowExA(box, nullptr, "Static", nullptr);
  return first ? FindWindowExA(box, first, "Static", nullptr) : nullptr;
}

void CALLBACK ReplaceText(HWND box, UINT, UINT_PTR id, DWORD) {
  KillTimer(box, id);
  if (HWND text = SecondStatic(box)) SetWindowTextA(text, g_laterText.c_str());
  g_laterText.clear();
}

void CALLBACK OpenPending(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  if (Pending().empty()) return;
  PendingBox box = Pending().front();
  // Taken off before the box opens: MessageBoxA runs its own message loop, where another timer can
  // enter this function and must find the next request.
  Pending().pop_front();
  g_laterText = box.later;
  g_laterDelayMs = box.delayMs;
  int answer = 0;
  {
    // While the box waits for its answer, what arrives is input from outside.
    OutsideScope outside;
    ++g_showing;
    answer = MessageBoxA(nullptr, box.text.c_str(), kBoxCaption, MB_OK | box.icon);
    --g_showing;
  }
  if (box.answered) {
    InternalScope internal;
    box.answered(answer);
  }
}

LRESULT CALLBACK WatchActivation(int code, WPARAM wp, LPARAM lp) {
  if (code == HCBT_ACTIVATE) {
    HWND w = reinterpret_cast<HWND>(wp);
    char cls[16] = {};
    GetClassNameA(w, cls, sizeof cls);
    // Only an untagged dialog is set up, so activating it again neither renames it nor restarts
    // its timer.
    if (lstrcmpA(cls, "#32770") == 0 && TagOf(w).empty()) {
      // The count already includes this box: 1 gives "box", 2 gives "box2".
      const std::string tag = g_showing > 1 ? "box" + std::to_string(g_showing) : "box";
      Track(w, tag);
      int buttons = 0, statics = 0;
      for (HWND c = GetWindow(w, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        GetClassNameA(c, cls, sizeof cls);
        const bool button = lstrcmpiA(cls, "Button") == 0;
        Track(c, tag + "/" + (button ? "Button" : cls) + std::to_string(button ? ++buttons : ++statics));
      }
      if (!g_laterText.empty()) SetTimer(w, 1, static_cast<UINT>(g_laterDelayMs), ReplaceText);
    }
  }
  return CallNextHookEx(nullptr, code, wp, lp);
}

BOOL CALLBACK EndBox(HWND w, LPARAM) {
  char cls[16] = {};
  GetClassNameA(w, cls, sizeof cls);
  if (lstrcmpA(cls, "#32770") == 0) EndDialog(w, IDOK);
  return TRUE;
}

}  // namespace

void CloseClientBoxes() {
  // Timers still running then find the queue empty and open nothing.
  Pending().clear();
  EnumThreadWindows(GetCurrentThreadId(), EndBox, 0);
}

void InstallMessageBoxTracking() { SetWindowsHookExA(WH_CBT, WatchActivation, nullptr, GetCurrentThreadId()); }

void ShowClientBoxSoon(const std::string& text, unsigned icon, const std::string& later, int delayMs) {
  Pending().push_back({text, icon, later, delayMs});
  // With no window, each call makes a separate timer, so two quick requests get two.
  SetTimer(nullptr, 0, 1, OpenPending);
}

void AskClientSoon(const std::string& text, unsigned buttons, std::function<void(int)> answered) {
  Pending().push_back({text, buttons, {}, 0, std::move(answered)});
  SetTimer(nullptr, 0, 1, OpenPending);
}

}  // namespace standin
