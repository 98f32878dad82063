// The text operations that touch windows (library ravot_text_win).
#pragma once
#include <windows.h>

#include <string>
#include <string_view>

namespace ravot {

// The items of one of the program's own list boxes as "(a), (b), (c)"; empty
// when the first item is empty (an empty list box included).
std::wstring JoinListBoxItems(HWND listBox);

// Says a multi-line text in the open chat room line by line: lines longer than
// 3 characters are posted (cut to their first 92), each followed by a pause of
// 0.7 s, and every fourth line of the text adds a pause of 0.5 s. Nothing
// happens without a chat room or for an empty text.
void PostTextLines(std::wstring_view text);

}  // namespace ravot
