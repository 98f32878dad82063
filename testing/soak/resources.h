// What the soak holds of the system, counted in a way that works under Wine,
// where GetProcessHandleCount and GetGuiResources answer 0.
#pragma once
#include <windows.h>

#include <cstdint>
#include <map>
#include <string>

namespace soak {

// The open kernel handles: every handle value up to a bound is asked for its
// flags, which only an open handle has. The bound lies well above the lowest
// free slot (NextHandle), where the system puts each new handle.
int CountHandles();
// The same handles by the type of their object ("Event", "Thread", "File",
// ...; "?" where the system does not tell), so that a report says what grew.
std::map<std::string, int> CountHandlesByType();
// The value of the next new handle: the lowest free slot, which a handle left
// open pushes up.
std::uintptr_t NextHandle();
// The live GDI objects: the system's own count where it gives one; else every
// slot of the process's GDI table is asked for its object's type (Wine finds
// the object of a slot by the handle's low word alone).
int CountGdiObjects();

}  // namespace soak
