// The replacement engine of the text effects.
#pragma once
#include <string>
#include <string_view>

namespace ravot {

// Replaces every occurrence of `find` in `text`, ignoring letter case
// (LowerCaseLetter), by `replacement`, inserted as it stands. Occurrences are
// taken from left to right without overlapping, and the search goes on behind
// each inserted replacement, so a replacement is never searched again. An empty
// `find` occurs nowhere: the text comes back unchanged.
// In-out: `text` holds the result, and the result is returned.
std::wstring& ReplaceAllText(std::wstring& text, std::wstring_view find, std::wstring_view replacement);

}  // namespace ravot
