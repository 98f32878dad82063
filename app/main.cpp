// ravot-idle.exe: the splash, then the idle window beside the chat client.
#include <windows.h>

#include "app/form.h"
#include "app/one_program.h"
#include "app/program.h"
#include "app/splash.h"
#include "core/wait.h"
#include "text/text.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  using namespace ravot::app;
  if (!TakeTheProgramsPlace()) return 0;  // the running one has come forward
  // The program's keyboard handling applies inside every wait too.
  ravot::SetYieldFilter(TakeFormKeyboardMessage);
  // The long text effects let the windows run between lines.
  ravot::SetLineYield(ravot::YieldToWindows);
  Splash().Show();
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    if (TakeFormKeyboardMessage(msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}
