#include "app/idle_window.h"

#include "app/banners.h"
#include "app/fonts.h"
#include "app/options_menu.h"
#include "app/own_windows.h"
#include "app/program.h"
#include "client/client.h"

namespace ravot::app {

IdleForm::IdleForm() {
  CreateFormWindow(L"ravot idle\u00B9 \u00B7 by zop", {60, 1695, 2055, 1095});
  HFONT tahoma = FormFont(L"Tahoma", 8.25);

  LabelStyle strip{
      .font = tahoma, .textColor = RGB(255, 255, 255), .backColor = RGB(0, 0, 255), .centred = true, .upArrow = true};
  label1_ = AddLabel(L" \u00B7 ravot idle\u00B9  \u00B7 by zop \u00B7", {0, 0, 2055, 255}, strip,
                     {.mouseDown = [this](int) { BeginWindowDrag(Window()); }});
  text1_ = AddEdit({120, 360, 1335, 270}, FormFont(L"Arial", 6.75));
  LabelStyle counter{.font = FormFont(L"Arial", 8.25), .transparent = true, .centred = true};
  label2_ = AddLabel(L"0", {1440, 360, 615, 255}, counter);
  command1_ = AddButton(L"start", {120, 720, 615, 255}, tahoma);
  command2_ = AddButton(L"stop", {720, 720, 615, 255}, tahoma);
  command3_ = AddButton(L"&opt", {1320, 720, 615, 255}, tahoma);
  SetFrame({{0, 0, 0, 1080}, {0, 0, 2040, 0}, {0, 1080, 2040, 1080}, {2040, 0, 2040, 1080}});

  PinWindowOnTop(Window());
  EnableWindow(command2_, FALSE);
  SetTimer1(false);
}

void IdleForm::OnButton(HWND button) {
  if (button == command1_) Command1Click();
  if (button == command2_) Command2Click();
  if (button == command3_) Menu().PopUpAtMouse();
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

// The buttons change in an order that never leaves both enabled; the focus
// follows to the button that can be pressed now.
void IdleForm::Command1Click() {
  SetTimer1(true);
  EnableWindow(command1_, FALSE);
  EnableWindow(command2_, TRUE);
  if (!GetFocus()) SetFocus(command2_);
  PostChatLine(banners::kIdleOn);
}

void IdleForm::Command2Click() {
  SetTimer1(false);
  EnableWindow(command2_, FALSE);
  EnableWindow(command1_, TRUE);
  if (!GetFocus()) SetFocus(command1_);
  SetLabelText(label2_, L"0");
  PostChatLine(banners::kIdleOff);
}

void IdleForm::Timer1Timer() {
  const int minutes = _wtoi(LabelText(label2_).c_str()) + 1;
  SetLabelText(label2_, std::to_wstring(minutes));
  PostChatLine(banners::Minute(minutes, OwnWindowText<wchar_t>(text1_)));
}

}  // namespace ravot::app
