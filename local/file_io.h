// Whole-file reads and writes of 8-bit text; each opens its one file and closes
// it before returning.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace ravot {

// The file's bytes; nothing when it cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::wstring& path);

// Creates the file, or empties it if it exists, and writes the bytes. Failures
// are not reported.
void WriteWholeFile(const std::wstring& path, std::string_view bytes);

}  // namespace ravot
