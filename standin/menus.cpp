// The client's menus and dialogs (see standin/menus.h).
#include "standin/menus.h"

#include <windows.h>

#include <climits>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/own_window_text.h"
#include "standin/children.h"
#include "standin/commands.h"
#include "standin/message_boxes.h"
#include "standin/modules.h"
#include "standin/registry.h"
#include "standin/slow_building.h"
#include "standin/rooms.h"
#include "standin/state.h"
#include "standin/windows.h"

namespace standin {

namespace {

constexpr DWORD kChildStyle = WS_CHILD | WS_VISIBLE;
constexpr char kParentalKeyword[] = "aol://4344:1580.prntcon.12263709.564517913";
constexpr int kNever = INT_MAX;
constexpr UINT_PTR kProfileTextTimer = 1;
constexpr UINT kRoomBoxGoneMs = 250;

struct Behaviour {
  bool profileWindow = true;
  bool profileAnswer = true;
  int profileDelayMs = 0;
  int mailPrefsClicks = 1;
  int mailPrefsBoxes = 6;
  std::string mailPrefsChecks = "000000";
  int roomDelayMs = 0;
  int roomRefusePresses = 0;
  int roomNoticePresses = 0;
  std::string roomBoxButton = "OK";
  bool parental = true;
  int parentalClicks = 1;
  int parentalOpenMs = 0;
  std::string parentalText = "Set Parental Controls";
};

struct Pick {
  int icon;
  UINT id;
};

struct MenusState {
  Behaviour behaviour;
  std::vector<Pick> picks;
  std::map<std::string, std::string> profiles;  // screen name to profile, Windows-1252
  std::string savedMailPrefs;
  int prefsClicks = 0;
  int parentalClicks = 0;
  int parentalWindows = 0, parentalModals = 0, parentalToOpen = 0;
  std::deque<std::string> roomsToEnter;  // delayed room entries, in order
  std::set<HWND> topWindows;             // modal windows and boxes of ours, closed on reset
};

MenusState& Menus() {
  static MenusState state;
  return state;
}

int PressesArg(const std::string& value) { return value == "never" ? kNever : NumberArg({value}, 0); }

void RegisterOnce(const char* name, const char* system) {
  WNDCLASSA wc{};
  if (!GetClassInfoA(GetModuleHandleA(nullptr), name, &wc)) Superclass(system, name);
}

HWND CreateTopWindow(const std::string& tag, const char* caption, int w, int h) {
  HWND window = CreateTracked(tag, "_AOL_Modal", caption, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 300, 200,
                              w, h, Client().frame);
  Menus().topWindows.insert(window);
  return window;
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
  HMENU menu = BuildPopup({{kThirdOne, "Entry &One"},
                           {kThirdTwo, "Entry &Two"},
                           {0, nullptr},
                           {kThirdThree, "Entry T&hree"},
                           {kThirdFour, "Entry &Four"},
                           {kThirdFive, "Entry F&ive"}});
  HMENU more = BuildPopup({{kThirdMoreOne, "More &One"}, {kThirdMoreTwo, "More &Two"}});
  AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(more), "&More");
  return menu;
}

HMENU SixthIconMenu() {
  return BuildPopup(
      {{kSixthA, "Entry &A"}, {kSixthB, "Entry &B"}, {kSixthPreferences, "&Preferences"}, {kSixthD, "Entry &D"}});
}

HMENU TenthIconMenu() {
  return BuildPopup({{kTenthW, "Entry &W"},
                     {kTenthX, "Entry &X"},
                     {kTenthProfile, "Get a &Member's Profile"},
                     {kTenthZ, "Entry &Z"}});
}

HWND OpenProfileRequest(const std::string& tag, const std::string& name);
HWND OpenPreferences(const std::string& tag);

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
  Menus().picks.push_back({number, id});
  if (id == kSixthPreferences) OpenPreferences("prefs");
  if (id == kTenthProfile && Menus().behaviour.profileWindow) OpenProfileRequest("getprofile", {});
}

// ---- Member profiles -------------------------------------------------------------

void LayOutRow(HWND window) {
  int y = 4;
  for (HWND c = GetWindow(window, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT), y += 28) MoveWindow(c, 4, y, 240, 24, TRUE);
}

void ProfileTimer(HWND window, UINT_PTR id) {
  KillTimer(window, id);
  auto it = Menus().profiles.find(InfoOf(window)->name);
  if (it != Menus().profiles.end())
    SetWindowTextA(FindWindowExA(window, nullptr, "_AOL_View", nullptr), it->second.c_str());
}

const ChildKind kProfile{.timer = ProfileTimer};

HWND OpenProfile(const std::string& tag, const std::string& name, const std::string& text) {
  HWND window = OpenChild(tag, "Member Profile");
  RememberChild(window, {&kProfile, name});
  const int delay = Menus().behaviour.profileDelayMs;
  CreateTracked(tag + "/view", "_AOL_View", delay > 0 ? "" : text.c_str(),
                kChildStyle | WS_BORDER | ES_MULTILINE | ES_READONLY, 4, 4, 300, 200, window);
  if (delay > 0) SetTimer(window, kProfileTextTimer, static_cast<UINT>(delay), nullptr);
  return window;
}

void ProfileRequestClicked(HWND window, int number) {
  if (number != 1 || !Menus().behaviour.profileAnswer) return;
  const std::string name = ravot::OwnWindowText<char>(FindWindowExA(window, nullptr, "_AOL_Edit", nullptr));
  auto it = Menus().profiles.find(name);
  if (it == Menus().profiles.end())
    ShowClientBoxSoon("There is no member profile for \"" + name + "\".", MB_ICONINFORMATION);
  else
    OpenProfile("profile", name, it->second);
}

const ChildKind kProfileRequest{.iconClicked = ProfileRequestClicked, .layOut = LayOutRow};

HWND OpenProfileRequest(const std::string& tag, const std::string& name) {
  HWND window = OpenChild(tag, "Get a Member's Profile");
  RememberChild(window, {&kProfileRequest, {}});
  MakeInDrawnOrder({[&] {
                      CreateTracked(tag + "/name", "_AOL_Edit", name.c_str(),
                                    kChildStyle | WS_BORDER | ES_AUTOHSCROLL, 0, 0, 10, 10, window);
                    },
                    [&] {
                      CreateIcon(window, tag + "/icon1", 1, 0, 0);
                      CreateIcon(window, tag + "/icon2", 2, 0, 0);
                    }});
  LayOutRow(window);
  return window;
}

// ---- Preferences and Mail Preferences ---------------------------------------

void MailPrefsClicked(HWND window, int number) {
  if (number != 1) return;
  std::string states;
  for (HWND box = FindWindowExA(window, nullptr, "_AOL_Checkbox", nullptr); box;
       box = FindWindowExA(window, box, "_AOL_Checkbox", nullptr))
    states += SendMessageA(box, BM_GETCHECK, 0, 0) == BST_CHECKED ? '1' : '0';
  Menus().savedMailPrefs = states;
  PostMessageA(window, kCloseSelf, 0, 0);
}

bool IsMailPreferences(HWND window) { return TagOf(window).ends_with("mailprefs"); }

HWND OpenMailPreferences(const std::string& tag) {
  const Behaviour& b = Menus().behaviour;
  HWND window = CreateTopWindow(tag, "Mail Preferences", 300, 260);
  MakeInDrawnOrder({[&] {
                      for (int i = 1; i <= b.mailPrefsBoxes; ++i) {
                        const std::string boxTag = tag + "/box" + std::to_string(i);
                        HWND box = CreateTracked(boxTag, "_AOL_Checkbox", ("Choice " + std::to_string(i)).c_str(),
                                                 kChildStyle | BS_AUTOCHECKBOX, 8, 4 + 24 * (i - 1), 200, 20, window);
                        const bool checked =
                            i <= static_cast<int>(b.mailPrefsChecks.size()) && b.mailPrefsChecks[i - 1] == '1';
                        SendMessageA(box, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
                      }
                    },
                    [&] { CreateIcon(window, tag + "/icon1", 1, 8, 4 + 24 * b.mailPrefsBoxes); }});
  return window;
}

// Whether this click, counted, is the one at which a window opens (0: none is).
bool OpensAt(int& clicks, int wanted) { return wanted > 0 && ++clicks == wanted; }

void PreferencesClicked(HWND, int number) {
  if (number == 3 && OpensAt(Menus().prefsClicks, Menus().behaviour.mailPrefsClicks)) OpenMailPreferences("mailprefs");
}

const ChildKind kPreferences{.iconClicked = PreferencesClicked, .layOut = LayOutRow};

HWND OpenPreferences(const std::string& tag) {
  HWND window = OpenChild(tag, "Preferences");
  RememberChild(window, {&kPreferences, {}});
  Menus().prefsClicks = 0;
  // The icons first, unless the client builds slowly: then either may come first.
  MakeInDrawnOrder({[&] {
                      for (int i = 1; i <= 4; ++i) CreateIcon(window, tag + "/icon" + std::to_string(i), i, 0, 0);
                    },
                    [&] {
                      for (const char* page : {"General", "Mail", "Font", "Marketing"})
                        CreateTracked(tag + "/" + page, "_AOL_Static", page, kChildStyle, 0, 0, 10, 10, window);
                    }});
  LayOutRow(window);
  return window;
}

// ---- Parental Controls -----------------------------------------------------------

// "parental", "parental2", ...: the n-th window of its kind while a test lasts.
std::string Numbered(const char* name, int& opened) {
  return ++opened == 1 ? name : name + std::to_string(opened);
}

void OpenParentalModal() {
  const std::string tag = Numbered("parental-modal", Menus().parentalModals);
  HWND window = CreateTopWindow(tag, "Parental Controls", 300, 120);
  MakeInDrawnOrder({[&] {
                      CreateTracked(tag + "/text", "_AOL_Static", Menus().behaviour.parentalText.c_str(), kChildStyle,
                                    8, 8, 280, 40, window);
                    },
                    [&] { CreateIcon(window, tag + "/icon1", 1, 8, 56); }});
}

void ParentalClicked(HWND, int number) {
  if (number == 1 && OpensAt(Menus().parentalClicks, Menus().behaviour.parentalClicks)) OpenParentalModal();
}

const ChildKind kParental{.iconClicked = ParentalClicked, .layOut = LayOutRow};

void OpenParentalControls() {
  const std::string tag = Numbered("parental", Menus().parentalWindows);
  HWND window = OpenChild(tag, "Parental Controls");
  RememberChild(window, {&kParental, {}});
  Menus().parentalClicks = 0;
  MakeInDrawnOrder({[&] {
                      CreateTracked(tag + "/static", "_AOL_Static", "Parental Controls", kChildStyle, 0, 0, 10, 10,
                                    window);
                    },
                    [&] {
                      CreateIcon(window, tag + "/icon1", 1, 0, 0);
                      CreateIcon(window, tag + "/icon2", 2, 0, 0);
                    }});
  LayOutRow(window);
}

void CALLBACK OpenLaterParentalControls(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  if (Menus().parentalToOpen == 0) return;  // reset meanwhile
  --Menus().parentalToOpen;
  OpenParentalControls();
}

LRESULT CALLBACK ModalProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  if (m == kIconClicked) {
    if (IsMailPreferences(w)) MailPrefsClicked(w, static_cast<int>(wp));
    return 0;
  }
  if (m == kCloseSelf) {
    DestroyWindow(w);
    return 0;
  }
  if (m == WM_NCDESTROY) Menus().topWindows.erase(w);
  return DefWindowProcA(w, m, wp, lp);
}

// ---- Room entry ------------------------------------------------------------------

// A dialog template in memory: the header, then each item on a DWORD boundary.
class DialogTemplate {
 public:
  DialogTemplate(DWORD style, const std::wstring& caption, short cx, short cy, WORD items) {
    Dword(style);
    Dword(0);
    words_.insert(words_.end(), {items, 0, 0, static_cast<WORD>(cx), static_cast<WORD>(cy), 0, 0});
    Text(caption);
  }
  void Item(DWORD style, short x, short y, short cx, short cy, WORD id, WORD systemClass, const std::wstring& text) {
    if (words_.size() % 2) words_.push_back(0);
    Dword(style);
    Dword(0);
    words_.insert(words_.end(), {static_cast<WORD>(x), static_cast<WORD>(y), static_cast<WORD>(cx),
                                 static_cast<WORD>(cy), id, 0xFFFF, systemClass});
    Text(text);
    words_.push_back(0);  // no creation data
  }
  const DLGTEMPLATE* get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

 private:
  void Dword(DWORD v) { words_.insert(words_.end(), {LOWORD(v), HIWORD(v)}); }
  void Text(const std::wstring& s) {
    words_.insert(words_.end(), s.begin(), s.end());
    words_.push_back(0);
  }
  std::vector<WORD> words_;
};

constexpr WORD kButtonClass = 0x0080, kStaticClass = 0x0082;

// The box counts the presses of its button and goes at the last one needed:
// hidden at once, as the system's own boxes are, destroyed a moment later.
INT_PTR CALLBACK RoomBoxProc(HWND box, UINT m, WPARAM wp, LPARAM lp) {
  switch (m) {
    case WM_INITDIALOG: {
      SetWindowLongPtrA(box, DWLP_USER, lp);
      Track(box, "roombox");
      int buttons = 0, statics = 0;
      for (HWND c = GetWindow(box, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        char cls[16] = {};
        GetClassNameA(c, cls, sizeof cls);
        const bool button = lstrcmpiA(cls, "Button") == 0;
        Track(c, std::string("roombox/") + (button ? "Button" : "Static") + std::to_string(button ? ++buttons : ++statics));
      }
      SendDlgItemMessageA(box, 2, STM_SETICON, reinterpret_cast<WPARAM>(LoadIcon(nullptr, IDI_EXCLAMATION)), 0);
      return TRUE;
    }
    case WM_COMMAND:
      if (LOWORD(wp) == IDOK && HIWORD(wp) == BN_CLICKED) {
        LONG_PTR left = GetWindowLongPtrA(box, DWLP_USER);
        if (left != kNever) SetWindowLongPtrA(box, DWLP_USER, --left);
        if (left == 0) {
          ShowWindow(box, SW_HIDE);
          SetTimer(box, 1, kRoomBoxGoneMs, nullptr);
        }
      }
      return TRUE;
    case WM_TIMER:
      DestroyWindow(box);
      return TRUE;
    case WM_NCDESTROY:
      Menus().topWindows.erase(box);
      return FALSE;
  }
  return FALSE;
}

// A box of our own: it may need several presses or carry another button.
void ShowRoomBox(const std::string& text, int presses) {
  DialogTemplate t(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_MODALFRAME | DS_CENTER,
                   ravot::FromWindows1252(kBoxCaption), 200, 70, 3);
  t.Item(WS_CHILD | WS_VISIBLE | SS_ICON, 10, 10, 20, 20, 2, kStaticClass, L"");
  t.Item(WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 75, 48, 50, 14, IDOK, kButtonClass,
         ravot::FromWindows1252(Menus().behaviour.roomBoxButton));
  t.Item(WS_CHILD | WS_VISIBLE, 40, 10, 150, 30, 3, kStaticClass, ravot::FromWindows1252(text));
  HWND box = CreateDialogIndirectParamA(GetModuleHandleA(nullptr), t.get(), Client().frame, RoomBoxProc, presses);
  Menus().topWindows.insert(box);
}

// The front-most room of the rooms module, or 0.
HWND FrontRoom() {
  for (HWND c = FindWindowExA(Client().mdi, nullptr, "AOL Child", nullptr); c;
       c = FindWindowExA(Client().mdi, c, "AOL Child", nullptr)) {
    const ChildInfo* info = InfoOf(c);
    if (info && FindRoom(info->name) == c) return c;
  }
  return nullptr;
}

// Entering a room takes the user from the room that is open (its window now
// shows the new room), or opens one.
void EnterRoom(const std::string& name) {
  Behaviour& b = Menus().behaviour;
  if (b.roomNoticePresses) {
    // The box first: it shows before the caption changes.
    ShowRoomBox("You are now in " + name + ".", b.roomNoticePresses);
    b.roomNoticePresses = 0;
  }
  if (HWND room = FrontRoom()) {
    InfoOf(room)->name = name;
    SetWindowTextA(room, name.c_str());
  } else {
    OpenRoom(name, {Client().screenName});
  }
}

void CALLBACK EnterDelayedRoom(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  if (Menus().roomsToEnter.empty()) return;
  const std::string name = Menus().roomsToEnter.front();
  Menus().roomsToEnter.pop_front();
  EnterRoom(name);
}

void RoomKeyword(const std::string& name) {
  if (name.empty()) return;
  Behaviour& b = Menus().behaviour;
  // Without a room-entry behaviour asked for, a room keyword opens the room as
  // the rooms module always has.
  if (!b.roomRefusePresses && b.roomDelayMs <= 0 && !b.roomNoticePresses) {
    OpenRoom(name, {Client().screenName});
    return;
  }
  if (const int presses = b.roomRefusePresses) {
    b.roomRefusePresses = 0;
    const std::string text = "The room " + name + " is full.";
    if (presses == 1 && b.roomBoxButton == "OK")
      ShowClientBoxSoon(text, MB_ICONEXCLAMATION);  // the system's own box
    else
      ShowRoomBox(text, presses);
    return;
  }
  if (b.roomDelayMs > 0) {
    Menus().roomsToEnter.push_back(name);
    SetTimer(nullptr, 0, static_cast<UINT>(b.roomDelayMs), EnterDelayedRoom);
  } else {
    EnterRoom(name);
  }
}

void Reset() {
  EndMenu();
  for (HWND w : std::set<HWND>(Menus().topWindows)) DestroyWindow(w);
  Menus() = MenusState{};
}

}  // namespace

void InstallMenus() {
  RegisterOnce("_AOL_View", "EDIT");
  RegisterOnce("_AOL_Checkbox", "BUTTON");
  RegisterPlainClass("_AOL_Modal", ModalProc);

  AddFrameStep([](HWND frame) {
    SetMenu(frame, BuildMenuBar());
    DrawMenuBar(frame);
  });
  SetToolbarAction(3, [](HWND icon) { ShowIconMenu(icon, 3, ThirdIconMenu()); });
  SetToolbarAction(6, [](HWND icon) { ShowIconMenu(icon, 6, SixthIconMenu()); });
  SetToolbarAction(10, [](HWND icon) { ShowIconMenu(icon, 10, TenthIconMenu()); });

  for (const char* prefix : {"aol://2719:2-2-", "aol://2719:61-2-", "aol://2719:21-2-"}) AddKeyword(prefix, RoomKeyword);
  AddKeyword(kParentalKeyword, [](const std::string&) {
    const Behaviour& b = Menus().behaviour;
    if (!b.parental) return;
    if (b.parentalOpenMs <= 0) {
      OpenParentalControls();
      return;
    }
    ++Menus().parentalToOpen;
    SetTimer(nullptr, 0, static_cast<UINT>(b.parentalOpenMs), OpenLaterParentalControls);
  });

  AddCommand("picks", [](const Words&) {
    std::string out;
    for (const auto& p : Menus().picks)
      out += std::to_string(p.icon) + "\t" + std::to_string(p.id) + "\n";
    return out;
  });
  AddCommand("profile", [](const Words& args) {
    Menus().profiles[Utf8To1252(Arg(args, 0))] = Unhex(Arg(args, 1));
    return std::string("ok");
  });
  AddCommand("mailprefs", [](const Words&) { return Menus().savedMailPrefs; });
  // The user's own windows, open before an operation begins.
  AddCommand("userprofile", [](const Words& args) {
    return HandleText(OpenProfile("userprofile", {}, Unhex(Arg(args, 0))));
  });
  AddCommand("userrequest", [](const Words& args) {
    return HandleText(OpenProfileRequest("userrequest", Utf8To1252(Arg(args, 0))));
  });
  AddCommand("userprefs", [](const Words&) { return HandleText(OpenPreferences("userprefs")); });
  AddCommand("usermailprefs", [](const Words&) { return HandleText(OpenMailPreferences("usermailprefs")); });
  AddCommand("userbox", [](const Words& args) {
    ShowClientBoxSoon(Utf8To1252(Arg(args, 0)), MB_ICONINFORMATION);
    return std::string("ok");
  });

  auto flag = [](bool Behaviour::*field) {
    return [field](const std::string& v) { Menus().behaviour.*field = v == "1"; };
  };
  auto number = [](int Behaviour::*field) {
    return [field](const std::string& v) { Menus().behaviour.*field = NumberArg({v}, 0); };
  };
  auto presses = [](int Behaviour::*field) {
    return [field](const std::string& v) { Menus().behaviour.*field = PressesArg(v); };
  };
  auto text = [](std::string Behaviour::*field) {
    return [field](const std::string& v) { Menus().behaviour.*field = Utf8To1252(v); };
  };
  AddOption("profile-window", flag(&Behaviour::profileWindow));
  AddOption("profile-answer", flag(&Behaviour::profileAnswer));
  AddOption("profile-delay", number(&Behaviour::profileDelayMs));
  AddOption("mailprefs-clicks", number(&Behaviour::mailPrefsClicks));
  AddOption("mailprefs-boxes", number(&Behaviour::mailPrefsBoxes));
  AddOption("mailprefs-checks", text(&Behaviour::mailPrefsChecks));
  AddOption("room-delay", number(&Behaviour::roomDelayMs));
  AddOption("room-refuse", presses(&Behaviour::roomRefusePresses));
  AddOption("room-notice", presses(&Behaviour::roomNoticePresses));
  AddOption("room-box-button", text(&Behaviour::roomBoxButton));
  AddOption("parental", flag(&Behaviour::parental));
  AddOption("parental-clicks", number(&Behaviour::parentalClicks));
  AddOption("parental-open-ms", number(&Behaviour::parentalOpenMs));
  AddOption("parental-text", text(&Behaviour::parentalText));
  AddResetStep(Reset);
}

}  // namespace standin
