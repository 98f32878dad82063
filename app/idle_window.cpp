#include "app/idle_window.h"

#include <commctrl.h>

#include "app/banners.h"
#include "app/fonts.h"
#include "app/options_menu.h"
#include "app/program.h"
#include "client/client.h"
#include "own/own.h"

namespace ravot::app {

namespace {

// What a person coming back looks at first is the count of their minutes
// away, so that is where the warning is: the count in bold red on the
// window's grey.
LabelStyle CounterStyle(bool warning) {
  return {.font = FormFont(L"Arial", 8.25, warning),
          .textColor = warning ? RGB(204, 0, 0) : RGB(0, 0, 0),
          .transparent = true,
          .centred = true};
}
constexpr UINT_PTR kCounterTool = 1;
constexpr int kTipWidthPixels = 260;

constexpr wchar_t kNoRoomTitle[] = L"ravot idle";
constexpr wchar_t kNoRoomText[] =
    L"No chat room is open, so no room would hear the banners.\n\n"
    L"Enter the room you want to idle in, then press start.";

std::wstring RoomGoneText(const std::wstring& room, int lastHeard) {
  std::wstring text = room.empty() ? L"The room" : L"The room \u201C" + room + L"\u201D";
  text += L" is gone: no room hears the banners. ";
  text +=
      lastHeard > 0 ? L"The last it heard was " + std::to_wstring(lastHeard) + L"m." : L"It heard none of the minutes.";
  return text;
}

// A tooltip over one rectangle of a window, shown whether or not the window is
// active, silent until it is given a text.
HWND CreateTip(HWND window, const RECT& over) {
  static INITCOMMONCONTROLSEX classes{sizeof classes, ICC_WIN95_CLASSES};
  static const BOOL registered = InitCommonControlsEx(&classes);
  (void)registered;
  HWND tip =
      CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                      CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window, nullptr, GetModuleHandleW(nullptr), nullptr);
  TOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.uFlags = TTF_SUBCLASS;
  tool.hwnd = window;
  tool.uId = kCounterTool;
  tool.rect = over;
  tool.lpszText = const_cast<wchar_t*>(L"");
  SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  SendMessageW(tip, TTM_SETMAXTIPWIDTH, 0, kTipWidthPixels);
  SendMessageW(tip, TTM_ACTIVATE, FALSE, 0);
  return tip;
}

void SetTipText(HWND tip, HWND window, const std::wstring& text) {
  TOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.hwnd = window;
  tool.uId = kCounterTool;
  tool.lpszText = const_cast<wchar_t*>(text.c_str());
  SendMessageW(tip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
  SendMessageW(tip, TTM_ACTIVATE, !text.empty(), 0);
}

}  // namespace

IdleForm::IdleForm() {
  CreateFormWindow(L"ravot idle\u00B9 \u00B7 by zop", {60, 1695, 2055, 1095});
  HFONT tahoma = FormFont(L"Tahoma", 8.25);

  LabelStyle strip{
      .font = tahoma, .textColor = RGB(255, 255, 255), .backColor = RGB(0, 0, 255), .centred = true, .upArrow = true};
  label1_ = AddLabel(L" \u00B7 ravot idle\u00B9  \u00B7 by zop \u00B7", {0, 0, 2055, 255}, strip,
                     {.mouseDown = [this](int) { BeginWindowDrag(Window()); }});
  text1_ = AddEdit({120, 360, 1335, 270}, FormFont(L"Arial", 6.75));
  label2_ = AddLabel(L"0", {1440, 360, 615, 255}, CounterStyle(false));
  command1_ = AddButton(L"start", {120, 720, 615, 255}, tahoma);
  command2_ = AddButton(L"stop", {720, 720, 615, 255}, tahoma);
  command3_ = AddButton(L"&opt", {1320, 720, 615, 255}, tahoma);
  SetFrame({{0, 0, 0, 1080}, {0, 0, 2040, 0}, {0, 1080, 2040, 1080}, {2040, 0, 2040, 1080}});
  counterTip_ = CreateTip(Window(), LabelPixels(label2_));

  PinWindowOnTop(Window());
  EnableWindow(command2_, FALSE);
  SetTimer1(false);
}

void IdleForm::OnButton(HWND button) {
  if (button == command1_) Command1Click();
  if (button == command2_) Command2Click();
  if (button == command3_) Menu().PopUpFrom(command3_);
}

void IdleForm::OnTimer(UINT_PTR id) {
  if (id == kTimer1 && timer1Enabled_) Timer1Timer();
}

void IdleForm::SetTimer1(bool enabled) {
  timer1Enabled_ = enabled;
  if (enabled)
    SetTimer(Window(), kTimer1, kMinuteMs, nullptr);
  else
    KillTimer(Window(), kTimer1);
}

void IdleForm::ShowRoomGone(bool gone) {
  if (gone != roomGone_) SetLabelStyle(label2_, CounterStyle(gone));
  roomGone_ = gone;
  SetTipText(counterTip_, Window(), gone ? RoomGoneText(room_.Name(), lastHeard_) : std::wstring());
}

// Idling keeps to the room in front now. With none open there is nowhere to
// idle: the person is told at once, and idling does not begin.
// The buttons change in an order that never leaves both enabled; the focus
// follows to the button that can be pressed now.
void IdleForm::Command1Click() {
  if (!room_.NoteFrontRoom()) {
    MessageBoxW(Window(), kNoRoomText, kNoRoomTitle, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  lastHeard_ = 0;
  ShowRoomGone(false);
  SetTimer1(true);
  EnableWindow(command1_, FALSE);
  EnableWindow(command2_, TRUE);
  if (!GetFocus()) SetFocus(command2_);
  Say(room_.Find(), banners::kIdleOn);
}

void IdleForm::Command2Click() {
  SetTimer1(false);
  EnableWindow(command2_, FALSE);
  EnableWindow(command1_, TRUE);
  if (!GetFocus()) SetFocus(command1_);
  SetLabelText(label2_, L"0");
  HWND room = room_.Find();
  room_.Forget();
  ShowRoomGone(false);
  Say(room, banners::kIdleOff);
}

// The counter goes on while the room is gone: it still tells the person how
// long they were away.
void IdleForm::Timer1Timer() {
  const int minutes = _wtoi(LabelText(label2_).c_str()) + 1;
  SetLabelText(label2_, std::to_wstring(minutes));
  HWND room = room_.Find();
  if (room) lastHeard_ = minutes;
  ShowRoomGone(!room);
  if (room) Say(room, banners::Minute(minutes, CaptionText<wchar_t>(text1_)));
}

// The line in front is the one going out; a deque keeps it in place while
// lines are added behind it.
void IdleForm::Say(HWND room, std::wstring line) {
  lines_.push_back({room, std::move(line)});
  if (lines_.size() > 1) return;
  while (!lines_.empty()) {
    PostChatLineInRoom(lines_.front().room, lines_.front().text);
    lines_.pop_front();
  }
}

void IdleForm::PostCloseBanner() {
  if (timer1Enabled_)
    PostChatLineInRoom(room_.Find(), banners::kClose);
  else
    PostChatLine(banners::kClose);
}

}  // namespace ravot::app
