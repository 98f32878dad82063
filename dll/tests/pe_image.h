// What the tests read from a built program or DLL file itself: its machine,
// the Windows versions its header asks for, its import tables and its export
// names. Images of both sizes, PE32 and PE32+ (64-bit), are read.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

namespace dlltest {

struct PeImport {
  std::string dll;
  std::vector<std::string> functions;  // by name; by ordinal as "#n"
};

struct PeImage {
  WORD machine = 0;
  WORD magic = 0;  // of the optional header: 0x10B for PE32, 0x20B for PE32+
  WORD osMajor = 0, osMinor = 0, subsystemMajor = 0, subsystemMinor = 0;
  std::vector<PeImport> imports;
  DWORD delayImportSize = 0;         // of the delay-load import directory
  std::vector<std::string> exports;  // the export names, in the table's order
};

// Throws std::runtime_error, saying what is wrong, for a file that cannot be
// read or is no PE32 or PE32+ image.
PeImage ReadPeImage(const std::wstring& path);

}  // namespace dlltest
