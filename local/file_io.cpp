#include "local/file_io.h"

#include "core/scoped_handle.h"

namespace ravot {

std::optional<std::string> ReadWholeFile(const std::wstring& path) {
  ScopedFile file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return std::nullopt;
  std::string bytes;
  char chunk[64 * 1024];
  for (;;) {
    DWORD read = 0;
    if (!ReadFile(file.get(), chunk, sizeof chunk, &read, nullptr)) return std::nullopt;
    if (read == 0) return bytes;
    bytes.append(chunk, read);
  }
}

void WriteWholeFile(const std::wstring& path, std::string_view bytes) {
  // Opened and then emptied rather than created anew: an existing file keeps its
  // attributes (CREATE_ALWAYS refuses a hidden or system file).
  ScopedFile file(
      CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file || !SetEndOfFile(file.get())) return;
  while (!bytes.empty()) {
    DWORD written = 0;
    if (!WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) || written == 0)
      return;
    bytes.remove_prefix(written);
  }
}

}  // namespace ravot
