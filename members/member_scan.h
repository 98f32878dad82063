// The member scan, the one inner step behind listing and marking: it follows
// the item data of each entry of the room's member list through two records in
// the client's memory to the entry's screen name. Offered inside the library
// and to its tests and benchmark, which pass in services of their own to see
// what the scan asks of the system; members.h's operations use
// SystemMemberServices().
#pragma once
#include <windows.h>

#include <cstddef>
#include <functional>
#include <string>

namespace ravot {

struct MemberServices {
  HANDLE(WINAPI* openProcess)(DWORD access, BOOL inherit, DWORD processId);  // OpenProcess
  BOOL(WINAPI* readMemory)
  (HANDLE process, LPCVOID address, LPVOID buffer, SIZE_T size,
   SIZE_T* copied);                 // ReadProcessMemory
  std::wstring (*ownScreenName)();  // ReadUserScreenName
};

const MemberServices& SystemMemberServices();

// The member list of the front-most chat room: its first "_AOL_Listbox"; 0
// without a chat room.
HWND FindMemberList();

// The layout read in the client's memory: the member item record holds the
// address of the member name record at this offset; the name record holds the
// name at this offset. Only these 4 and 16 bytes are read.
inline constexpr std::size_t kNameRecordAddressOffset = 24;
inline constexpr std::size_t kScreenNameOffset = 6;
inline constexpr std::size_t kScreenNameBytes = 16;

enum class ScanStep { Next, Stop };
using MemberVisitor = std::function<ScanStep(int index, const std::wstring& name)>;

// Visits the entries of the front-most chat room's member list in order, with
// their index and name, until the visitor says Stop. Without a chat room, or
// when the client's process cannot be opened for reading, it visits nothing.
// The count is taken once, and taken as limits::MostListItems() at most; the
// scan ends at the first message the client does not answer, and at the first
// entry the list answers it lacks (a count that lied, a list that shrank). The process is opened for reading only and
// closed on every way out.
void ScanRoomMembers(const MemberServices& services, const MemberVisitor& visit);

// The scan for a visitor that takes every entry (the listings): the same
// messages to the client in the same order, and the same names, but the
// entries' records read in blocks. The item data of up to kScanBlockEntries
// entries is asked first; then their item records are read in one read when
// they lie within kScanBlockBytes of one another, and so are their name
// records (under Wine a read of the client's memory costs about what a message
// does, and one of 64 KB what two of 16 bytes do). Records that lie further
// apart, or whose block cannot be read whole, are read each on its own.
using EveryMemberVisitor = std::function<void(int index, const std::wstring& name)>;
void ScanEveryRoomMember(const MemberServices& services, const EveryMemberVisitor& visit);
inline constexpr int kScanBlockEntries = 32;
inline constexpr std::size_t kScanBlockBytes = 64 * 1024;

// Whether an entry's name is the own screen name, compared exactly. An own
// name that is not known (no welcome window: empty) matches no entry, an
// unreadable one with its empty name neither.
inline bool IsOwnName(const std::wstring& name, const std::wstring& own) { return !own.empty() && name == own; }

// ListRoomMembers through the services given.
void ListRoomMembersThrough(const MemberServices& services, HWND listBox, bool includeOwnName);

}  // namespace ravot
