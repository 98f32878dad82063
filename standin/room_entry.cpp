// Entering a room by keyword: "aol://2719:2-2-", "aol://2719:61-2-" and
// "aol://2719:21-2-" followed by a room's name. Without a behaviour asked for,
// the room opens with the user in it (or comes to the front). Otherwise entering
// takes its time or is refused, and the front room's window then shows the new
// room (a room opens only when none is open). A refusal and a notice are the
// server's answer, which comes a moment after the keyword (kServerAnswerMs),
// never while the keyword is being typed. Options:
//   room-delay MS         a room keyword enters the room MS later
//   room-refuse N         the next room keyword is refused with a message box
//                         that goes at the N-th press of its button ("never":
//                         it stays); for 1 and "OK" it is the system's own
//                         message box, else a dialog of ours ("roombox")
//   room-notice N         the next room is entered with a message box showing,
//                         which goes at the N-th press
//   room-box-button TEXT  the caption of those boxes' button ("OK")
#include <windows.h>

#include <climits>
#include <deque>
#include <string>

#include "standin/children.h"
#include "standin/commands.h"
#include "standin/dialog_template.h"
#include "standin/message_boxes.h"
#include "standin/modules.h"
#include "standin/registry.h"
#include "standin/rooms.h"
#include "standin/state.h"
#include "standin/top_windows.h"
#include "standin/frame.h"

namespace standin {

namespace {

constexpr int kNever = INT_MAX;
constexpr UINT kRoomBoxGoneMs = 250;
constexpr int kServerAnswerMs = 100;

struct Behaviour {
  int roomDelayMs = 0;
  int roomRefusePresses = 0;
  int roomNoticePresses = 0;
  std::string roomBoxButton = "OK";
};

struct Refusal {
  std::string text;
  int presses;
};

struct RoomEntryState {
  Behaviour behaviour;
  std::deque<std::string> roomsToEnter;  // delayed room entries, in order
  std::deque<Refusal> refusals;          // refusals the server has yet to send
};

RoomEntryState& Entry() {
  static RoomEntryState state;
  return state;
}

int PressesArg(const std::string& value) { return value == "never" ? kNever : NumberArg({value}, 0); }

// The box counts the presses of its button and goes at the last one needed:
// hidden at once, as the system's own boxes are, destroyed a moment later.
INT_PTR CALLBACK RoomBoxProc(HWND box, UINT m, WPARAM wp, LPARAM lp) {
  switch (m) {
    case WM_INITDIALOG: {
      SetWindowLongPtrA(box, DWLP_USER, lp);
      Track(box, "roombox");
      int buttons = 0, statics = 0;
      for (HWND c = GetWindow(box, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        char cls[16] = {};
        GetClassNameA(c, cls, sizeof cls);
        const bool button = lstrcmpiA(cls, "Button") == 0;
        Track(c, std::string("roombox/") + (button ? "Button" : "Static") +
                     std::to_string(button ? ++buttons : ++statics));
      }
      SendDlgItemMessageA(box, 2, STM_SETICON, reinterpret_cast<WPARAM>(LoadIcon(nullptr, IDI_EXCLAMATION)), 0);
      return TRUE;
    }
    case WM_COMMAND:
      if (LOWORD(wp) == IDOK && HIWORD(wp) == BN_CLICKED) {
        LONG_PTR left = GetWindowLongPtrA(box, DWLP_USER);
        if (left != kNever) SetWindowLongPtrA(box, DWLP_USER, --left);
        if (left == 0) {
          ShowWindow(box, SW_HIDE);
          SetTimer(box, 1, kRoomBoxGoneMs, nullptr);
        }
      }
      return TRUE;
    case WM_TIMER: DestroyWindow(box); return TRUE;
    case WM_NCDESTROY: ForgetTopWindow(box); return FALSE;
  }
  return FALSE;
}

// A box of our own: it may need several presses or carry another button.
void ShowRoomBox(const std::string& text, int presses) {
  DialogTemplate t(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_MODALFRAME | DS_CENTER,
                   ravot::FromWindows1252(kBoxCaption), 200, 70, 3);
  t.Item(WS_CHILD | WS_VISIBLE | SS_ICON, 10, 10, 20, 20, 2, kStaticClass, L"");
  t.Item(WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 75, 48, 50, 14, IDOK, kButtonClass,
         ravot::FromWindows1252(Entry().behaviour.roomBoxButton));
  t.Item(WS_CHILD | WS_VISIBLE, 40, 10, 150, 30, 3, kStaticClass, ravot::FromWindows1252(text));
  HWND box = CreateDialogIndirectParamA(GetModuleHandleA(nullptr), t.get(), Client().frame, RoomBoxProc, presses);
  KeepTopWindow(box);
}

// The front-most room of the rooms module, or 0.
HWND FrontRoom() {
  for (HWND c = FindWindowExA(Client().mdi, nullptr, "AOL Child", nullptr); c;
       c = FindWindowExA(Client().mdi, c, "AOL Child", nullptr)) {
    const ChildInfo* info = InfoOf(c);
    if (info && FindRoom(info->name) == c) return c;
  }
  return nullptr;
}

// Entering a room takes the user from the room that is open (its window now
// shows the new room), or opens one.
void EnterRoom(const std::string& name) {
  Behaviour& b = Entry().behaviour;
  if (b.roomNoticePresses) {
    // The box first: it shows before the caption changes.
    ShowRoomBox("You are now in " + name + ".", b.roomNoticePresses);
    b.roomNoticePresses = 0;
  }
  if (HWND room = FrontRoom()) {
    InfoOf(room)->name = name;
    SetWindowTextA(room, name.c_str());
  } else {
    OpenRoom(name, {Client().screenName});
  }
}

void CALLBACK EnterDelayedRoom(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  if (Entry().roomsToEnter.empty()) return;
  const std::string name = Entry().roomsToEnter.front();
  Entry().roomsToEnter.pop_front();
  EnterRoom(name);
}

void CALLBACK SendRefusal(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  if (Entry().refusals.empty()) return;
  const Refusal refusal = Entry().refusals.front();
  Entry().refusals.pop_front();
  if (refusal.presses == 1 && Entry().behaviour.roomBoxButton == "OK")
    ShowClientBoxSoon(refusal.text, MB_ICONEXCLAMATION);  // the system's own box
  else
    ShowRoomBox(refusal.text, refusal.presses);
}

void RoomKeyword(const std::string& name) {
  if (name.empty()) return;
  Behaviour& b = Entry().behaviour;
  if (!b.roomRefusePresses && b.roomDelayMs <= 0 && !b.roomNoticePresses) {
    OpenRoom(name, {Client().screenName});
    return;
  }
  if (const int presses = b.roomRefusePresses) {
    b.roomRefusePresses = 0;
    Entry().refusals.push_back({"The room " + name + " is full.", presses});
    SetTimer(nullptr, 0, kServerAnswerMs, SendRefusal);
    return;
  }
  Entry().roomsToEnter.push_back(name);
  SetTimer(nullptr, 0, static_cast<UINT>(b.roomDelayMs > kServerAnswerMs ? b.roomDelayMs : kServerAnswerMs),
           EnterDelayedRoom);
}

}  // namespace

void InstallRoomEntry() {
  for (const char* prefix : {"aol://2719:2-2-", "aol://2719:61-2-", "aol://2719:21-2-"})
    AddKeyword(prefix, RoomKeyword);
  AddOption("room-delay", [](const std::string& v) { Entry().behaviour.roomDelayMs = NumberArg({v}, 0); });
  AddOption("room-refuse", [](const std::string& v) { Entry().behaviour.roomRefusePresses = PressesArg(v); });
  AddOption("room-notice", [](const std::string& v) { Entry().behaviour.roomNoticePresses = PressesArg(v); });
  AddOption("room-box-button", [](const std::string& v) { Entry().behaviour.roomBoxButton = Utf8To1252(v); });
  AddResetStep([] { Entry() = RoomEntryState{}; });
}

}  // namespace standin
