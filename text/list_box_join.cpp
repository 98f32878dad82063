#include "text/text_win.h"

namespace ravot {

namespace {

// One item of a list box of our own (a Unicode window, same process): the wide
// messages give its text as it stands, no conversion needed.
std::wstring ReadOwnListItem(HWND listBox, int index) {
  const LRESULT length = SendMessageW(listBox, LB_GETTEXTLEN, index, 0);
  if (length <= 0) return {};  // LB_ERR for an index past the end
  std::wstring item(static_cast<size_t>(length) + 1, L'\0');
  const LRESULT copied = SendMessageW(listBox, LB_GETTEXT, index, reinterpret_cast<LPARAM>(item.data()));
  item.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
  return item;
}

}  // namespace

std::wstring JoinListBoxItems(HWND listBox) {
  if (!listBox || ReadOwnListItem(listBox, 0).empty()) return {};
  const LRESULT count = SendMessageW(listBox, LB_GETCOUNT, 0, 0);
  std::wstring joined;
  for (int index = 0; index < count; ++index) joined += L"(" + ReadOwnListItem(listBox, index) + L"), ";
  joined.resize(joined.size() - 2);
  return joined;
}

}  // namespace ravot
