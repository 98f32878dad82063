// The member scan through the client's memory, and what is built on it: the
// count, the listings and the own screen name.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "client/client.h"
#include "core/own_window_send.h"
#include "members/member_scan.h"
#include "members/members.h"

namespace ravot {

namespace {

constexpr std::wstring_view kWelcome = L"Welcome, ";

// Reads exactly `size` bytes at a 32-bit address of the client's; a read that
// fails, or copies less, leaves the buffer all zero bytes.
void ReadClientBytes(const MemberServices& services, HANDLE process, uint32_t address, void* buffer, size_t size) {
  std::memset(buffer, 0, size);
  SIZE_T copied = 0;
  const auto at = reinterpret_cast<LPCVOID>(static_cast<uintptr_t>(address));
  if (!services.readMemory(process, at, buffer, size, &copied) || copied != size) std::memset(buffer, 0, size);
}

// The screen name of the entry whose member item record is at `item`: the
// record's name record address, then the name's bytes up to their first NUL.
// Addresses are 32 bits wide and wrap as the client's do.
std::wstring ReadMemberName(const MemberServices& services, HANDLE process, uint32_t item) {
  uint32_t nameRecord = 0;
  ReadClientBytes(services, process, item + static_cast<uint32_t>(kNameRecordAddressOffset), &nameRecord,
                  sizeof nameRecord);
  char name[kScreenNameBytes];
  ReadClientBytes(services, process, nameRecord + static_cast<uint32_t>(kScreenNameOffset), name, sizeof name);
  return FromWindows1252(std::string_view(name, std::find(name, name + sizeof name, '\0') - name));
}

// Adds the names of the scan to the caller's control with its add-item message.
void AddNames(const MemberServices& services, HWND control, UINT addMessage, bool includeOwnName) {
  const std::wstring own = includeOwnName ? std::wstring() : services.ownScreenName();
  ScanRoomMembers(services, [&](int, const std::wstring& name) {
    if (includeOwnName || !IsOwnName(name, own))
      SendToOwnWindow(control, addMessage, 0, reinterpret_cast<LPARAM>(name.c_str()));
    return ScanStep::Next;
  });
}

// The combo box shows its first item: in its edit field, or as its selection
// when it has no edit field.
void ShowFirstItem(HWND comboBox) {
  if (SendToOwnWindow(comboBox, CB_GETCOUNT) < 1) return;
  if ((GetWindowLongW(comboBox, GWL_STYLE) & 3) == CBS_DROPDOWNLIST)
    SendToOwnWindow(comboBox, CB_SETCURSEL);
  else
    SetWindowTextW(comboBox, OwnListItemText(comboBox, 0, CB_GETLBTEXTLEN, CB_GETLBTEXT).c_str());
}

}  // namespace

HWND FindMemberList() { return FindChild(LocateChatRoom(), "_AOL_Listbox"); }

const MemberServices& SystemMemberServices() {
  static const MemberServices services{OpenProcess, ReadProcessMemory, ReadUserScreenName};
  return services;
}

void ScanRoomMembers(const MemberServices& services, const MemberVisitor& visit) {
  HWND list = FindMemberList();
  if (!list) return;
  DWORD processId = 0;
  GetWindowThreadProcessId(list, &processId);
  // Reading is all the scan does, so reading is all it asks for.
  ScopedProcess process(services.openProcess(PROCESS_VM_READ, FALSE, processId));
  if (!process) return;
  const auto count = SendToClient(list, LB_GETCOUNT);
  if (!count) return;
  // The count is taken once: entries that come or go meanwhile are not noticed.
  // A count beyond any room's (0x7FFFFFFF, say) ends the scan at the cap, or
  // at the first entry the list answers it lacks (LB_ERR, never an address of
  // a record), whichever comes first.
  const int entries = static_cast<int>(std::min<LRESULT>(*count, limits::MostListItems()));
  for (int i = 0; i < entries; ++i) {
    const auto item = SendToClient(list, LB_GETITEMDATA, static_cast<WPARAM>(i));
    if (!item || *item == LB_ERR) return;
    const std::wstring name = ReadMemberName(services, process.get(), static_cast<uint32_t>(*item));
    if (visit(i, name) == ScanStep::Stop) return;
  }
}

void ListRoomMembersThrough(const MemberServices& services, HWND listBox, bool includeOwnName) {
  AddNames(services, listBox, LB_ADDSTRING, includeOwnName);
}

std::wstring ReadUserScreenName() {
  std::wstring caption;
  HWND welcome = FindClientChild([&](HWND child) {
    caption = ReadWindowCaption(child);
    return caption.starts_with(kWelcome);
  });
  if (!welcome) return {};
  // Up to the first "!"; a caption without one gives all of it after "Welcome, ".
  const std::wstring rest = caption.substr(kWelcome.size());
  return rest.substr(0, rest.find(L'!'));
}

int CountRoomMembers() {
  const auto count = SendToClient(FindMemberList(), LB_GETCOUNT);
  return count ? static_cast<int>(*count) : 0;
}

void ListRoomMembers(HWND listBox, bool includeOwnName) {
  ListRoomMembersThrough(SystemMemberServices(), listBox, includeOwnName);
}

void ListRoomMembersInComboBox(HWND comboBox, bool includeOwnName) {
  if (!LocateChatRoom()) return;  // the combo box is left as it was
  AddNames(SystemMemberServices(), comboBox, CB_ADDSTRING, includeOwnName);
  ShowFirstItem(comboBox);
}

}  // namespace ravot
