#include "app/splash.h"

#include "app/banners.h"
#include "app/idle_window.h"
#include "app/program.h"
#include "app/splash_art.h"
#include "client/client.h"
#include "own/own.h"

namespace ravot::app {

SplashForm::SplashForm() {
  CreateFormWindow(L"intro", {3420, 2430, 4320, 1785});
  // The label covers the whole window and shows the picture beneath it.
  label1_ =
      AddLabel(L"", {0, 0, 4335, 1815}, {.transparent = true, .upArrow = true}, {.click = [this] { Label1Click(); }});
  PinWindowOnTop(Window());
}

void SplashForm::OnPaint(HDC dc) {
  RECT r;
  GetClientRect(Window(), &r);
  DrawSplashArt(dc, r);
}

void SplashForm::Label1Click() {
  Hide();
  Idle().Show();
  PostChatLine(banners::kLoad);
}

}  // namespace ravot::app
