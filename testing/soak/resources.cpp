#include "testing/soak/resources.h"

namespace soak {

namespace {

// Handle values are multiples of 4; this many slots above the lowest free one
// are asked too, for the holes that closed handles leave below others.
constexpr std::uintptr_t kSlotsAbove = 2048;
// The GDI table's slots are the low word of a GDI handle.
constexpr unsigned kGdiSlots = 0x10000;

// What NtQueryObject answers for ObjectTypeInformation (class 2): the type's
// name first, then figures the soak does not read.
struct TypeInformation {
  USHORT length, maximumLength;
  PWSTR name;
  ULONG rest[32];
};
using QueryObject = LONG(WINAPI*)(HANDLE, int, void*, ULONG, ULONG*);

template <class Each>
void EachOpenHandle(Each each) {
  const std::uintptr_t bound = NextHandle() + 4 * kSlotsAbove;
  DWORD flags = 0;
  for (std::uintptr_t value = 4; value < bound; value += 4)
    if (GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags)) each(reinterpret_cast<HANDLE>(value));
}

}  // namespace

std::uintptr_t NextHandle() {
  HANDLE probe = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  CloseHandle(probe);
  return reinterpret_cast<std::uintptr_t>(probe);
}

int CountHandles() {
  int open = 0;
  EachOpenHandle([&](HANDLE) { ++open; });
  return open;
}

std::map<std::string, int> CountHandlesByType() {
  const auto query = reinterpret_cast<QueryObject>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryObject")));
  std::map<std::string, int> types;
  EachOpenHandle([&](HANDLE h) {
    alignas(8) unsigned char buffer[sizeof(TypeInformation) + 256] = {};
    auto* info = reinterpret_cast<TypeInformation*>(buffer);
    std::string name = "?";
    if (query && query(h, 2, buffer, sizeof buffer, nullptr) >= 0 && info->name) {
      name.clear();
      for (USHORT i = 0; i < info->length / 2; ++i)
        name += static_cast<char>(info->name[i] < 128 ? info->name[i] : '?');
    }
    ++types[name];
  });
  return types;
}

int CountGdiObjects() {
  if (const DWORD counted = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS)) return static_cast<int>(counted);
  int live = 0;
  for (unsigned slot = 1; slot < kGdiSlots; ++slot)
    if (GetObjectType(reinterpret_cast<HGDIOBJ>(static_cast<std::uintptr_t>(slot)))) ++live;
  return live;
}

}  // namespace soak
