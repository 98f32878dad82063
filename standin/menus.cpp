// The client's menus (see standin/menus.h).
#include "standin/menus.h"

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "standin/commands.h"
#include "standin/modules.h"
#include "standin/preferences.h"
#include "standin/profiles.h"
#include "standin/registry.h"
#include "standin/state.h"
#include "standin/frame.h"

namespace standin {

namespace {

struct Pick {
  int icon;
  UINT id;
};

// The toolbar menus' entries chosen so far.
std::vector<Pick>& Picks() {
  static std::vector<Pick> picks;
  return picks;
}

// ---- The menu bar -----------------------------------------------------------------

void Append(HMENU menu, UINT id, const std::string& text) { AppendMenuA(menu, MF_STRING, id, text.c_str()); }

HMENU BuildMenuBar() {
  HMENU file = CreatePopupMenu();
  Append(file, kFileNew, "&New\tCtrl+N");
  Append(file, kFileOpen, "&Open...\tCtrl+O");
  AppendMenuA(file, MF_SEPARATOR, 0, nullptr);
  HMENU recent = CreatePopupMenu();
  Append(recent, kFileRecentLobby, "Lobby Log");
  Append(recent, kFileRecentMail, "Mail Log");
  AppendMenuA(file, MF_POPUP, reinterpret_cast<UINT_PTR>(recent), "&Recent");
  Append(file, kFileSignOff, "Sign &Off");
  Append(file, kFileCafe, "Caf\xC9 Corner");  // capital E with acute accent
  Append(file, kFileLong, std::string(95, '-') + " tail end");

  HMENU edit = CreatePopupMenu();
  Append(edit, kEditCut, "Cu&t\tCtrl+X");
  Append(edit, kEditPaste, "&Paste\tCtrl+V");

  HMENU chat = CreatePopupMenu();
  Append(chat, kChatLog, "Chat &Log");
  Append(chat, kChatPeople, "&People Here");

  HMENU help = CreatePopupMenu();
  Append(help, kHelpAbout, "&About the Client");

  HMENU bar = CreateMenu();
  AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
  AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(edit), "&Edit");
  AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(chat), "&Chat");
  AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(help), "&Help");
  return bar;
}

// ---- Toolbar popup menus -------------------------------------------------------

struct MenuEntry {
  UINT id;  // 0: a separator
  const char* text;
};

HMENU BuildPopup(const std::vector<MenuEntry>& entries) {
  HMENU menu = CreatePopupMenu();
  for (const auto& e : entries) {
    if (e.id)
      Append(menu, e.id, e.text);
    else
      AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  }
  return menu;
}

HMENU ThirdIconMenu() {
  HMENU menu = BuildPopup({{kThirdOne, "&Back Soon"},
                           {kThirdTwo, "At &Lunch"},
                           {0, nullptr},
                           {kThirdThree, "On the &Phone"},
                           {kThirdFour, "&Stepped Out"},
                           {kThirdFive, "&Gone for the Day"}});
  HMENU more = BuildPopup({{kThirdMoreOne, "&Sleeping"}, {kThirdMoreTwo, "&Working"}});
  AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(more), "&More");
  return menu;
}

HMENU SixthIconMenu() {
  return BuildPopup(
      {{kSixthA, "&Screen Names"}, {kSixthB, "Pass&word"}, {kSixthPreferences, "&Preferences"}, {kSixthD, "S&ounds"}});
}

HMENU TenthIconMenu() {
  return BuildPopup({{kTenthW, "&Find a Member"},
                     {kTenthX, "&Locate a Member Online"},
                     {kTenthProfile, "Get a &Member's Profile"},
                     {kTenthZ, "&Invite to Chat"}});
}

// A key of the person's that the client's menu takes its time over
// ("holdmenukey"): when the menu's loop takes it from the input, before it
// acts on it, the client is busy for a while, and says so (kMenuKeyHeldEvent).
struct HeldKey {
  WORD key = 0;
  DWORD ms = 0;
};
HeldKey g_heldKey;
HHOOK g_menuFilter = nullptr;
HANDLE g_keyHeld = nullptr;

// The menu's loop shows this hook each message it takes, before it acts on it.
// A key that came as input carries its scan code; those posted to the menu
// from outside carry none.
LRESULT CALLBACK MenuFilter(int code, WPARAM wp, LPARAM lp) {
  const auto* msg = reinterpret_cast<const MSG*>(lp);
  if (code == MSGF_MENU && g_heldKey.key && msg->message == WM_KEYDOWN && msg->wParam == g_heldKey.key &&
      msg->lParam != 0) {
    const DWORD ms = std::exchange(g_heldKey, HeldKey{}).ms;
    SetEvent(g_keyHeld);
    Sleep(ms);
  }
  return CallNextHookEx(nullptr, code, wp, lp);
}

std::string HoldMenuKey(const Words& args) {
  if (!g_keyHeld) g_keyHeld = CreateEventW(nullptr, FALSE, FALSE, kMenuKeyHeldEvent);
  if (!g_menuFilter) g_menuFilter = SetWindowsHookExA(WH_MSGFILTER, MenuFilter, nullptr, GetCurrentThreadId());
  g_heldKey = {static_cast<WORD>(NumberArg(args, 0)), static_cast<DWORD>(NumberArg(args, 1))};
  return "ok";
}

// Opens the icon's menu under it and acts on the entry chosen. The menu's own
// loop takes what comes from outside meanwhile (the keys, the control channel).
void ShowIconMenu(HWND icon, int number, HMENU menu) {
  RECT r;
  GetWindowRect(icon, &r);
  UINT id = 0;
  {
    OutsideScope outside;
    id = static_cast<UINT>(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_LEFTALIGN | TPM_TOPALIGN, r.left,
                                          r.bottom, 0, Client().frame, nullptr));
  }
  DestroyMenu(menu);
  Picks().push_back({number, id});
  if (id == kSixthPreferences) ChoosePreferences();
  if (id == kTenthProfile) ChooseGetAMembersProfile();
}

}  // namespace

void InstallMenus() {
  AddFrameStep([](HWND frame) {
    SetMenu(frame, BuildMenuBar());
    DrawMenuBar(frame);
  });
  SetToolbarAction(3, [](HWND icon) { ShowIconMenu(icon, 3, ThirdIconMenu()); });
  SetToolbarAction(6, [](HWND icon) { ShowIconMenu(icon, 6, SixthIconMenu()); });
  SetToolbarAction(10, [](HWND icon) { ShowIconMenu(icon, 10, TenthIconMenu()); });
  AddCommand("picks", [](const Words&) {
    std::string out;
    for (const auto& p : Picks()) out += std::to_string(p.icon) + "\t" + std::to_string(p.id) + "\n";
    return out;
  });
  AddCommand("holdmenukey", HoldMenuKey);
  AddResetStep([] {
    EndMenu();
    Picks().clear();
    g_heldKey = {};
  });
}

}  // namespace standin
