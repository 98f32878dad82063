// Text at the boundary: the program's strings are std::wstring; everything that
// crosses to the client, to the profile services and to files is Windows-1252,
// and the stand-in's control channel speaks UTF-8. These are the only
// conversions between them in the whole tree.
#pragma once
#include <string>
#include <string_view>

namespace ravot {

// A character that Windows-1252 cannot hold becomes "?": never a look-alike
// (no best-fit mapping), so "\u0100" does not become "A".
std::string ToWindows1252(std::wstring_view text);
std::wstring FromWindows1252(std::string_view bytes);

std::string ToUtf8(std::wstring_view text);
std::wstring FromUtf8(std::string_view bytes);

}  // namespace ravot
