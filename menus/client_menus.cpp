// Commands of the client's menu bar, run as the window system runs a picked
// item: WM_COMMAND with the item's identifier to the main window.
#include <cstring>

#include "client/client.h"
#include "menus/menus.h"
#include "text/lower_case.h"

namespace ravot {

namespace {

// Item texts are read into this many characters (99 and the NUL at most).
constexpr int kItemTextCharacters = 100;

// The whole buffer as GetMenuStringA leaves it: the item's text and its NUL in
// front, the spaces it was filled with behind; lowered. An identifier that
// names no item (a submenu's) leaves the spaces.
std::wstring LoweredItemBuffer(HMENU menu, UINT id) {
  char buffer[kItemTextCharacters];
  std::memset(buffer, ' ', sizeof buffer);
  GetMenuStringA(menu, id, buffer, kItemTextCharacters, MF_BYCOMMAND);
  return ToLowerCase(FromWindows1252(std::string_view(buffer, sizeof buffer)));
}

void SendMenuCommand(HWND frame, UINT id) { SendToClient(frame, WM_COMMAND, id, 0); }

}  // namespace

void RunClientMenuItem(int menuPosition, int itemPosition) {
  HWND frame = FindClientFrame();
  if (!frame) return;
  HMENU menu = GetSubMenu(GetMenu(frame), menuPosition);
  SendMenuCommand(frame, GetMenuItemID(menu, itemPosition));
}

void RunClientMenuItemByText(const std::wstring& searchText) {
  HWND frame = FindClientFrame();
  HMENU bar = frame ? GetMenu(frame) : nullptr;
  if (!bar) return;
  const std::wstring wanted = ToLowerCase(searchText);
  const int menus = GetMenuItemCount(bar);
  for (int p = 0; p < menus; ++p) {
    HMENU menu = GetSubMenu(bar, p);
    const int items = GetMenuItemCount(menu);  // -1 for no menu
    for (int j = 0; j < items; ++j) {
      const UINT id = GetMenuItemID(menu, j);
      if (LoweredItemBuffer(menu, id).find(wanted) != std::wstring::npos) {
        SendMenuCommand(frame, id);
        return;
      }
    }
  }
}

}  // namespace ravot
