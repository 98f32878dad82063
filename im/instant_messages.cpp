#include "im/im.h"

#include "client/client.h"

namespace ravot {

namespace {

constexpr wchar_t kWindowCaption[] = L"Send Instant Message";
constexpr wchar_t kBoxCaption[] = L"America Online";
constexpr int kSendIcon = 9;
constexpr int kAvailabilityIcon = 10;

// The Send Instant Message window and the two controls an operation needs.
struct ImWindow {
  HWND window = nullptr, messageBox = nullptr, icon = nullptr;
};

// Opens the window for a screen name and waits until it has its message box
// and the icon wanted; all empty when it does not come.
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

HWND FindClientBox() { return FindTopWindow("#32770", kBoxCaption); }

}  // namespace

void SendInstantMessage(const std::wstring& screenName, const std::wstring& message) {
  HWND mdi = FindClientMdiArea();
  ImWindow im = OpenImWindow(mdi, screenName, kSendIcon);
  if (!im.window) return;
  WriteWindowText(im.messageBox, message);
  ClickWindow(im.icon);

  // The window closes when the message went out; a message box means refusal.
  HWND box = nullptr;
  HWND window = im.window;
  if (!WaitFor([&] {
        box = FindClientBox();
        window = FindChild(mdi, "AOL Child", kWindowCaption);
        return box || !window;
      }))
    return;
  if (!box) return;
  HWND button = FindChild(box, "Button");
  PostToClient(button, WM_KEYDOWN, VK_SPACE);
  PostToClient(button, WM_KEYUP, VK_SPACE);
  PostCloseWindow(window);
}

bool CheckScreenNameOnline(const std::wstring& screenName) {
  HWND mdi = FindClientMdiArea();
  ImWindow im = OpenImWindow(mdi, screenName, kAvailabilityIcon);
  if (!im.window) return false;
  YieldToWindows();
  ClickWindow(im.icon);

  HWND box = nullptr, ok = nullptr;
  if (!WaitFor([&] {
        box = FindClientBox();
        ok = FindChild(box, "Button", L"OK");
        return box && ok;
      }))
    return false;
  // The answer may be filled in after the box opens: wait for a real sentence.
  std::wstring answer;
  if (!WaitFor([&] {
        HWND text = FindNextChild(box, FindChild(box, "Static"), "Static");
        answer = ReadWindowText(text);
        return text && answer.size() >= 16;
      }))
    return false;
  const bool online = answer.find(L"is online and able to receive") != std::wstring::npos;
  PressSpaceKey(ok);
  PostCloseWindow(im.window);
  return online;
}

void SwitchImsOn() { SendInstantMessage(L"$IM_ON", L"=)"); }
void SwitchImsOff() { SendInstantMessage(L"$IM_OFF", L"=)"); }
void SwitchImsOnFor(const std::wstring& screenName) { SendInstantMessage(L"$IM_ON, " + screenName, L"=)"); }
void SwitchImsOffFor(const std::wstring& screenName) { SendInstantMessage(L"$IM_OFF, " + screenName, L"=)"); }

}  // namespace ravot
