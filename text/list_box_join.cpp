/*
 * Joins a list box's items as "(a), (b)", giving an empty text for a null handle or when the first
 * item is empty.
 */
#include "own/own.h"
#include "text/text_win.h"

namespace ravot {

std::wstring JoinListBoxItems(HWND listBox) {
  if (!listBox || OwnListItemText(listBox, 0).empty()) return {};
  const LRESULT count = SendToOwnWindow(listBox, LB_GETCOUNT);
  std::wstring joined;
  for (int index = 0; index < count; ++index) joined += L"(" + OwnListItemText(listBox, index) + L"), ";
  joined.resize(joined.size() - 2);
  return joined;
}

}  // namespace ravot
