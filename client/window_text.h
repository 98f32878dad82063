// Text at the boundary: the program's strings are std::wstring; everything that
// crosses to the client, to the profile services and to files is Windows-1252.
// These two functions are the only conversion between the two.
#pragma once
#include <string>
#include <string_view>

namespace ravot {

// A character that Windows-1252 cannot hold becomes "?".
std::string ToWindows1252(std::wstring_view text);
std::wstring FromWindows1252(std::string_view bytes);

}  // namespace ravot
