// Waiting for a chat room to be entered, and asking Parental Controls.
#include "client/client.h"
#include "menus/menus.h"
#include "text/lower_case.h"
#include "text/replace.h"

namespace ravot {

namespace {

constexpr wchar_t kParentalKeyword[] = L"aol://4344:1580.prntcon.12263709.564517913";
// Parental Controls is given this long before its first icon is clicked, and
// each click this long to open the modal window before the icon is clicked again.
constexpr double kParentalSettleSeconds = 0.3;
constexpr double kParentalClickSeconds = 0.8;

struct ClientBox {
  HWND box = nullptr, ok = nullptr;
};

// The first of the client's message boxes that was not showing when noted.
ClientBox FindNewClientBox(const OpenedWindow& boxes) {
  HWND box = boxes.Find();
  return {box, FindClientBoxButton(box, L"OK")};
}

// Presses OK twice a pass until neither the box nor its button is left; a box
// without one is looked at until it goes. A press the client does not answer
// (while the button is still there) ends it. Only boxes that were not there
// when the wait began are pressed, in this pass or in any later one.
void DismissClientBox(ClientBox found, const OpenedWindow& boxes) {
  WaitFor([&] {
    if (found.ok && !(TryPressSpaceKey(found.ok) && TryPressSpaceKey(found.ok)) && IsWindow(found.ok)) return true;
    found = FindNewClientBox(boxes);
    return !found.box && !found.ok;
  });
}

}  // namespace

void AwaitRoomEntry(const std::wstring& roomName) {
  const std::wstring wanted = NameForComparison(roomName);
  // The box that the room keyword brings is the server's answer, which comes
  // after the keyword has been typed and this wait has begun; a box that shows
  // already is the person's (or an earlier operation's) and is left to them.
  const OpenedWindow boxes(ClientMessageBoxes());
  ClientBox found;
  if (!WaitFor([&] {
        const bool entered = NameForComparison(ReadWindowCaption(LocateChatRoom())) == wanted;
        found = FindNewClientBox(boxes);
        return (found.box && found.ok) || entered;
      }))
    return;
  YieldToWindows();
  if (found.box) DismissClientBox(found, boxes);
  YieldToWindows();
}

bool CanSetParentalControls() {
  if (!FindClientMdiArea()) return false;
  // Only the Parental Controls window that the keyword opens, and only a modal
  // window that its icon opens, are this operation's: the user may have
  // either open from before.
  const OpenedWindow opened(ClientChildrenCaptioned(L"Parental Controls"));
  GoToKeyword(kParentalKeyword);
  HWND window = nullptr;
  if (!WaitFor([&] {
        window = opened.Find();
        return FindChild(window, "_AOL_Icon") != nullptr;
      }))
    return false;
  WaitSeconds(kParentalSettleSeconds);

  // A new modal window of the client with text is the answer. The icon is
  // taken afresh for each click, as the window stands then.
  const OpenedWindow modals(TopWindowsOfClass("_AOL_Modal"));
  HWND modal = nullptr;
  std::wstring text;
  bool posted = true;
  const bool answered = RepeatPasses([&] {
    HWND icon = FindChild(window, "_AOL_Icon");
    posted = PostClickWindow(icon);
    if (!posted) return true;
    WaitSeconds(kParentalClickSeconds);
    modal = modals.Find();
    HWND label = FindChild(modal, "_AOL_Static");
    text = ReadWindowText(label);
    return modal && label && !text.empty();
  });
  if (!answered || !posted) return false;

  ReplaceAllText(text, L"\n", L"");
  ReplaceAllText(text, L"\r", L"");
  const bool canSet = text == L"Set Parental Controls";
  PostCloseWindow(modal);
  YieldToWindows();
  PostCloseWindow(window);
  return canSet;
}

}  // namespace ravot
