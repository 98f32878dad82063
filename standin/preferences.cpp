/*
 * Opens a settings window whose third icon leads to a modal window of check boxes, and keeps the
 * boxes' states once that window's first icon is clicked. A menu choice or a command opens the
 * first window; its icon clicks are counted until the number set by an option is reached. Saving
 * turns the boxes into a string of digits, which a command later reads back. Options, saved string
 * and click count share one state, which a reset step replaces whole. InstallPreferences has to
 * run before a check box is made, since it sets up their window class.
 */
#include "standin/preferences.h"

#include "standin/children.h"
#include "standin/commands.h"
#include "standin/modules.h"
#include "standin/protocol.h"
#include "standin/registry.h"
#include "standin/slow_building.h"
#include "standin/state.h"
#include "standin/top_windows.h"
#include "standin/frame.h"

namespace standin {

namespace {

constexpr DWORD kChildStyle = WS_CHILD | WS_VISIBLE;

struct Behaviour {
  bool prefsWindow = true;
  int mailPrefsClicks = 1;
  int mailPrefsBoxes = 6;
  std::string mailPrefsChecks = "000000";
};

struct PreferencesState {
  Behaviour behaviour;
  // One digit for each box, empty until a first save. Each save overwrites it, whichever window it
  // came from, the user's own included.
  std::string savedMailPrefs;
  int prefsClicks = 0;
};

PreferencesState& Prefs() {
  static PreferencesState state;
  return state;
}

void MailPrefsClicked(HWND window, int number) {
  if (number != 1) return;
  std::string states;
  // Each search starts after the box found last, so the digits follow the order of the window's
  // children. With boxes 2, 5 and 6 of six checked the result is "010011"; with no boxes it is
  // empty.
  for (HWND box = FindWindowExA(window, nullptr, "_AOL_Checkbox", nullptr); box;
       box = FindWindowExA(window, box, "_AOL_Checkbox", nullptr))
    states += SendMessageA(box, BM_GETCHECK, 0, 0) == BST_CHECKED ? '1' : '0';
  Prefs().savedMailPrefs = states;
  // Posted, not sent: the message waits in the queue until this click handler has returned.
  PostMessageA(window, kCloseSelf, 0, 0);
}

HWND OpenMailPreferences(const std::string& tag) {
  const Behaviour& b = Prefs().behaviour;
  HWND window = CreateTopWindow(tag, "Mail Preferences", 300, 260, MailPrefsClicked);
  MakeInDrawnOrder({[&] {
                      for (int i = 1; i <= b.mailPrefsBoxes; ++i) {
                        const std::string boxTag = tag + "/box" + std::to_string(i);
                        HWND box = CreateTracked(boxTag, "_AOL_Checkbox", ("Choice " + std::to_string(i)).c_str(),
                                                 kChildStyle | BS_AUTOCHECKBOX, 8, 4 + 24 * (i - 1), 200, 20, window);
                        // A string shorter than the number of boxes leaves the rest unchecked:
                        // "01" with six boxes checks box 2 alone. The size test comes first, so
                        // the index stays inside the string.
                        const bool checked =
                            i <= static_cast<int>(b.mailPrefsChecks.size()) && b.mailPrefsChecks[i - 1] == '1';
                        SendMessageA(box, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
                      }
                    },
                    [&] { CreateIcon(window, tag + "/icon1", 1, 8, 4 + 24 * b.mailPrefsBoxes); }});
  return window;
}

void PreferencesClicked(HWND, int number) {
  // The number is tested first, so clicks on the other icons never reach OpensAt and leave the
  // count alone.
  if (number == 3 && OpensAt(Prefs().prefsClicks, Prefs().behaviour.mailPrefsClicks)) OpenMailPreferences("mailprefs");
}

const ChildKind kPreferences{.iconClicked = PreferencesClicked, .layOut = StackChildren};

}  // namespace

HWND OpenPreferences(const std::string& tag) {
  HWND window = OpenChild(tag, "Preferences");
  RememberChild(window, {&kPreferences, {}});
  // The count is shared by all windows of this kind, so opening another one starts it afresh for
  // those already open.
  Prefs().prefsClicks = 0;
  // The icons first, unless the client builds slowly: then either may come first.
  MakeInDrawnOrder({[&] {
                      for (int i = 1; i <= 4; ++i) CreateIcon(window, tag + "/icon" + std::to_string(i), i, 0, 0);
                    },
                    [&] {
                      for (const char* page : {"General", "Mail", "Font", "Marketing"})
                        CreateTracked(tag + "/" + page, "_AOL_Static", page, kChildStyle, 0, 0, 10, 10, window);
                    }});
  // The children were made at 0, 0 with no real place; this can only lay them out once they exist.
  StackChildren(window);
  return window;
}

void ChoosePreferences() {
  if (Prefs().behaviour.prefsWindow) OpenPreferences("prefs");
}

void InstallPreferences() {
  SuperclassOnce("BUTTON", "_AOL_Checkbox");
  AddCommand("mailprefs", [](const Words&) { return Prefs().savedMailPrefs; });
  // The user's own windows, open before an operation begins.
  AddCommand("userprefs", [](const Words&) { return HandleText(OpenPreferences("userprefs")); });
  AddCommand("usermailprefs", [](const Words&) { return HandleText(OpenMailPreferences("usermailprefs")); });
  AddOption("mailprefs-clicks", [](const std::string& v) { Prefs().behaviour.mailPrefsClicks = NumberArg({v}, 0); });
  AddOption("mailprefs-boxes", [](const std::string& v) { Prefs().behaviour.mailPrefsBoxes = NumberArg({v}, 0); });
  AddOption("mailprefs-checks", [](const std::string& v) { Prefs().behaviour.mailPrefsChecks = Utf8To1252(v); });
  AddOption("prefs-window", [](const std::string& v) { Prefs().behaviour.prefsWindow = v == "1"; });
  AddResetStep([] { Prefs() = PreferencesState{}; });
}

}  // namespace standin
