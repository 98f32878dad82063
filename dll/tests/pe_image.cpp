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
    if (offset > bytes_.size() || bytes_.size() - offset < sizeof(T)) throw std::runtime_error("truncated image");
    T value;
    std::memcpy(&value, bytes_.data() + offset, sizeof(T));
    return value;
  }
  std::string StringAt(size_t offset) const {
    std::string text;
    for (char c; (c = At<char>(offset)) != '\0'; ++offset) text += c;
    return text;
  }

 private:
  std::vector<char> bytes_;
};

}  // namespace

PeImage ReadPeImage(const std::wstring& path) {
  const File file(path);
  const auto dos = file.At<IMAGE_DOS_HEADER>(0);
  if (dos.e_magic != IMAGE_DOS_SIGNATURE) throw std::runtime_error("no MZ header");
  const size_t ntAt = static_cast<size_t>(dos.e_lfanew);
  const auto nt = file.At<IMAGE_NT_HEADERS32>(ntAt);
  if (nt.Signature != IMAGE_NT_SIGNATURE) throw std::runtime_error("no PE header");
  PeImage image;
  image.machine = nt.FileHeader.Machine;
  image.magic = nt.OptionalHeader.Magic;
  if (image.magic != IMAGE_NT_OPTIONAL_HDR32_MAGIC) throw std::runtime_error("not PE32");
  image.osMajor = nt.OptionalHeader.MajorOperatingSystemVersion;
  image.osMinor = nt.OptionalHeader.MinorOperatingSystemVersion;
  image.subsystemMajor = nt.OptionalHeader.MajorSubsystemVersion;
  image.subsystemMinor = nt.OptionalHeader.MinorSubsystemVersion;
  image.delayImportSize = nt.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_DELAY_IMPORT].Size;

  const size_t sectionsAt = ntAt + offsetof(IMAGE_NT_HEADERS32, OptionalHeader) + nt.FileHeader.SizeOfOptionalHeader;
  auto offsetOf = [&](DWORD rva) -> size_t {
    for (WORD i = 0; i < nt.FileHeader.NumberOfSections; ++i) {
      const auto s = file.At<IMAGE_SECTION_HEADER>(sectionsAt + i * sizeof(IMAGE_SECTION_HEADER));
      const DWORD size = s.Misc.VirtualSize ? s.Misc.VirtualSize : s.SizeOfRawData;
      if (rva >= s.VirtualAddress && rva < s.VirtualAddress + size) return rva - s.VirtualAddress + s.PointerToRawData;
    }
    throw std::runtime_error("an address outside every section");
  };

  const auto directory = nt.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (directory.Size == 0) return image;
  for (size_t at = offsetOf(directory.VirtualAddress);; at += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
    const auto descriptor = file.At<IMAGE_IMPORT_DESCRIPTOR>(at);
    if (descriptor.Name == 0) break;
    PeImport import{file.StringAt(offsetOf(descriptor.Name)), {}};
    const DWORD thunks = descriptor.OriginalFirstThunk ? descriptor.OriginalFirstThunk : descriptor.FirstThunk;
    for (size_t t = offsetOf(thunks);; t += sizeof(DWORD)) {
      const DWORD thunk = file.At<DWORD>(t);
      if (thunk == 0) break;
      if (thunk & IMAGE_ORDINAL_FLAG32)
        import.functions.push_back("#" + std::to_string(thunk & 0xFFFF));
      else
        import.functions.push_back(file.StringAt(offsetOf(thunk) + offsetof(IMAGE_IMPORT_BY_NAME, Name)));
    }
    image.imports.push_back(std::move(import));
  }
  return image;
}

}  // namespace dlltest
