#include "client/client.h"
#include "im/im.h"

namespace ravot {

namespace {

constexpr wchar_t kWindowCaption[] = L"Send Instant Message";
constexpr int kSendIcon = 9;
constexpr int kAvailabilityIcon = 10;

// The Send Instant Message window and the two controls an operation needs.
struct ImWindow {
  HWND window = nullptr, messageBox = nullptr, icon = nullptr;
};

// Opens the window for a screen name and waits until it has its message box
// and the icon wanted; all empty when it does not come (or the keyword box did
// not take the keyword). Only a window that the keyword opened is taken: the
// user may have one of their own open, half written.
ImWindow OpenImWindow(const std::wstring& screenName, int iconNumber) {
  ImWindow w;
  if (!FindClientMdiArea()) return w;  // no client: nothing can open
  const OpenedWindow opened(ClientChildrenCaptioned(kWindowCaption));
  GoToKeyword(L"aol://9293:" + screenName);
  const bool ready = WaitFor([&] {
    w.window = opened.Find();
    w.messageBox = FindChild(w.window, "RICHCNTL");
    w.icon = FindNthChild(w.window, "_AOL_Icon", iconNumber);
    return w.window && w.messageBox && w.icon;
  });
  return ready ? w : ImWindow{};
}

}  // namespace

void SendInstantMessage(const std::wstring& screenName, const std::wstring& message) {
  ImWindow im = OpenImWindow(screenName, kSendIcon);
  if (!im.window) return;
  // Send only a message the box took: otherwise its old text could go out.
  if (!TryWriteWindowText(im.messageBox, message)) return;
  // A box that shows after Send is the client's refusal; one that was there
  // before is somebody else's.
  const OpenedWindow boxes(ClientMessageBoxes());
  if (!TryClickWindow(im.icon)) return;

  // The window closes when the message went out; a new message box means refusal.
  HWND button = nullptr;
  if (!WaitForGone([&] {
        button = FindClientBoxButton(boxes.Find());
        return button || !IsWindow(im.window);
      }))
    return;
  if (!button) return;
  // The one posted press of a box's button (every other is sent): after a
  // refusal the operation waits for nothing and reports nothing, and the
  // window's close, posted too, reaches the client behind the press.
  PostKeyPress(button, VK_SPACE);
  PostCloseWindow(im.window);
}

bool CheckScreenNameOnline(const std::wstring& screenName) {
  ImWindow im = OpenImWindow(screenName, kAvailabilityIcon);
  if (!im.window) return false;
  YieldToWindows();
  // The answer is a box that shows after the click; an earlier one is not it.
  const OpenedWindow boxes(ClientMessageBoxes());
  if (!TryClickWindow(im.icon)) return false;

  HWND box = nullptr, ok = nullptr;
  if (!WaitFor([&] {
        box = boxes.Find();
        ok = FindClientBoxButton(box, L"OK");
        return box && ok;
      }))
    return false;
  // The answer may be filled in after the box opens: wait for a real sentence.
  // A text that did not come (no answer) is empty, so it is never taken.
  std::wstring answer;
  if (!WaitFor([&] {
        HWND text = FindClientBoxText(box);
        answer = ReadWindowText(text);
        return text && answer.size() >= 16;
      }))
    return false;
  const bool online = answer.find(L"is online and able to receive") != std::wstring::npos;
  // OK closes the box, which may leave the press unanswered: a press whose box
  // is gone did its work, and the window is closed after it.
  if (!TryPressSpaceKey(ok)) return online;  // the client answered; only the box hangs
  PostCloseWindow(im.window);
  return online;
}

void SwitchImsOn() { SendInstantMessage(L"$IM_ON", L"=)"); }
void SwitchImsOff() { SendInstantMessage(L"$IM_OFF", L"=)"); }
void SwitchImsOnFor(const std::wstring& screenName) { SendInstantMessage(L"$IM_ON, " + screenName, L"=)"); }
void SwitchImsOffFor(const std::wstring& screenName) { SendInstantMessage(L"$IM_OFF, " + screenName, L"=)"); }

}  // namespace ravot
