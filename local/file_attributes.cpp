// Presence and attributes of files.
#include <windows.h>

#include "local/local.h"
#include "core/scoped_handle.h"

namespace ravot {

namespace {

// What a listing of ordinary files leaves out.
constexpr DWORD kNotOrdinary = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_DIRECTORY;

// The bits this library speaks of. The system reports a file without any as
// FILE_ATTRIBUTE_NORMAL (128), and may add bits of its own (not indexed,
// compressed...); callers see only these, so "none" is 0.
constexpr DWORD kReportedBits = kFileReadOnly | kFileHidden | kFileSystem | kFileFolder | kFileArchive;

// The attribute operations act on one named file: a present one, named without
// wildcards (a wildcard path may match many files, and names none of them).
bool IsOneOrdinaryFile(const std::wstring& path) {
  return path.find_first_of(L"*?") == std::wstring::npos && TestFilePresent(path);
}

void SetAttributesOfOneFile(const std::wstring& path, DWORD attributes) {
  if (IsOneOrdinaryFile(path)) SetFileAttributesW(path.c_str(), attributes);
}

}  // namespace

bool TestFilePresent(const std::wstring& path) {
  if (path.empty()) return false;
  WIN32_FIND_DATAW entry;
  ScopedFind listing(FindFirstFileW(path.c_str(), &entry));
  if (!listing) return false;
  do {
    if (!(entry.dwFileAttributes & kNotOrdinary)) return true;
  } while (FindNextFileW(listing.get(), &entry));
  return false;
}

std::uint16_t QueryFileAttributes(const std::wstring& path) {
  if (!IsOneOrdinaryFile(path)) return 0;
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return 0;
  return static_cast<std::uint16_t>(attributes & kReportedBits);
}

void MarkFileHidden(const std::wstring& path) { SetAttributesOfOneFile(path, FILE_ATTRIBUTE_HIDDEN); }

// "Normal" is the system's name for no attributes at all.
void ResetFileAttributes(const std::wstring& path) { SetAttributesOfOneFile(path, FILE_ATTRIBUTE_NORMAL); }

void MarkFileReadOnly(const std::wstring& path) { SetAttributesOfOneFile(path, FILE_ATTRIBUTE_READONLY); }

}  // namespace ravot
