#include "testing/soak/resources.h"

namespace soak {

namespace {

// Handle values are multiples of 4; this many slots above the lowest free one
// are asked too, for the holes that closed handles leave below others.
constexpr std::uintptr_t kSlotsAbove = 2048;
// The GDI table's slots are the low word of a GDI handle.
constexpr unsigned kGdiSlots = 0x10000;

}  // namespace

std::uintptr_t NextHandle() {
  HANDLE probe = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  CloseHandle(probe);
  return reinterpret_cast<std::uintptr_t>(probe);
}

int CountHandles() {
  const std::uintptr_t bound = NextHandle() + 4 * kSlotsAbove;
  int open = 0;
  DWORD flags = 0;
  for (std::uintptr_t value = 4; value < bound; value += 4)
    if (GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags)) ++open;
  return open;
}

int CountGdiObjects() {
  if (const DWORD counted = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS)) return static_cast<int>(counted);
  int live = 0;
  for (unsigned slot = 1; slot < kGdiSlots; ++slot)
    if (GetObjectType(reinterpret_cast<HGDIOBJ>(static_cast<std::uintptr_t>(slot)))) ++live;
  return live;
}

}  // namespace soak
