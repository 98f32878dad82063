/*
 * Makes files with chosen attributes in temporary folders, runs the presence test and the
 * attribute operations on them, and reads the result back from the system. The operations are
 * checked in two ways: by the bits the file really has, and by what QueryFileAttributes reports,
 * which is 0 for a file that counts as not present. Comparisons leave out the archive bit where
 * the system cannot clear it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "local/local.h"
#include "testing/temp_folder.h"

namespace ravot {
namespace {

using testkit::TempFolder;

// Together 1 + 2 + 4 + 16 + 32 = 55. Other bits are masked away, so a file whose only attribute is
// FILE_ATTRIBUTE_NORMAL compares as 0.
constexpr DWORD kNamedBits = kFileReadOnly | kFileHidden | kFileSystem | kFileFolder | kFileArchive;

// Wine keeps the hidden and system bits (in an extended attribute of the file)
// but reports every regular file as archive: it has nowhere to keep that bit's
// absence. Where the system cannot clear the bit, it is left out of comparisons.
DWORD ComparableBits() {
  // Asks the system itself: a file made with no attributes that still reads as archive shows that
  // the bit cannot be cleared, and the mask drops from 55 to 23.
  TempFolder folder;
  const std::wstring probe = folder.MakeFile(L"probe", {}, FILE_ATTRIBUTE_NORMAL);
  return (GetFileAttributesW(probe.c_str()) & FILE_ATTRIBUTE_ARCHIVE) ? kNamedBits & ~kFileArchive : kNamedBits;
}

// A file that cannot be read gives INVALID_FILE_ATTRIBUTES, which has every bit set, so the result
// is 55 and not 0.
DWORD RawBits(const std::wstring& file) { return GetFileAttributesW(file.c_str()) & kNamedBits; }

TEST(TestFilePresent, FindsOnlyOrdinaryFiles) {
  constexpr DWORD kFolder = FILE_ATTRIBUTE_DIRECTORY;
  struct {
    const char* what;
    const wchar_t* name;  // what is made in an empty folder
    DWORD attributes;
    const wchar_t* probe;  // the path asked about, in that folder; nullptr: the empty path
    bool present;
  } const cases[] = {
      {"an ordinary file", L"a.txt", FILE_ATTRIBUTE_ARCHIVE, L"a.txt", true},
      {"a read-only file", L"a.txt", FILE_ATTRIBUTE_READONLY, L"a.txt", true},
      {"a file with no attributes", L"a.txt", FILE_ATTRIBUTE_NORMAL, L"a.txt", true},
      {"a hidden file", L"a.txt", FILE_ATTRIBUTE_HIDDEN, L"a.txt", false},
      {"a system file", L"a.txt", FILE_ATTRIBUTE_SYSTEM, L"a.txt", false},
      {"a folder", L"sub", kFolder, L"sub", false},
      {"a missing file", L"a.txt", FILE_ATTRIBUTE_ARCHIVE, L"b.txt", false},
      {"the empty path", L"a.txt", FILE_ATTRIBUTE_ARCHIVE, nullptr, false},
      {"a wildcard matching an ordinary file", L"w1.txt", FILE_ATTRIBUTE_ARCHIVE, L"w?.txt", true},
      {"a wildcard matching only a hidden file", L"h.dat", FILE_ATTRIBUTE_HIDDEN, L"*.dat", false},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    // A folder has to be created as one, since the directory attribute cannot be given to a file.
    if (c.attributes == kFolder) {
      CreateDirectoryW((folder / c.name).c_str(), nullptr);
    } else {
      folder.MakeFile(c.name, "x", c.attributes);
    }
    EXPECT_EQ(TestFilePresent(c.probe ? folder / c.probe : std::wstring()), c.present) << c.what;
  }
}

// The operations run in order on one file, so a later one meets the attributes an earlier one
// left. After MarkFileHidden the file really has bit 2 while the query gives 0, which is why both
// are compared.
TEST(FileAttributeOperations, SetExactlyTheirBitsOnPresentFiles) {
  using Operation = void (*)(const std::wstring&);
  struct {
    const char* what;
    DWORD start;
    std::vector<Operation> operations;
    DWORD after;
    std::uint16_t query;  // what QueryFileAttributes gives afterwards
  } const cases[] = {
      {"an archive file is queried", FILE_ATTRIBUTE_ARCHIVE, {}, kFileArchive, kFileArchive},
      {"read-only replaces archive", FILE_ATTRIBUTE_ARCHIVE, {MarkFileReadOnly}, kFileReadOnly, kFileReadOnly},
      {"hidden replaces read-only and archive",
       FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_ARCHIVE,
       {MarkFileHidden},
       kFileHidden,
       0},
      {"reset clears read-only and archive",
       FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_ARCHIVE,
       {ResetFileAttributes},
       0,
       0},
      {"once hidden, reset changes nothing",
       FILE_ATTRIBUTE_ARCHIVE,
       {MarkFileHidden, ResetFileAttributes},
       kFileHidden,
       0},
      {"a system file is left alone", FILE_ATTRIBUTE_SYSTEM, {MarkFileReadOnly, ResetFileAttributes}, kFileSystem, 0},
  };
  const DWORD comparable = ComparableBits();
  for (const auto& c : cases) {
    TempFolder folder;
    const std::wstring file = folder.MakeFile(L"f.txt", "x", c.start);
    for (Operation operation : c.operations) operation(file);
    EXPECT_EQ(RawBits(file) & comparable, c.after & comparable) << c.what;
    EXPECT_EQ(QueryFileAttributes(file) & comparable, c.query & comparable) << c.what;
  }
}

// The two wildcard paths match only.txt and would pass TestFilePresent, so the operations have to
// turn them down for the wildcard itself.
TEST(FileAttributeOperations, ActOnlyOnOneNamedFile) {
  TempFolder folder;
  const std::wstring file = folder.MakeFile(L"only.txt", "x", FILE_ATTRIBUTE_ARCHIVE);
  const DWORD before = RawBits(file);
  for (const std::wstring& path : {folder / L"*.txt", folder / L"only.t?t", folder / L"gone.txt", std::wstring()}) {
    MarkFileReadOnly(path);
    MarkFileHidden(path);
    ResetFileAttributes(path);
    EXPECT_EQ(QueryFileAttributes(path), 0) << path;
  }
  // Compared with the bits read before the calls, so the archive bit needs no special care here.
  EXPECT_EQ(RawBits(file), before);
  // Marking a missing file must not create it.
  EXPECT_EQ(GetFileAttributesW((folder / L"gone.txt").c_str()), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
}  // namespace ravot
