// Form1, the splash: the window the program opens with. A click on it brings
// the idle window and posts the load banner.
#pragma once
#include "app/form.h"

namespace ravot::app {

class SplashForm : public Form {
 public:
  SplashForm();

 private:
  void OnPaint(HDC dc) override;
  void Label1Click();

  int label1_ = -1;
};

}  // namespace ravot::app
