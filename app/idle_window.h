// Form2, the idle window: the away message, the minute counter, and "start",
// "stop" and "&opt". While idling, its minute timer posts a banner a minute.
#pragma once
#include "app/form.h"

namespace ravot::app {

class IdleForm : public Form {
 public:
  IdleForm();
  static constexpr UINT_PTR kTimer1 = 1;
  static constexpr UINT kMinuteMs = 60000;

 private:
  void OnButton(HWND button) override;
  void OnTimer(UINT_PTR id) override;
  void Command1Click();  // start
  void Command2Click();  // stop
  void Timer1Timer();
  void SetTimer1(bool enabled);

  int label1_ = -1, label2_ = -1;
  HWND text1_ = nullptr;
  HWND command1_ = nullptr, command2_ = nullptr, command3_ = nullptr;
  bool timer1Enabled_ = false;
};

}  // namespace ravot::app
