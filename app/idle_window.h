// Form2, the idle window: the away message, the minute counter, and "start",
// "stop" and "&opt". While idling, its minute timer posts a banner a minute
// into the room idling began in; when that room is gone, nothing is posted,
// and the counter says so.
#pragma once
#include <deque>
#include <string>

#include "app/form.h"
#include "app/idle_room.h"

namespace ravot::app {

class IdleForm : public Form {
 public:
  IdleForm();
  static constexpr UINT_PTR kTimer1 = 1;
  static constexpr UINT kMinuteMs = 60000;

  // The close banner: into the room idling is in while idling, else into the
  // room in front.
  void PostCloseBanner();

 private:
  void OnButton(HWND button) override;
  void OnTimer(UINT_PTR id) override;
  void Command1Click();  // start
  void Command2Click();  // stop
  void Timer1Timer();
  void SetTimer1(bool enabled);
  // Shows on the counter whether the room still hears the banners: drawn in
  // bold red, with a tooltip that says why, once it is gone.
  void ShowRoomGone(bool gone);
  // Says the window's lines in the order their clicks and ticks came. Saying
  // a line yields to the program's windows, so a click may be handled while
  // the line before it goes out: its line then goes out behind that one, not
  // before it. So each handler changes the window's state first and says its
  // line last.
  void Say(HWND room, std::wstring line);

  struct Line {
    HWND room;
    std::wstring text;
  };
  std::deque<Line> lines_;  // the line going out, then those waiting behind it

  int label1_ = -1, label2_ = -1;
  HWND text1_ = nullptr;
  HWND command1_ = nullptr, command2_ = nullptr, command3_ = nullptr;
  bool timer1Enabled_ = false;
  IdleRoom room_;
  int lastHeard_ = 0;  // the last minute that reached the room
  bool roomGone_ = false;
  HWND counterTip_ = nullptr;
};

}  // namespace ravot::app
