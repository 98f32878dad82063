/*
 * Plays the client's side of sending an instant message. The keyword handler opens a window at
 * once or queues the addressee for a timer; the window's icons are then built at once or one for
 * each tick of a timer of its own. A click on the send icon records the message and asks the
 * window to close, or uses up a pending refusal, and a click on the availability icon answers from
 * a list of names. Options write to the one shared state, commands read it, and the reset step
 * replaces it whole.
 */
#include "standin/instant_messages.h"

#include <windows.h>

#include <cctype>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "own/caption_text.h"
#include "standin/children.h"
#include "standin/commands.h"
#include "standin/modules.h"
#include "standin/message_boxes.h"
#include "standin/protocol.h"
#include "standin/registry.h"
#include "standin/slow_building.h"
#include "standin/state.h"
#include "standin/frame.h"

namespace standin {

namespace {

// Belongs to a window, so it cannot clash with the windowless timers that delay the opening, whose
// numbers the system picks.
constexpr UINT_PTR kIconTimer = 1;

// What the options set. Delays are in milliseconds, and zero or less means at once.
struct Behaviour {
  bool signedOn = true;
  // Good for one message: Send clears it when it refuses.
  bool refuseNextIm = false;
  int imOpenDelayMs = 0;
  int imIconDelayMs = 0;
  int answerDelayMs = 0;
  // Names are compared exactly, case included, and stay until the reset.
  std::set<std::string> online;
};

struct SentIm {
  std::string to, message;
};

struct ImState {
  Behaviour behaviour;
  // Only reported by "imstate"; sending does not look at it.
  bool imsReceived = true;  // switched by "$IM_ON" / "$IM_OFF"
  std::vector<SentIm> sent;
  int windowsOpened = 0;  // numbers the windows' tags
  std::map<HWND, int> iconsMade;
  std::deque<std::string> toOpen;  // addressees of windows that open later
};

ImState& Ims() {
  static ImState state;
  return state;
}

std::string Lower(std::string s) {
  for (auto& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return s;
}

// "$IM_ON" and "$IM_OFF", alone or followed by ", " and a name, switch the
// receipt of instant messages.
void ApplySwitch(const std::string& to) {
  // Only the beginning is compared, so a name after the comma plays no part. Neither prefix begins
  // the other, so one addressee never switches both ways.
  const std::string name = Lower(to);
  if (name.rfind("$im_on", 0) == 0) Ims().imsReceived = true;
  if (name.rfind("$im_off", 0) == 0) Ims().imsReceived = false;
}

// Places whatever children exist so far, since it also runs while the icons are still being added.
// The n-th icon stands at 4 + (n - 1) * 30, the ninth at 244, and the message box ends 6 pixels
// above the row.
void LayOut(HWND window) {
  RECT r;
  GetClientRect(window, &r);
  if (HWND to = FindWindowExA(window, nullptr, "_AOL_Edit", nullptr)) MoveWindow(to, 4, 4, 200, 22, TRUE);
  if (HWND box = FindWindowExA(window, nullptr, "RICHCNTL", nullptr))
    MoveWindow(box, 4, 30, r.right - 8, r.bottom - 66, TRUE);
  int x = 4;
  for (HWND icon = FindWindowExA(window, nullptr, "_AOL_Icon", nullptr); icon;
       icon = FindWindowExA(window, icon, "_AOL_Icon", nullptr), x += 30)
    MoveWindow(icon, x, r.bottom - 30, 26, 24, TRUE);
}

// Builds the next icon of a window that takes its time; false when all are there.
// The icons made are counted, not looked for: a client that builds slowly may
// not have put the last one into the window yet.
bool AddNextIcon(HWND window) {
  // A window's count starts at 0, so calls 1 to 11 each make an icon and the twelfth returns
  // false.
  const int n = ++Ims().iconsMade[window];
  if (n > kInstantMessageIcons) return false;
  CreateIcon(window, TagOf(window) + "/icon" + std::to_string(n), n, 0, 0);
  LayOut(window);
  return true;
}

void Send(HWND window, const std::string& to) {
  Behaviour& b = Ims().behaviour;
  // A refused message is not recorded and its window stays open, so the same message can be sent
  // again.
  if (b.refuseNextIm) {
    b.refuseNextIm = false;
    ShowClientBoxSoon("Your instant message to " + to + " could not be sent.", MB_ICONEXCLAMATION);
    return;
  }
  // The text is read from the message box here, while the window still exists.
  Ims().sent.push_back({to, ravot::CaptionText<char>(FindWindowExA(window, nullptr, "RICHCNTL", nullptr))});
  ApplySwitch(to);
  PostMessageA(window, kCloseSelf, 0, 0);
}

void AskAvailability(const std::string& name) {
  const Behaviour& b = Ims().behaviour;
  const std::string answer = b.online.count(name) ? name + " is online and able to receive Instant Messages."
                                                  : name + " is not currently signed on.";
  if (b.answerDelayMs > 0)
    ShowClientBoxSoon("...", MB_ICONINFORMATION, answer, b.answerDelayMs);
  else
    ShowClientBoxSoon(answer, MB_ICONINFORMATION);
}

void IconClicked(HWND window, int number) {
  // The addressee is the one the window was opened with; text typed over it in the edit field
  // changes nothing.
  const std::string to = InfoOf(window)->name;
  if (number == kSendIcon) Send(window, to);
  if (number == kAvailableIcon) AskAvailability(to);
}

void Timer(HWND window, UINT_PTR id) {
  if (!AddNextIcon(window)) KillTimer(window, id);
}

const ChildKind kSendWindow{.iconClicked = IconClicked, .timer = Timer, .layOut = LayOut};

HWND OpenSendWindow(const std::string& to) {
  const std::string tag = "im" + std::to_string(++Ims().windowsOpened);
  HWND window = OpenChild(tag, "Send Instant Message");
  RememberChild(window, {&kSendWindow, to});
  const int delay = Ims().behaviour.imIconDelayMs;
  // The steps capture local variables by reference, so they have to run before this function
  // returns.
  MakeInDrawnOrder({[&] {
                      CreateTracked(tag + "/to", "_AOL_Edit", to.c_str(), WS_CHILD | WS_VISIBLE | WS_BORDER, 0, 0, 10,
                                    10, window);
                    },
                    [&] {
                      CreateTracked(tag + "/message", "RICHCNTL", "", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE,
                                    0, 0, 10, 10, window);
                    },
                    [&] {
                      // With a delay the window is returned without icons, and the first appears
                      // one delay later.
                      if (delay > 0)
                        SetTimer(window, kIconTimer, static_cast<UINT>(delay), nullptr);
                      else
                        while (AddNextIcon(window)) {
                        }
                    }});
  // The children were made with placeholder positions and sizes; this puts them in place.
  LayOut(window);
  return window;
}

void CALLBACK OpenLaterSendWindow(HWND, UINT, UINT_PTR id, DWORD) {
  // Windows timers repeat, so this one is stopped at once to open a single window.
  KillTimer(nullptr, id);
  auto& toOpen = Ims().toOpen;
  if (toOpen.empty()) return;  // reset meanwhile
  // A timer carries no name; whichever fires opens the addressee that has waited longest.
  const std::string name = toOpen.front();
  toOpen.pop_front();
  OpenSendWindow(name);
}

}  // namespace

void InstallInstantMessages() {
  AddKeyword("aol://9293:", [](const std::string& name) {
    const Behaviour& b = Ims().behaviour;
    if (!b.signedOn) return;
    if (b.imOpenDelayMs <= 0) {
      OpenSendWindow(name);
      return;
    }
    Ims().toOpen.push_back(name);
    // Without a window each call starts a new timer, so several openings can wait at once, one
    // timer for each queued name.
    SetTimer(nullptr, 0, static_cast<UINT>(b.imOpenDelayMs), OpenLaterSendWindow);
  });
  AddOption("signedon", [](const std::string& v) { Ims().behaviour.signedOn = v == "1"; });
  AddOption("refuse-im", [](const std::string& v) { Ims().behaviour.refuseNextIm = v == "1"; });
  AddOption("im-open-delay", [](const std::string& v) { Ims().behaviour.imOpenDelayMs = NumberArg({v}, 0); });
  AddOption("im-icon-delay", [](const std::string& v) { Ims().behaviour.imIconDelayMs = NumberArg({v}, 0); });
  AddOption("answer-delay", [](const std::string& v) { Ims().behaviour.answerDelayMs = NumberArg({v}, 0); });
  AddOption("online", [](const std::string& v) { Ims().behaviour.online.insert(Utf8To1252(v)); });
  AddCommand("ims", [](const Words&) {
    std::string out;
    // In hexadecimal, tabs and line breaks inside a message cannot be mistaken for the separators.
    for (const auto& im : Ims().sent) out += Hex(im.to) + "\t" + Hex(im.message) + "\n";
    return out;
  });
  AddCommand("imstate", [](const Words&) { return std::string(Ims().imsReceived ? "on" : "off"); });
  AddResetStep([] {
    // Timers still running after the reset find the queue empty and open nothing.
    ImState fresh;
    std::swap(Ims(), fresh);
  });
}

}  // namespace standin
