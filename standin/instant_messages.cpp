#include "standin/instant_messages.h"

#include <cctype>

#include "standin/message_boxes.h"
#include "standin/registry.h"
#include "standin/state.h"
#include "standin/windows.h"

namespace standin {

namespace {

constexpr UINT_PTR kIconTimer = 1;

std::string Lower(std::string s) {
  for (auto& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return s;
}

// "$IM_ON" and "$IM_OFF", alone or followed by ", " and a name, switch the
// receipt of instant messages.
void ApplySwitch(const std::string& to) {
  const std::string name = Lower(to);
  if (name.rfind("$im_on", 0) == 0) Client().imsReceived = true;
  if (name.rfind("$im_off", 0) == 0) Client().imsReceived = false;
}

int IconCount(HWND window) {
  int n = 0;
  for (HWND c = FindWindowExA(window, nullptr, "_AOL_Icon", nullptr); c; c = FindWindowExA(window, c, "_AOL_Icon", nullptr))
    ++n;
  return n;
}

void Send(HWND window, const ChildInfo& info) {
  Behaviour& b = Client().behaviour;
  if (b.refuseNextIm) {
    b.refuseNextIm = false;
    ShowClientBoxSoon("Your instant message to " + info.name + " could not be sent.", MB_ICONEXCLAMATION);
    return;
  }
  HWND box = FindWindowExA(window, nullptr, "RICHCNTL", nullptr);
  std::string message(static_cast<size_t>(GetWindowTextLengthA(box)) + 1, '\0');
  message.resize(static_cast<size_t>(GetWindowTextA(box, message.data(), static_cast<int>(message.size()))));
  Client().sentIms.push_back({info.name, message});
  ApplySwitch(info.name);
  PostMessageA(window, kCloseSelf, 0, 0);
}

void AskAvailability(const ChildInfo& info) {
  const Behaviour& b = Client().behaviour;
  const std::string answer = b.online.count(info.name)
                                 ? info.name + " is online and able to receive Instant Messages."
                                 : info.name + " is not currently signed on.";
  if (b.answerDelayMs > 0)
    ShowClientBoxSoon("...", MB_ICONINFORMATION, answer, b.answerDelayMs);
  else
    ShowClientBoxSoon(answer, MB_ICONINFORMATION);
}

}  // namespace

HWND OpenInstantMessage(const std::string& to) {
  const std::string tag = "im" + std::to_string(++Client().imWindowsOpened);
  HWND window = OpenChild(tag, "Send Instant Message");
  RememberChild(window, {ChildKind::InstantMessage, to, {}});
  CreateTracked(tag + "/to", "_AOL_Edit", to.c_str(), WS_CHILD | WS_VISIBLE | WS_BORDER, 0, 0, 10, 10, window);
  CreateTracked(tag + "/message", "RICHCNTL", "", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE, 0, 0, 10, 10,
                window);
  const int delay = Client().behaviour.imIconDelayMs;
  if (delay > 0)
    SetTimer(window, kIconTimer, static_cast<UINT>(delay), nullptr);
  else
    while (AddNextInstantMessageIcon(window)) {
    }
  LayOutInstantMessage(window);
  return window;
}

bool AddNextInstantMessageIcon(HWND window) {
  const int n = IconCount(window) + 1;
  if (n > kInstantMessageIcons) return false;
  CreateIcon(window, TagOf(window) + "/icon" + std::to_string(n), n, 0, 0);
  LayOutInstantMessage(window);
  return true;
}

void InstantMessageIconClicked(HWND window, const ChildInfo& info, int number) {
  if (number == kSendIcon) Send(window, info);
  if (number == kAvailableIcon) AskAvailability(info);
}

void LayOutInstantMessage(HWND window) {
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

}  // namespace standin
