// Popup menus of the client's toolbar icons, driven from the keyboard, and the
// two flows that open a window of the client through them.
#include "client/client.h"
#include "menus/cursor_calls.h"
#include "menus/menus.h"
#include "menus/passes.h"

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

// The popup menu's wait does not yield (the program's windows wait with it): it
// looks, then sleeps a poll interval without dispatching anything, up to its
// own short limit.
HWND AwaitVisiblePopupMenu() {
  const double start = MonotonicSeconds();
  for (;;) {
    HWND menu = FindTopWindow("#32768");
    if (menu && IsWindowVisible(menu)) return menu;
    if (!(MonotonicSeconds() - start < limits::kPopupMenuSeconds)) return nullptr;
    Sleep(SleepSliceMilliseconds(limits::kPollSeconds));
  }
}

// Clicks the third icon of "Preferences" until "Mail Preferences" shows, and
// gives the client one pause more after it found it.
HWND OpenMailPreferences(HWND icon) {
  HWND mail = nullptr;
  bool answered = true;
  const bool shown = menus_detail::RepeatPasses([&] {
    answered = TryClickWindow(icon);
    if (!answered) return true;
    mail = FindTopWindow("_AOL_Modal", L"Mail Preferences");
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
  if (!PostToClient(icon, WM_LBUTTONDOWN) || !PostToClient(icon, WM_LBUTTONUP)) return;
  HWND menu = AwaitVisiblePopupMenu();
  if (!menu) return;
  for (WORD key : keys)
    if (!PostToClient(menu, WM_KEYDOWN, key) || !PostToClient(menu, WM_KEYUP, key)) return;
}

void PressThirdIconMenuDown5() { Pick(IconMenuPick::ThirdDown5); }
void PressThirdIconMenuDown4() { Pick(IconMenuPick::ThirdDown4); }
void PressThirdIconMenuDown2() { Pick(IconMenuPick::ThirdDown2); }
void PressThirdIconMenuUpRight() { Pick(IconMenuPick::ThirdUpRight); }

std::wstring ReadMemberProfile(const std::wstring& screenName) {
  HWND mdi = FindClientMdiArea();
  if (!mdi) return {};
  Pick(IconMenuPick::MemberProfile);

  HWND request = nullptr, name = nullptr, icon = nullptr;
  if (!WaitFor([&] {
        request = FindChild(mdi, "AOL Child", L"Get a Member's Profile");
        name = FindChild(request, "_AOL_Edit");
        icon = FindChild(request, "_AOL_Icon");
        return request && name && icon;
      }))
    return {};
  if (!TryWriteWindowText(name, screenName) || !TryClickWindow(icon)) return {};
  YieldToWindows();

  // The profile is what the view shows in the pass in which it is first seen.
  HWND profile = nullptr, box = nullptr;
  std::wstring text;
  if (!WaitFor([&] {
        profile = FindChild(mdi, "AOL Child", L"Member Profile");
        HWND view = FindChild(profile, "_AOL_View");
        text = ReadWindowText(view);
        box = LocateClientMessageBox();
        return (profile && view) || box;
      }))
    return {};
  YieldToWindows();

  if (box) {
    HWND ok = FindChild(box, "Button", L"OK");
    if (ok && !TryPressSpaceKey(ok)) return kNoProfile;  // the answer came; only the box hangs
    PostCloseWindow(request);
    return kNoProfile;
  }
  PostCloseWindow(profile);
  PostCloseWindow(request);
  return text;
}

void ApplyMailPreferences() {
  HWND mdi = FindClientMdiArea();
  if (!mdi) return;
  Pick(IconMenuPick::MailPreferences);

  HWND preferences = nullptr;
  if (!WaitFor([&] {
        preferences = FindChild(mdi, "AOL Child", L"Preferences");
        for (const wchar_t* page : {L"General", L"Mail", L"Font", L"Marketing"})
          if (!FindChild(preferences, "_AOL_Static", page)) return false;
        return preferences != nullptr;
      }))
    return;
  HWND mail = OpenMailPreferences(FindNthChild(preferences, "_AOL_Icon", 3));
  if (!mail) return;

  HWND boxes[6] = {};
  for (int i = 0; i < 6; ++i)
    boxes[i] = i == 0 ? FindChild(mail, "_AOL_Checkbox") : FindNextChild(mail, boxes[i - 1], "_AOL_Checkbox");
  HWND save = FindChild(mail, "_AOL_icon");
  // Whatever the boxes show: the first and the sixth unticked, the second ticked
  // (all bits set), the third to fifth left alone. A box that is missing is
  // passed over, and so is a missing save icon.
  const std::pair<HWND, WPARAM> checks[] = {{boxes[0], 0}, {boxes[1], static_cast<WPARAM>(-1)}, {boxes[5], 0}};
  for (const auto& [box, check] : checks)
    if (box && !SendToClient(box, BM_SETCHECK, check, 0)) return;
  if (save && !TryClickWindow(save)) return;
  YieldToWindows();
  PostCloseWindow(preferences);
}

}  // namespace ravot
