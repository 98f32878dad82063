// Popup menus of the client's toolbar icons, driven from the keyboard, and the
// two flows that open a window of the client through them.
#include "client/client.h"
#include "menus/cursor_calls.h"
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

void Pick(IconMenuPick pick) {
  const IconMenuKeys& p = KeysOf(pick);
  PickToolbarMenuEntry(p.icon, p.keys);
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

// A key press and release, posted; false when the menu is gone.
bool PostKey(HWND menu, WORD key) { return PostToClient(menu, WM_KEYDOWN, key) && PostToClient(menu, WM_KEYUP, key); }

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
  if (WaitFor([&] { return (menu = menus.Find()) != nullptr; }, limits::kLateMenuSeconds)) PostKey(menu, VK_ESCAPE);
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

void PickToolbarMenuEntry(int iconNumber, const std::vector<WORD>& keys) {
  HWND icon = FindToolbarIcon(iconNumber);
  // Without the icon no menu of the client comes: no keys go to anyone's menu.
  if (!icon) return;
  CursorKept cursor;
  // Beyond the screen's corner (the screen's size in twips): the system leaves
  // the cursor in the corner, away from the menu.
  menus_detail::ActiveCursorCalls().setPosition(static_cast<int>(ScreenWidthTwips()),
                                                static_cast<int>(ScreenHeightTwips()));
  // Only a menu of the client's that its click opens takes the keys: never one
  // of another program, nor one that was showing already.
  const OpenedWindow menus(PopupMenusOf(icon));
  if (!PostToClient(icon, WM_LBUTTONDOWN) || !PostToClient(icon, WM_LBUTTONUP)) return;
  HWND menu = AwaitOpenedMenu(menus, limits::kPopupMenuSeconds);
  if (!menu) {
    CloseLateMenu(icon, menus);
    return;
  }
  for (WORD key : keys)
    if (!PostKey(menu, key)) return;
}

void PressThirdIconMenuDown5() { Pick(IconMenuPick::ThirdDown5); }
void PressThirdIconMenuDown4() { Pick(IconMenuPick::ThirdDown4); }
void PressThirdIconMenuDown2() { Pick(IconMenuPick::ThirdDown2); }
void PressThirdIconMenuUpRight() { Pick(IconMenuPick::ThirdUpRight); }

std::wstring ReadMemberProfile(const std::wstring& screenName) {
  if (!FindClientMdiArea()) return {};
  // The user may have windows of each kind open, or an earlier call may have
  // left them at its limit: only the ones this call opens are its own.
  const OpenedWindow requests(ClientChildrenCaptioned(L"Get a Member's Profile"));
  Pick(IconMenuPick::MemberProfile);

  HWND request = nullptr, name = nullptr, icon = nullptr;
  if (!WaitFor([&] {
        request = requests.Find();
        name = FindChild(request, "_AOL_Edit");
        icon = FindChild(request, "_AOL_Icon");
        return request && name && icon;
      }))
    return {};
  const OpenedWindow profiles(ClientChildrenCaptioned(L"Member Profile"));
  const OpenedWindow boxes(ClientMessageBoxes());
  if (!TryWriteWindowText(name, screenName) || !TryClickWindow(icon)) return {};
  YieldToWindows();

  // The profile is what the view shows in the pass in which it is first seen.
  HWND profile = nullptr, box = nullptr;
  std::wstring text;
  if (!WaitFor([&] {
        profile = profiles.Find();
        HWND view = FindChild(profile, "_AOL_View");
        text = ReadWindowText(view);
        box = boxes.Find();
        return (profile && view) || box;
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
  return text;
}

void ApplyMailPreferences() {
  if (!FindClientMdiArea()) return;
  const OpenedWindow opened(ClientChildrenCaptioned(L"Preferences"));
  Pick(IconMenuPick::MailPreferences);

  HWND preferences = nullptr, icon = nullptr;
  if (!WaitFor([&] {
        preferences = opened.Find();
        for (const wchar_t* page : {L"General", L"Mail", L"Font", L"Marketing"})
          if (!FindChild(preferences, "_AOL_Static", page)) return false;
        icon = FindNthChild(preferences, "_AOL_Icon", 3);
        return icon != nullptr;
      }))
    return;
  HWND mail = OpenMailPreferences(icon);
  if (!mail) return;

  // The boxes and the icon, once there. A window that lacks the sixth box
  // still gets the other two checks.
  MailPreferencesParts parts(nullptr);
  if (!WaitFor([&] { return (parts = MailPreferencesParts(mail)).HasWhatItAlwaysHas(); })) return;
  if (!parts.boxes[5])
    WaitFor([&] { return (parts = MailPreferencesParts(mail)).boxes[5] != nullptr; }, limits::kOptionalChildSeconds);
  // Whatever the boxes show: the first and the sixth unticked, the second ticked
  // (all bits set), the third to fifth left alone.
  const std::pair<HWND, WPARAM> checks[] = {
      {parts.boxes[0], 0}, {parts.boxes[1], static_cast<WPARAM>(-1)}, {parts.boxes[5], 0}};
  for (const auto& [box, check] : checks)
    if (box && !SendToClient(box, BM_SETCHECK, check, 0)) return;
  // Save closes "Mail Preferences": a press that closed its window did its work.
  if (!TryClickWindow(parts.save)) return;
  YieldToWindows();
  PostCloseWindow(preferences);
}

}  // namespace ravot
