// The records behind a member list's entries, in the stand-in's own memory and
// laid out as the client keeps them (see standin/members.h), and memory that a
// reader cannot read.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace standin::members {

// One entry's records; the item data is the address of `item`.
struct Records {
  std::unique_ptr<unsigned char[]> item, name;
  std::string screenName;
};

// A member's records: the item record, pointing at the name record.
Records MemberRecords(const std::string& name);
// An item record pointing at `nameRecord` (an address in our memory).
std::unique_ptr<unsigned char[]> ItemRecord(uint32_t nameRecord);
uint32_t AddressOf(const void* p);

void ReserveUnreadableMemory();
// Reserved, never committed: reads of it fail.
const unsigned char* UnreadableMemory();

}  // namespace standin::members
