/*
 * Reads a PE file from disk as plain bytes, without loading it, so an image of another machine
 * type can be examined too. ReadPeImage checks the two signatures, then picks the instance of
 * ReadImage that fits the optional header's magic. ReadImage copies the header fields and follows
 * the export and import tables, turning each RVA into a file offset through the section headers.
 * All reads go through File, which throws when one would pass the end of the data.
 */
#include "dll/tests/pe_image.h"

#include <cstddef>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace dlltest {
namespace {

class File {
 public:
  explicit File(const std::wstring& path) {
    std::ifstream in(path.c_str(), std::ios::binary);
    if (!in) throw std::runtime_error("cannot open the file");
    bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  template <class T>
  T At(size_t offset) const {
    // Testing offset first keeps the subtraction from wrapping. In a file of 10 bytes, a DWORD at
    // 8 leaves 2 bytes, fewer than 4, and throws.
    if (offset > bytes_.size() || bytes_.size() - offset < sizeof(T)) throw std::runtime_error("truncated image");
    T value;
    // Copying avoids a misaligned access, since an offset in the file need not suit T.
    std::memcpy(&value, bytes_.data() + offset, sizeof(T));
    return value;
  }
  // A string without its closing null ends in At's exception at the end of the file.
  std::string StringAt(size_t offset) const {
    std::string text;
    for (char c; (c = At<char>(offset)) != '\0'; ++offset) text += c;
    return text;
  }

 private:
  std::vector<char> bytes_;
};

// The two sizes' headers, read alike: their fields differ in width, not in name.
template <class NtHeaders, class Thunk>
PeImage ReadImage(const File& file, size_t ntAt, Thunk ordinalFlag) {
  const auto nt = file.At<NtHeaders>(ntAt);
  PeImage image;
  image.machine = nt.FileHeader.Machine;
  image.magic = nt.OptionalHeader.Magic;
  image.osMajor = nt.OptionalHeader.MajorOperatingSystemVersion;
  image.osMinor = nt.OptionalHeader.MinorOperatingSystemVersion;
  image.subsystemMajor = nt.OptionalHeader.MajorSubsystemVersion;
  image.subsystemMinor = nt.OptionalHeader.MinorSubsystemVersion;
  image.delayImportSize = nt.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_DELAY_IMPORT].Size;

  // The section headers follow the optional header at its recorded size, which need not equal the
  // size of the struct.
  const size_t sectionsAt = ntAt + offsetof(NtHeaders, OptionalHeader) + nt.FileHeader.SizeOfOptionalHeader;
  // For a section at RVA 0x2000 with raw data at 0x800, RVA 0x2010 gives file offset 0x810.
  auto offsetOf = [&](DWORD rva) -> size_t {
    for (WORD i = 0; i < nt.FileHeader.NumberOfSections; ++i) {
      const auto s = file.At<IMAGE_SECTION_HEADER>(sectionsAt + i * sizeof(IMAGE_SECTION_HEADER));
      // A zero VirtualSize would make the section match no address, so the raw size stands in.
      const DWORD size = s.Misc.VirtualSize ? s.Misc.VirtualSize : s.SizeOfRawData;
      if (rva >= s.VirtualAddress && rva < s.VirtualAddress + size) return rva - s.VirtualAddress + s.PointerToRawData;
    }
    throw std::runtime_error("an address outside every section");
  };

  const auto exports = nt.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
  if (exports.Size != 0) {
    const auto table = file.At<IMAGE_EXPORT_DIRECTORY>(offsetOf(exports.VirtualAddress));
    const size_t names = offsetOf(table.AddressOfNames);
    for (DWORD i = 0; i < table.NumberOfNames; ++i)
      image.exports.push_back(file.StringAt(offsetOf(file.At<DWORD>(names + i * sizeof(DWORD)))));
  }

  const auto directory = nt.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (directory.Size == 0) return image;
  // The list ends at a descriptor whose Name is zero; the directory's size is not used as a bound.
  for (size_t at = offsetOf(directory.VirtualAddress);; at += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
    const auto descriptor = file.At<IMAGE_IMPORT_DESCRIPTOR>(at);
    if (descriptor.Name == 0) break;
    PeImport import{file.StringAt(offsetOf(descriptor.Name)), {}};
    // OriginalFirstThunk keeps the names even where FirstThunk was bound to addresses beforehand;
    // images without it have only FirstThunk.
    const DWORD thunks = descriptor.OriginalFirstThunk ? descriptor.OriginalFirstThunk : descriptor.FirstThunk;
    for (size_t t = offsetOf(thunks);; t += sizeof(Thunk)) {
      const Thunk thunk = file.At<Thunk>(t);
      if (thunk == 0) break;
      // The top bit marks an import by ordinal, held in the low 16 bits: 0x80000010 in a PE32
      // image becomes #16. Otherwise the value is the RVA of a hint followed by the name.
      if (thunk & ordinalFlag)
        import.functions.push_back("#" + std::to_string(thunk & 0xFFFF));
      else
        import.functions.push_back(
            file.StringAt(offsetOf(static_cast<DWORD>(thunk)) + offsetof(IMAGE_IMPORT_BY_NAME, Name)));
    }
    image.imports.push_back(std::move(import));
  }
  return image;
}

}  // namespace

PeImage ReadPeImage(const std::wstring& path) {
  const File file(path);
  const auto dos = file.At<IMAGE_DOS_HEADER>(0);
  if (dos.e_magic != IMAGE_DOS_SIGNATURE) throw std::runtime_error("no MZ header");
  const size_t ntAt = static_cast<size_t>(dos.e_lfanew);
  if (file.At<DWORD>(ntAt) != IMAGE_NT_SIGNATURE) throw std::runtime_error("no PE header");
  // Magic lies at the same offset in both layouts, so the 32-bit struct can locate it before the
  // image's size is known.
  const WORD magic = file.At<WORD>(ntAt + offsetof(IMAGE_NT_HEADERS32, OptionalHeader.Magic));
  if (magic == IMAGE_NT_OPTIONAL_HDR32_MAGIC)
    return ReadImage<IMAGE_NT_HEADERS32, DWORD>(file, ntAt, IMAGE_ORDINAL_FLAG32);
  if (magic == IMAGE_NT_OPTIONAL_HDR64_MAGIC)
    return ReadImage<IMAGE_NT_HEADERS64, ULONGLONG>(file, ntAt, IMAGE_ORDINAL_FLAG64);
  throw std::runtime_error("neither PE32 nor PE32+");
}

}  // namespace dlltest
