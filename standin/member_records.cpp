// The member records in the stand-in's memory (see standin/member_records.h).
#include "standin/member_records.h"

#include <windows.h>

#include <cstring>

namespace standin::members {

namespace {

// The records' layout, as the client keeps them.
constexpr size_t kItemRecordBytes = 32;
constexpr size_t kNameAddressAt = 24;
constexpr size_t kNameAt = 6;

// Memory that cannot be read: reserved, never committed. (Under Wine another
// process reads such memory as zero bytes; the name read there is empty all
// the same.)
unsigned char* g_unreadable = nullptr;

}  // namespace

void ReserveUnreadableMemory() {
  g_unreadable = static_cast<unsigned char*>(VirtualAlloc(nullptr, 0x10000, MEM_RESERVE, PAGE_NOACCESS));
}

const unsigned char* UnreadableMemory() { return g_unreadable; }

uint32_t AddressOf(const void* p) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p)); }

namespace {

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

}  // namespace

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

}  // namespace standin::members
