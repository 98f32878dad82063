/*
 * Keeps member profiles by name and shows them in a window, either at once or after a delay. A
 * command fills the map; a click on the first icon of the request window reads the typed name,
 * looks it up and opens the profile window or a message box. With a delay, the profile window
 * starts with an empty view and its timer looks the name up again through the window's remembered
 * info. Map and options live in one shared state, which a reset step replaces whole.
 */
#include "standin/profiles.h"

#include <windows.h>

#include <map>
#include <string>

#include "own/caption_text.h"
#include "standin/children.h"
#include "standin/commands.h"
#include "standin/message_boxes.h"
#include "standin/modules.h"
#include "standin/protocol.h"
#include "standin/registry.h"
#include "standin/slow_building.h"
#include "standin/state.h"
#include "standin/frame.h"

namespace standin {

namespace {

constexpr DWORD kChildStyle = WS_CHILD | WS_VISIBLE;
constexpr UINT_PTR kProfileTextTimer = 1;

struct Behaviour {
  bool profileWindow = true;
  bool profileAnswer = true;
  int profileDelayMs = 0;
};

struct ProfilesState {
  Behaviour behaviour;
  std::map<std::string, std::string> profiles;  // screen name to profile, Windows-1252
};

ProfilesState& Profiles() {
  static ProfilesState state;
  return state;
}

// Windows timers repeat, so the timer is stopped first and fires once. The profile is looked up
// now, not when the window opened: one changed during the delay shows its newer text, and after a
// reset has emptied the map the view is left as it is.
void ProfileTimer(HWND window, UINT_PTR id) {
  KillTimer(window, id);
  auto it = Profiles().profiles.find(InfoOf(window)->name);
  if (it != Profiles().profiles.end())
    SetWindowTextA(FindWindowExA(window, nullptr, "_AOL_View", nullptr), it->second.c_str());
}

const ChildKind kProfile{.timer = ProfileTimer};

HWND OpenProfile(const std::string& tag, const std::string& name, const std::string& text) {
  HWND window = OpenChild(tag, "Member Profile");
  // The name is kept with the window because ProfileTimer has nothing else to find the profile by.
  RememberChild(window, {&kProfile, name});
  const int delay = Profiles().behaviour.profileDelayMs;
  CreateTracked(tag + "/view", "_AOL_View", delay > 0 ? "" : text.c_str(),
                kChildStyle | WS_BORDER | ES_MULTILINE | ES_READONLY, 4, 4, 300, 200, window);
  if (delay > 0) SetTimer(window, kProfileTextTimer, static_cast<UINT>(delay), nullptr);
  return window;
}

void ProfileRequestClicked(HWND window, int number) {
  // With profile-answer off the click is dropped silently: neither a profile nor a message box
  // appears. The second icon has no effect here either way.
  if (number != 1 || !Profiles().behaviour.profileAnswer) return;
  const std::string name = ravot::CaptionText<char>(FindWindowExA(window, nullptr, "_AOL_Edit", nullptr));
  // The map compares names byte for byte, so "Ann" and "ann" are two different names.
  auto it = Profiles().profiles.find(name);
  if (it == Profiles().profiles.end())
    ShowClientBoxSoon("There is no member profile for \"" + name + "\".", MB_ICONINFORMATION);
  else
    OpenProfile("profile", name, it->second);
}

const ChildKind kProfileRequest{.iconClicked = ProfileRequestClicked, .layOut = StackChildren};

HWND OpenProfileRequest(const std::string& tag, const std::string& name) {
  HWND window = OpenChild(tag, "Get a Member's Profile");
  RememberChild(window, {&kProfileRequest, {}});
  MakeInDrawnOrder({[&] {
                      CreateTracked(tag + "/name", "_AOL_Edit", name.c_str(), kChildStyle | WS_BORDER | ES_AUTOHSCROLL,
                                    0, 0, 10, 10, window);
                    },
                    [&] {
                      // Both icons are made in one step, so icon 1 comes before icon 2 even if the
                      // edit field and the icons change places.
                      CreateIcon(window, tag + "/icon1", 1, 0, 0);
                      CreateIcon(window, tag + "/icon2", 2, 0, 0);
                    }});
  StackChildren(window);
  return window;
}

}  // namespace

void ChooseGetAMembersProfile() {
  if (Profiles().behaviour.profileWindow) OpenProfileRequest("getprofile", {});
}

void InstallProfiles() {
  // Built on EDIT, so the view understands the ES_ styles that OpenProfile gives it.
  SuperclassOnce("EDIT", "_AOL_View");
  AddCommand("profile", [](const Words& args) {
    // The name is converted to the 8-bit text that the edit field holds, or the lookup would miss
    // names with accents. A second profile for a name replaces the first. The hexadecimal "4869"
    // is stored as "Hi".
    Profiles().profiles[Utf8To1252(Arg(args, 0))] = Unhex(Arg(args, 1));
    return std::string("ok");
  });
  // The user's own windows, open before an operation begins.
  AddCommand("userprofile",
             [](const Words& args) { return HandleText(OpenProfile("userprofile", {}, Unhex(Arg(args, 0)))); });
  AddCommand("userrequest",
             [](const Words& args) { return HandleText(OpenProfileRequest("userrequest", Utf8To1252(Arg(args, 0)))); });
  AddOption("profile-window", [](const std::string& v) { Profiles().behaviour.profileWindow = v == "1"; });
  AddOption("profile-answer", [](const std::string& v) { Profiles().behaviour.profileAnswer = v == "1"; });
  AddOption("profile-delay", [](const std::string& v) { Profiles().behaviour.profileDelayMs = NumberArg({v}, 0); });
  AddResetStep([] { Profiles() = ProfilesState{}; });
}

}  // namespace standin
