// Popup menus of the client's toolbar icons, driven from the keyboard, and the
// two flows that open a window of the client through them.
#include <algorithm>

#include "client/client.h"
#include "menus/cursor_calls.h"
#include "menus/menu_seen.h"
#include "menus/menus.h"

namespace ravot {

namespace menus_detail {

const CursorCalls& SystemCursorCalls() {
  static const CursorCalls calls{GetCursorPos, SetCursorPos};
  return calls;
}

namespace {
CursorCalls g_cursorCalls = SystemCursorCalls();
}

const CursorCalls& ActiveCursorCalls() { return g_cursorCalls; }
void UseCursorCalls(const CursorCalls& calls) { g_cursorCalls = calls; }

namespace {
MenuSeen g_menuSeen = nullptr;
}

void WhenMenuSeen(MenuSeen call) { g_menuSeen = call; }

}  // namespace menus_detail

namespace {

// What the library picks from the toolbar's icon menus: the icon and the keys
// that reach the entry once the menu shows.
enum class IconMenuPick { ThirdDown5, ThirdDown4, ThirdDown2, ThirdUpRight, MemberProfile, MailPreferences };

struct IconMenuKeys {
  int icon;
  std::vector<WORD> keys;
};

const IconMenuKeys& KeysOf(IconMenuPick pick) {
  static const IconMenuKeys table[] = {
      {3, {VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN}},  // ThirdDown5
      {3, {VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN}},           // ThirdDown4
      {3, {VK_DOWN, VK_DOWN, VK_RETURN}},                             // ThirdDown2
      {3, {VK_UP, VK_RIGHT, VK_RETURN}},                              // ThirdUpRight
      {10, {VK_UP, VK_UP, VK_RETURN}},                                // MemberProfile: "Get a Member's Profile"
      {6, {VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN}},                    // MailPreferences: "Preferences"
  };
  return table[static_cast<int>(pick)];
}

bool Pick(IconMenuPick pick) {
  const IconMenuKeys& p = KeysOf(pick);
  return PickToolbarMenuEntry(p.icon, p.keys);
}

constexpr wchar_t kNoProfile[] = L"< No Profile >";
// The mail preferences icon is clicked again after this pause until the window shows.
constexpr double kMailPreferencesClickSeconds = 0.6;

// Puts the mouse cursor back where it was when the scope began.
class CursorKept {
 public:
  CursorKept() : known_(menus_detail::ActiveCursorCalls().getPosition(&place_) != 0) {}
  ~CursorKept() {
    if (known_) menus_detail::ActiveCursorCalls().setPosition(place_.x, place_.y);
  }
  CursorKept(const CursorKept&) = delete;
  CursorKept& operator=(const CursorKept&) = delete;

 private:
  POINT place_{};
  bool known_;
};

HWND FindToolbarIcon(int number) { return FindNthChild(FindClientToolbar(), "_AOL_Icon", number); }

// The popup menu's wait does not yield (core/wait.h, Yielding::Never).
HWND AwaitOpenedMenu(const OpenedWindow& menus, double limitSeconds) {
  HWND menu = nullptr;
  WaitFor([&] { return (menu = menus.Find()) != nullptr; }, limitSeconds, Yielding::Never);
  return menu;
}

// The menu's loop takes the thread's messages one at a time and, once it has
// acted on one, removes from the queue the first message of that kind. For a
// key that came as input (the person typing in the client while the menu
// opens) that is not always the key it acted on: posted messages come before
// input, so a key of ours posted meanwhile is removed unread, and the person's
// key is read again. Each of our keys therefore follows a key press that means
// nothing to a menu (VK_NONAME), which is removed in its place.
constexpr WORD kSpareKey = VK_NONAME;

// Posts the keys, each behind a spare one, while the menu shows: a menu that
// went away before the last key (a key of the person's closed it, or chose an
// entry) takes no more, and the pick did not choose its entry.
bool PostKeys(HWND menu, const std::vector<WORD>& keys) {
  for (WORD key : keys)
    if (!IsWindowVisible(menu) || !PostKeyPress(menu, kSpareKey) || !PostKeyPress(menu, key)) return false;
  return true;
}

// Whether the menu went once the keys had reached it: a menu that chose an
// entry goes at once. One still showing chose nothing (the keys chose none, or
// opened submenus, one for each Right): it is closed with an Escape for each
// level, so that no later pick's keys reach it. While the client's menu is open
// the program's windows wait with it, as for the menu's coming (core/wait.h).
bool ChoseAndWent(HWND menu, const std::vector<WORD>& keys) {
  const auto gone = [menu] { return !IsWindowVisible(menu); };
  if (WaitFor(gone, limits::kMenuKeysSeconds, Yielding::Never)) return true;
  const auto levels = 1 + std::count(keys.begin(), keys.end(), static_cast<WORD>(VK_RIGHT));
  for (long level = 0; level < levels; ++level)
    if (!PostKeyPress(menu, VK_ESCAPE)) return false;
  WaitFor(gone, limits::kMenuKeysSeconds, Yielding::Never);
  return false;
}

// The window a menu entry opens (one that `opened` did not note), once the
// client has handled the choice: it answers again once it has, and the window
// is there by then or a moment later (limits::kEntryWindowSeconds); 0 when it
// does not come, for the menu chose something else.
HWND AwaitEntryWindow(const OpenedWindow& opened) {
  if (!SendToClient(FindClientFrame(), WM_NULL)) return nullptr;
  const double limit = limits::ClientWindowSeconds() < limits::kEntryWindowSeconds ? limits::ClientWindowSeconds()
                                                                                   : limits::kEntryWindowSeconds;
  HWND window = nullptr;
  WaitFor([&] { return (window = opened.Find()) != nullptr; }, limit);
  return window;
}

// A client too busy to show the menu in time shows it once it gets to the
// click. Once the client answers again, the menu that the click opens then is
// closed, so that it is not left for the next pick's keys. Only the wait for
// the menu of the pick itself stays without yielding: this one yields, and
// yields first, so the program's windows get their messages as soon as that
// wait has ended.
void CloseLateMenu(HWND icon, const OpenedWindow& menus) {
  YieldToWindows();
  if (!SendToClient(icon, WM_NULL)) return;
  HWND menu = nullptr;
  if (WaitFor([&] { return (menu = menus.Find()) != nullptr; }, limits::kLateMenuSeconds))
    PostKeyPress(menu, VK_ESCAPE);
}

// The children of "Mail Preferences" that ApplyMailPreferences uses: its first
// six check boxes and its first icon.
struct MailPreferencesParts {
  HWND boxes[6] = {};
  HWND save = nullptr;

  explicit MailPreferencesParts(HWND mail) {
    for (int i = 0; i < 6; ++i) boxes[i] = FindNthChild(mail, "_AOL_Checkbox", i + 1);
    save = FindChild(mail, "_AOL_icon");
  }
  // What every such window has; the sixth box may be missing.
  bool HasWhatItAlwaysHas() const { return boxes[0] && boxes[1] && save; }
};

// Clicks the third icon of "Preferences" until a "Mail Preferences" window
// shows that was not there before, and gives the client one pause more after
// it found it.
HWND OpenMailPreferences(HWND icon) {
  const OpenedWindow opened(TopWindows("_AOL_Modal", L"Mail Preferences"));
  HWND mail = nullptr;
  bool answered = true;
  const bool shown = RepeatPasses([&] {
    answered = TryClickWindow(icon);
    if (!answered) return true;
    mail = opened.Find();
    WaitSeconds(kMailPreferencesClickSeconds);
    return mail != nullptr;
  });
  return shown && answered ? mail : nullptr;
}

}  // namespace

bool PickToolbarMenuEntry(int iconNumber, const std::vector<WORD>& keys) {
  HWND icon = FindToolbarIcon(iconNumber);
  // Without the icon no menu of the client comes: no keys go to anyone's menu.
  if (!icon) return false;
  CursorKept cursor;
  // Beyond the screen's corner (the screen's size in twips): the system leaves
  // the cursor in the corner, away from the menu.
  menus_detail::ActiveCursorCalls().setPosition(static_cast<int>(ScreenWidthTwips()),
                                                static_cast<int>(ScreenHeightTwips()));
  // Only a menu of the client's that its click opens takes the keys: never one
  // of another program, nor one that was showing already.
  const OpenedWindow menus(PopupMenusOf(icon));
  if (!PostClickWindow(icon)) return false;
  HWND menu = AwaitOpenedMenu(menus, limits::kPopupMenuSeconds);
  if (!menu) {
    CloseLateMenu(icon, menus);
    return false;
  }
  if (menus_detail::g_menuSeen) menus_detail::g_menuSeen(menu);
  return PostKeys(menu, keys) && ChoseAndWent(menu, keys);
}

bool PressThirdIconMenuDown5() { return Pick(IconMenuPick::ThirdDown5); }
bool PressThirdIconMenuDown4() { return Pick(IconMenuPick::ThirdDown4); }
bool PressThirdIconMenuDown2() { return Pick(IconMenuPick::ThirdDown2); }
bool PressThirdIconMenuUpRight() { return Pick(IconMenuPick::ThirdUpRight); }

std::wstring ReadMemberProfile(const std::wstring& screenName) {
  if (!FindClientMdiArea()) return {};
  // The user may have windows of each kind open, or an earlier call may have
  // left them at its limit: only the ones this call opens are its own.
  const OpenedWindow requests(ClientChildrenCaptioned(L"Get a Member's Profile"));
  if (!Pick(IconMenuPick::MemberProfile)) return {};

  HWND request = AwaitEntryWindow(requests), name = nullptr, icon = nullptr;
  if (!request || !WaitFor([&] {
        name = FindChild(request, "_AOL_Edit");
        icon = FindChild(request, "_AOL_Icon");
        return name && icon;
      }))
    return {};
  const OpenedWindow profiles(ClientChildrenCaptioned(L"Member Profile"));
  const OpenedWindow boxes(ClientMessageBoxes());
  if (!TryWriteWindowText(name, screenName) || !TryClickWindow(icon)) return {};
  YieldToWindows();

  // The profile is what the view shows in the first pass in which it is seen
  // and answers: a read the client left unanswered is no profile.
  HWND profile = nullptr, box = nullptr;
  std::optional<std::wstring> text;
  if (!WaitFor([&] {
        profile = profiles.Find();
        text = TryReadWindowText(FindChild(profile, "_AOL_View"));
        box = boxes.Find();
        return text || box;
      }))
    return {};
  YieldToWindows();

  if (box) {
    HWND ok = FindClientBoxButton(box, L"OK");
    if (ok && !TryPressSpaceKey(ok)) return kNoProfile;  // the answer came; only the box hangs
    PostCloseWindow(request);
    return kNoProfile;
  }
  PostCloseWindow(profile);
  PostCloseWindow(request);
  return *text;
}

bool ApplyMailPreferences() {
  if (!FindClientMdiArea()) return false;
  const OpenedWindow opened(ClientChildrenCaptioned(L"Preferences"));
  if (!Pick(IconMenuPick::MailPreferences)) return false;

  HWND preferences = AwaitEntryWindow(opened), icon = nullptr;
  if (!preferences || !WaitFor([&] {
        for (const wchar_t* page : {L"General", L"Mail", L"Font", L"Marketing"})
          if (!FindChild(preferences, "_AOL_Static", page)) return false;
        icon = FindNthChild(preferences, "_AOL_Icon", 3);
        return icon != nullptr;
      }))
    return false;
  HWND mail = OpenMailPreferences(icon);
  if (!mail) return false;

  // The boxes and the icon, once there. A window that lacks the sixth box
  // still gets the other two checks.
  MailPreferencesParts parts(nullptr);
  if (!WaitFor([&] { return (parts = MailPreferencesParts(mail)).HasWhatItAlwaysHas(); })) return false;
  if (!parts.boxes[5])
    WaitFor([&] { return (parts = MailPreferencesParts(mail)).boxes[5] != nullptr; }, limits::kOptionalChildSeconds);
  // Whatever the boxes show: the first and the sixth unticked, the second ticked
  // (all bits set), the third to fifth left alone.
  const std::pair<HWND, WPARAM> checks[] = {
      {parts.boxes[0], 0}, {parts.boxes[1], static_cast<WPARAM>(-1)}, {parts.boxes[5], 0}};
  for (const auto& [box, check] : checks)
    if (box && !SendToClient(box, BM_SETCHECK, check, 0)) return false;
  // Save closes "Mail Preferences": a press that closed its window did its work.
  if (!TryClickWindow(parts.save)) return false;
  YieldToWindows();
  PostCloseWindow(preferences);
  return true;
}

}  // namespace ravot
