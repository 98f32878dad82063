/*
 * Hands out the generated export table as a start pointer and an entry count taken from the array
 * itself.
 */
#include "testing/soak/call_table.h"

#include "dll/ravot.h"
#include "testing/soak/arguments.h"

namespace soak {

namespace {
#include "exports.inc"
}  // namespace

const Export* ExportsBegin() { return kExports; }
size_t ExportCount() { return sizeof kExports / sizeof kExports[0]; }

}  // namespace soak
