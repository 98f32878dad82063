// The stand-in's member lists (see standin/member_lists.h).
#include "standin/member_lists.h"

#include <map>

#include "standin/commands.h"
#include "standin/member_records.h"
#include "standin/member_windows.h"
#include "standin/members_state.h"
#include "standin/registry.h"

namespace standin::members {

namespace {

// What lives as long as the lists themselves, past a reset.
std::map<HWND, WNDPROC>& ListProcs() {
  static std::map<HWND, WNDPROC> procs;
  return procs;
}

std::map<HWND, std::map<uintptr_t, Records>>& RecordsOf() {
  static std::map<HWND, std::map<uintptr_t, Records>> records;
  return records;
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
  const LRESULT at =
      SendMessageA(list, LB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(shown.c_str()));
  if (at >= 0) SendMessageA(list, LB_SETITEMDATA, static_cast<WPARAM>(at), static_cast<LPARAM>(itemData));
}

}  // namespace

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

namespace {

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

}  // namespace

void AddBadMember(HWND list, const std::string& kind) {
  if (kind == "item") {
    InsertEntry(list, -1, "?", AddressOf(UnreadableMemory() + 0x100));
    return;
  }
  if (kind != "name") throw CommandError("unknown bad member \"" + kind + "\"");
  Records r;
  r.item = ItemRecord(AddressOf(UnreadableMemory() + 0x200));
  const uint32_t address = AddressOf(r.item.get());
  RecordsOf()[list][address] = std::move(r);
  InsertEntry(list, -1, "?", address);
}

}  // namespace standin::members
