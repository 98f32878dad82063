// The member scan through the client's memory, and what is built on it: the
// count, the listings and the own screen name.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "client/client.h"
#include "members/member_scan.h"
#include "members/members.h"
#include "own/own.h"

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

// Reads `size` bytes at each of `addresses` into `out`, one after another: in
// one read when there are several and they all lie within kScanBlockBytes,
// else (and when that read fails or copies less) each on its own, as
// ReadClientBytes reads.
void ReadEach(const MemberServices& services, HANDLE process, const std::vector<uint32_t>& addresses, size_t size,
              unsigned char* out) {
  if (addresses.empty()) return;
  const auto [lowest, highest] = std::minmax_element(addresses.begin(), addresses.end());
  const uint64_t first = *lowest, end = uint64_t{*highest} + size;
  if (addresses.size() > 1 && end - first <= kScanBlockBytes && end <= (uint64_t{1} << 32)) {
    std::vector<unsigned char> block(static_cast<size_t>(end - first));
    SIZE_T copied = 0;
    const auto at = reinterpret_cast<LPCVOID>(static_cast<uintptr_t>(first));
    if (services.readMemory(process, at, block.data(), block.size(), &copied) && copied == block.size()) {
      for (size_t i = 0; i < addresses.size(); ++i) std::memcpy(out + i * size, &block[addresses[i] - first], size);
      return;
    }
  }
  for (size_t i = 0; i < addresses.size(); ++i) ReadClientBytes(services, process, addresses[i], out + i * size, size);
}

// The screen names of the entries whose member item records are at `items`:
// each record's name record address, then the name's bytes up to their first
// NUL. Addresses are 32 bits wide and wrap as the client's do.
std::vector<std::wstring> ReadMemberNames(const MemberServices& services, HANDLE process,
                                          const std::vector<uint32_t>& items) {
  std::vector<uint32_t> at(items.size());
  for (size_t i = 0; i < items.size(); ++i) at[i] = items[i] + static_cast<uint32_t>(kNameRecordAddressOffset);
  std::vector<uint32_t> nameRecords(items.size());
  static_assert(sizeof(uint32_t) == 4);
  ReadEach(services, process, at, sizeof(uint32_t), reinterpret_cast<unsigned char*>(nameRecords.data()));
  for (size_t i = 0; i < items.size(); ++i) at[i] = nameRecords[i] + static_cast<uint32_t>(kScreenNameOffset);
  std::vector<unsigned char> bytes(items.size() * kScreenNameBytes);
  ReadEach(services, process, at, kScreenNameBytes, bytes.data());
  std::vector<std::wstring> names;
  for (size_t i = 0; i < items.size(); ++i) {
    const char* name = reinterpret_cast<const char*>(&bytes[i * kScreenNameBytes]);
    names.push_back(FromWindows1252(std::string_view(name, std::find(name, name + kScreenNameBytes, '\0') - name)));
  }
  return names;
}

// The member list of the front-most room, the client's process open for
// reading, and its count: `scan(list, process, entries)`. Without a room, a
// process that cannot be opened, or an answer to the count, nothing.
template <class Scan>
void WithMemberList(const MemberServices& services, Scan scan) {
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
  scan(list, process.get(), static_cast<int>(std::min<LRESULT>(*count, limits::MostListItems())));
}

// The address of the member item record of entry i: nothing when the client
// did not answer or the list lacks the entry.
std::optional<uint32_t> ItemRecord(HWND list, int i) {
  const auto item = SendToClient(list, LB_GETITEMDATA, static_cast<WPARAM>(i));
  if (!item || *item == LB_ERR) return std::nullopt;
  return static_cast<uint32_t>(*item);
}

// Adds the names of the scan to the caller's control with its add-item message.
void AddNames(const MemberServices& services, HWND control, UINT addMessage, bool includeOwnName) {
  const std::wstring own = includeOwnName ? std::wstring() : services.ownScreenName();
  ScanEveryRoomMember(services, [&](int, const std::wstring& name) {
    if (includeOwnName || !IsOwnName(name, own))
      SendToOwnWindow(control, addMessage, 0, reinterpret_cast<LPARAM>(name.c_str()));
  });
}

// The combo box shows its first item: in its edit field, or as its selection
// when it has no edit field.
void ShowFirstItem(HWND comboBox) {
  if (SendToOwnWindow(comboBox, CB_GETCOUNT) < 1) return;
  if ((GetWindowLongW(comboBox, GWL_STYLE) & 3) == CBS_DROPDOWNLIST)
    SendToOwnWindow(comboBox, CB_SETCURSEL);
  else
    SetOwnWindowText(comboBox, OwnListItemText(comboBox, 0, CB_GETLBTEXTLEN, CB_GETLBTEXT));
}

}  // namespace

HWND FindMemberList() { return FindChild(LocateChatRoom(), "_AOL_Listbox"); }

const MemberServices& SystemMemberServices() {
  static const MemberServices services{OpenProcess, ReadProcessMemory, ReadUserScreenName};
  return services;
}

void ScanRoomMembers(const MemberServices& services, const MemberVisitor& visit) {
  WithMemberList(services, [&](HWND list, HANDLE process, int entries) {
    for (int i = 0; i < entries; ++i) {
      const auto item = ItemRecord(list, i);
      if (!item) return;
      if (visit(i, ReadMemberNames(services, process, {*item}).front()) == ScanStep::Stop) return;
    }
  });
}

void ScanEveryRoomMember(const MemberServices& services, const EveryMemberVisitor& visit) {
  WithMemberList(services, [&](HWND list, HANDLE process, int entries) {
    for (int first = 0; first < entries; first += kScanBlockEntries) {
      std::vector<uint32_t> items;
      bool ended = false;
      for (int i = first; i < entries && i < first + kScanBlockEntries && !ended; ++i) {
        const auto item = ItemRecord(list, i);
        if (item) items.push_back(*item);
        ended = !item;
      }
      const std::vector<std::wstring> names = ReadMemberNames(services, process, items);
      for (size_t k = 0; k < names.size(); ++k) visit(first + static_cast<int>(k), names[k]);
      if (ended) return;
    }
  });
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
