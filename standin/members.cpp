// The stand-in's member lists, the member records behind them, the welcome
// window and the member windows.
#include "standin/members.h"

#include <cstdint>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "standin/children.h"
#include "standin/commands.h"
#include "standin/modules.h"
#include "standin/protocol.h"
#include "standin/registry.h"
#include "standin/slow_building.h"
#include "standin/rooms.h"
#include "standin/state.h"
#include "standin/windows.h"
#include "core/clock.h"

namespace standin {

namespace {

// The records' layout, as the client keeps them.
constexpr size_t kItemRecordBytes = 32;
constexpr size_t kNameAddressAt = 24;
constexpr size_t kNameAt = 6;

constexpr UINT_PTR kOpenTimer = 0x4D31;   // a double click's member window, later
constexpr UINT_PTR kChurnTimer = 0x4D32;  // members leaving and joining
constexpr int kMemberIcons = 3;

struct Behaviour {
  int windowDelayMs = 0;
  bool windowOpens = true;
  int clicksToCheck = 1;
  int inputDelayMs = 0;
};

// A posted click or close that the client is behind with: acted on at `due`.
struct LateInput {
  HWND window;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  double due;
};

struct MemberWindow {
  std::string tag, name;
  HWND window = nullptr;
  bool open = true, checked = false;
  int clicks = 0;
};

struct Churn {
  int changes = 0;
  uint32_t seed = 12345;
};

struct CheckBox {
  int needed = 1;  // a check box of any other window toggles on every click
  int clicks = 0;
  bool pressed = false;
};

// One entry's records; the item data is the address of `item`.
struct Records {
  std::unique_ptr<unsigned char[]> item, name;
  std::string screenName;
};

struct MembersState {
  Behaviour behaviour;
  std::vector<MemberWindow> windows;
  std::map<HWND, Churn> churns;  // by list
  std::map<HWND, std::string> pendingOpen;  // by list: the name whose window opens later
  int welcomes = 0;
  int generated = 0;
  std::set<std::string> marked;     // the members whose box was left checked
  std::deque<LateInput> lateInput;  // in the order it came
  bool actingLate = false;          // acting on late input now
};

MembersState& Members() {
  static MembersState state;
  return state;
}

// What lives as long as the lists and boxes themselves, past a reset.
std::map<HWND, WNDPROC>& ListProcs() {
  static std::map<HWND, WNDPROC> procs;
  return procs;
}

std::map<HWND, std::map<uintptr_t, Records>>& RecordsOf() {
  static std::map<HWND, std::map<uintptr_t, Records>> records;
  return records;
}

std::map<HWND, CheckBox>& Boxes() {
  static std::map<HWND, CheckBox> boxes;
  return boxes;
}

WNDPROC g_buttonProc = nullptr;

// Memory that cannot be read: reserved, never committed. (Under Wine another
// process reads such memory as zero bytes; the name read there is empty all
// the same.)
unsigned char* g_unreadable = nullptr;

void ReserveUnreadableMemory() {
  g_unreadable = static_cast<unsigned char*>(VirtualAlloc(nullptr, 0x10000, MEM_RESERVE, PAGE_NOACCESS));
}

uint32_t AddressOf(const void* p) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p)); }

// A name record that a reader at the wrong offset, or one that reads past the
// NUL, would misread: other bytes before the name and after its end.
std::unique_ptr<unsigned char[]> NameRecord(const std::string& name) {
  const std::string tail = "~TAIL~";
  const size_t size = kNameAt + name.size() + 1 + tail.size();
  std::unique_ptr<unsigned char[]> record(new unsigned char[size]);
  std::memcpy(record.get(), "head:-", kNameAt);
  std::memcpy(record.get() + kNameAt, name.data(), name.size());
  record[kNameAt + name.size()] = 0;
  std::memcpy(record.get() + kNameAt + name.size() + 1, tail.data(), tail.size());
  return record;
}

// The item record: the name record's address at its offset, and beside it the
// address of a name record that is not this member's.
std::unique_ptr<unsigned char[]> ItemRecord(uint32_t nameRecord) {
  static const auto decoy = NameRecord("Wrong Offset");
  const uint32_t wrong = AddressOf(decoy.get());
  std::unique_ptr<unsigned char[]> record(new unsigned char[kItemRecordBytes]);
  for (size_t at = 0; at + 4 <= kItemRecordBytes; at += 4) std::memcpy(record.get() + at, &wrong, 4);
  std::memcpy(record.get() + kNameAddressAt, &nameRecord, 4);
  return record;
}

Records MemberRecords(const std::string& name) {
  Records r;
  r.name = NameRecord(name);
  r.item = ItemRecord(AddressOf(r.name.get()));
  r.screenName = name;
  return r;
}

LRESULT CALLBACK MemberListProc(HWND list, UINT m, WPARAM wp, LPARAM lp);

// The list answers double clicks and keeps its entries' records from its first entry on.
void TakeOver(HWND list) {
  if (ListProcs().count(list)) return;
  ListProcs()[list] =
      reinterpret_cast<WNDPROC>(SetWindowLongPtrA(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(MemberListProc)));
}

// Inserts an entry at `index` (-1: at the end) with the given item data.
void InsertEntry(HWND list, int index, const std::string& shown, uint32_t itemData) {
  TakeOver(list);
  const LRESULT at = SendMessageA(list, LB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(shown.c_str()));
  if (at >= 0) SendMessageA(list, LB_SETITEMDATA, static_cast<WPARAM>(at), static_cast<LPARAM>(itemData));
}

void InsertMember(HWND list, int index, const std::string& name) {
  Records r = MemberRecords(name);
  const uint32_t address = AddressOf(r.item.get());
  RecordsOf()[list][address] = std::move(r);
  InsertEntry(list, index, name, address);
}

void RemoveEntry(HWND list, int index) {
  const LRESULT data = SendMessageA(list, LB_GETITEMDATA, static_cast<WPARAM>(index), 0);
  if (SendMessageA(list, LB_DELETESTRING, static_cast<WPARAM>(index), 0) == LB_ERR) return;
  RecordsOf()[list].erase(static_cast<uint32_t>(data));  // its records are gone with it
}

// The name of an entry as the client knows it; empty for one it cannot read either.
std::string NameAt(HWND list, int index) {
  const auto data = static_cast<uint32_t>(SendMessageA(list, LB_GETITEMDATA, static_cast<WPARAM>(index), 0));
  auto& records = RecordsOf()[list];
  auto it = records.find(data);
  return it == records.end() ? std::string() : it->second.screenName;
}

// Some members leave and others join, anywhere in the list; it stays near its size.
void ChurnOnce(HWND list) {
  Churn& c = Members().churns[list];
  auto next = [&c](uint32_t below) {
    c.seed = c.seed * 1103515245u + 12345u;
    return below ? (c.seed >> 8) % below : 0;
  };
  for (uint32_t leaving = next(3); leaving > 0; --leaving) {
    const auto count = static_cast<uint32_t>(SendMessageA(list, LB_GETCOUNT, 0, 0));
    if (count > 0) RemoveEntry(list, static_cast<int>(next(count)));
    ++c.changes;
  }
  for (uint32_t joining = next(3); joining > 0; --joining) {
    const auto count = static_cast<uint32_t>(SendMessageA(list, LB_GETCOUNT, 0, 0));
    InsertMember(list, static_cast<int>(next(count + 1)), "Churn " + std::to_string(++Members().generated));
    ++c.changes;
  }
}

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

HWND OpenMemberWindow(const std::string& name, const std::string& lacking = {}) {
  MembersState& s = Members();
  const std::string tag = "member" + std::to_string(s.windows.size() + 1);
  HWND window = OpenChild(tag, name);
  RememberChild(window, {&kMemberWindow, name});
  constexpr DWORD style = WS_CHILD | WS_VISIBLE;
  MakeInDrawnOrder({
      [&] {
        if (lacking != "static") CreateTracked(tag + "/static", "_AOL_Static", name.c_str(), style, 0, 0, 10, 10, window);
      },
      [&] { if (lacking != "glyph") CreateTracked(tag + "/glyph", "_AOL_Glyph", "", style, 0, 0, 10, 10, window); },
      [&] {
        if (lacking == "checkbox") return;
        HWND box = CreateTracked(tag + "/check", "_AOL_Checkbox", "Ignore member", style | BS_CHECKBOX, 0, 0, 10, 10,
                                 window);
        Boxes()[box].needed = s.behaviour.clicksToCheck;
        // The client remembers a mark: the member's next window shows it.
        if (s.marked.count(name)) CallWindowProcA(g_buttonProc, box, BM_SETCHECK, BST_CHECKED, 0);
      },
      [&] {
        for (int i = 1; i <= kMemberIcons; ++i)
          if (i == 1 || lacking != "icon2") CreateIcon(window, tag + "/icon" + std::to_string(i), i, 0, 0);
      }});
  LayOutMemberWindow(window);
  s.windows.push_back({tag, name, window});
  return window;
}

// The client answers a double click on its member list with the member window
// of the selected entry.
void DoubleClicked(HWND list) {
  const Behaviour& b = Members().behaviour;
  const LRESULT selected = SendMessageA(list, LB_GETCURSEL, 0, 0);
  if (selected < 0 || !b.windowOpens) return;
  const std::string name = NameAt(list, static_cast<int>(selected));
  if (b.windowDelayMs > 0) {
    Members().pendingOpen[list] = name;
    SetTimer(list, kOpenTimer, static_cast<UINT>(b.windowDelayMs), nullptr);
  } else {
    OpenMemberWindow(name);
  }
}

LRESULT CALLBACK MemberListProc(HWND list, UINT m, WPARAM wp, LPARAM lp) {
  const WNDPROC previous = ListProcs()[list];
  if (m == WM_TIMER && (wp == kOpenTimer || wp == kChurnTimer)) {
    InternalScope internal;
    if (wp == kOpenTimer) {
      KillTimer(list, kOpenTimer);
      auto it = Members().pendingOpen.find(list);
      if (it != Members().pendingOpen.end()) {
        const std::string name = it->second;
        Members().pendingOpen.erase(it);
        OpenMemberWindow(name);
      }
    } else {
      ChurnOnce(list);
    }
    return 0;
  }
  const LRESULT answer = CallWindowProcA(previous, list, m, wp, lp);
  if (m == WM_LBUTTONDBLCLK) {
    InternalScope internal;
    DoubleClicked(list);
  }
  if (m == WM_NCDESTROY) {
    RecordsOf().erase(list);
    ListProcs().erase(list);
  }
  return answer;
}

// The check box: a press and a release click it; it answers BM_GETCHECK with
// its state.
LRESULT CALLBACK CheckBoxProc(HWND box, UINT m, WPARAM wp, LPARAM lp) {
  if (PutInLine(box, m, wp, lp)) return 0;
  switch (m) {
    case WM_LBUTTONDOWN:
      Boxes()[box].pressed = true;
      return 0;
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
    case WM_LBUTTONDBLCLK:
      return 0;
    case WM_NCDESTROY:
      Boxes().erase(box);
      break;
  }
  return CallWindowProcA(g_buttonProc, box, m, wp, lp);
}

LRESULT CALLBACK GlyphProc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcA(w, m, wp, lp); }

HWND MemberListOf(const std::string& roomUtf8) {
  HWND room = FindRoom(Utf8To1252(roomUtf8));
  if (!room) throw CommandError("no room \"" + roomUtf8 + "\"");
  HWND list = FindWindowExA(room, nullptr, "_AOL_Listbox", nullptr);
  if (!list) throw CommandError("the room has no member list");
  return list;
}

void AddBadMember(HWND list, const std::string& kind) {
  if (kind == "item") {
    InsertEntry(list, -1, "?", AddressOf(g_unreadable + 0x100));
    return;
  }
  if (kind != "name") throw CommandError("unknown bad member \"" + kind + "\"");
  Records r;
  r.item = ItemRecord(AddressOf(g_unreadable + 0x200));
  const uint32_t address = AddressOf(r.item.get());
  RecordsOf()[list][address] = std::move(r);
  InsertEntry(list, -1, "?", address);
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

}  // namespace

void AddMemberEntry(HWND list, const std::string& name) { InsertMember(list, -1, name); }

void InstallMembers() {
  ReserveUnreadableMemory();
  g_buttonProc = Superclass("BUTTON", "_AOL_Checkbox", CheckBoxProc);
  RegisterPlainClass("_AOL_Glyph", GlyphProc);

  AddCommand("member", [](const Words& args) {
    HWND list = MemberListOf(Arg(args, 0));
    for (size_t i = 1; i < args.size(); ++i) AddMemberEntry(list, Utf8To1252(args[i]));
    return std::string("ok");
  });
  AddCommand("members", [](const Words& args) {
    HWND list = MemberListOf(Arg(args, 0));
    const int count = NumberArg(args, 1);
    for (int i = 1; i <= count; ++i) AddMemberEntry(list, "Member " + std::to_string(i));
    return std::string("ok");
  });
  AddCommand("badmember", [](const Words& args) {
    AddBadMember(MemberListOf(Arg(args, 0)), Arg(args, 1));
    return std::string("ok");
  });
  AddCommand("leave", [](const Words& args) {
    RemoveEntry(MemberListOf(Arg(args, 0)), NumberArg(args, 1));
    return std::string("ok");
  });
  AddCommand("churn", [](const Words& args) {
    HWND list = MemberListOf(Arg(args, 0));
    const int ms = NumberArg(args, 1);
    if (ms > 0) {
      Members().churns[list] = Churn{};
      SetTimer(list, kChurnTimer, static_cast<UINT>(ms), nullptr);
      return std::string("ok");
    }
    KillTimer(list, kChurnTimer);
    return std::to_string(Members().churns[list].changes);
  });
  AddCommand("welcome", [](const Words& args) {
    const std::string caption = args.empty() ? "Welcome, " + Client().screenName + "!" : Utf8To1252(args[0]);
    return HandleText(OpenChild("welcome" + std::to_string(++Members().welcomes), caption));
  });
  AddCommand("memberwindow", [](const Words& args) {
    return HandleText(OpenMemberWindow(Utf8To1252(Arg(args, 0)), Arg(args, 1)));
  });
  AddCommand("memberwindows", [](const Words&) { return MemberWindowsReport(); });
  AddOption("member-window-delay", [](const std::string& v) { Members().behaviour.windowDelayMs = NumberArg({v}, 0); });
  AddOption("member-window", [](const std::string& v) { Members().behaviour.windowOpens = v != "0"; });
  AddOption("checkbox-clicks", [](const std::string& v) { Members().behaviour.clicksToCheck = NumberArg({v}, 0); });
  AddOption("member-input-delay", [](const std::string& v) { Members().behaviour.inputDelayMs = NumberArg({v}, 0); });
  // The windows are closed by now; a list that survives (in a room left open)
  // keeps its records but stops changing.
  AddResetStep([] {
    for (const auto& [list, churn] : Members().churns) KillTimer(list, kChurnTimer);
    for (const auto& [list, name] : Members().pendingOpen) KillTimer(list, kOpenTimer);
    Members() = MembersState{};
  });
}

}  // namespace standin
