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
// not take the keyword).
ImWindow OpenImWindow(HWND mdi, const std::wstring& screenName, int iconNumber) {
  ImWindow w;
  if (!mdi) return w;  // no client: nothing can open
  GoToKeyword(L"aol://9293:" + screenName);
  const bool ready = WaitFor([&] {
    w.window = FindChild(mdi, "AOL Child", kWindowCaption);
    w.messageBox = FindChild(w.window, "RICHCNTL");
    w.icon = FindNthChild(w.window, "_AOL_Icon", iconNumber);
    return w.window && w.messageBox && w.icon;
  });
  return ready ? w : ImWindow{};
}

}  // namespace

void SendInstantMessage(const std::wstring& screenName, const std::wstring& message) {
  HWND mdi = FindClientMdiArea();
  ImWindow im = OpenImWindow(mdi, screenName, kSendIcon);
  if (!im.window) return;
  // Send only a message the box took: otherwise its old text could go out.
  if (!TryWriteWindowText(im.messageBox, message) || !TryClickWindow(im.icon)) return;

  // The window closes when the message went out; a message box means refusal.
  HWND box = nullptr, button = nullptr;
  HWND window = im.window;
  if (!WaitFor([&] {
        box = LocateClientMessageBox();
        button = FindChild(box, "Button");
        window = FindChild(mdi, "AOL Child", kWindowCaption);
        return button || !window;
      }))
    return;
  if (!button) return;
  PostToClient(button, WM_KEYDOWN, VK_SPACE);
  PostToClient(button, WM_KEYUP, VK_SPACE);
  PostCloseWindow(window);
}

bool CheckScreenNameOnline(const std::wstring& screenName) {
  HWND mdi = FindClientMdiArea();
  ImWindow im = OpenImWindow(mdi, screenName, kAvailabilityIcon);
  if (!im.window) return false;
  YieldToWindows();
  if (!TryClickWindow(im.icon)) return false;

  HWND box = nullptr, ok = nullptr;
  if (!WaitFor([&] {
        box = LocateClientMessageBox();
        ok = FindChild(box, "Button", L"OK");
        return box && ok;
      }))
    return false;
  // The answer may be filled in after the box opens: wait for a real sentence.
  // A text that did not come (no answer) is empty, so it is never taken.
  std::wstring answer;
  if (!WaitFor([&] {
        HWND text = FindNextChild(box, FindChild(box, "Static"), "Static");
        answer = ReadWindowText(text);
        return text && answer.size() >= 16;
      }))
    return false;
  const bool online = answer.find(L"is online and able to receive") != std::wstring::npos;
  if (!TryPressSpaceKey(ok)) return online;  // the client answered; only the box hangs
  PostCloseWindow(im.window);
  return online;
}

void SwitchImsOn() { SendInstantMessage(L"$IM_ON", L"=)"); }
void SwitchImsOff() { SendInstantMessage(L"$IM_OFF", L"=)"); }
void SwitchImsOnFor(const std::wstring& screenName) { SendInstantMessage(L"$IM_ON, " + screenName, L"=)"); }
void SwitchImsOffFor(const std::wstring& screenName) { SendInstantMessage(L"$IM_OFF, " + screenName, L"=)"); }

}  // namespace ravot
