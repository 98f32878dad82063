/*
 * Holds the program's windows in unique_ptr slots that the accessors fill on first use, so later
 * calls get the same object. CloseProgram and BringProgramForward read the slots directly, so
 * neither makes a window only to close or raise it. EndProgram is both the last step of
 * CloseProgram and a way out on its own.
 */
#include "app/program.h"

#include <memory>
#include <utility>

#include "app/client_frame.h"
#include "app/idle_window.h"
#include "app/options_menu.h"
#include "app/splash.h"
#include "app/tool_windows.h"
#include "local/local.h"

namespace ravot::app {

namespace {

template <class T, class... Args>
T& MadeOnce(std::unique_ptr<T>& slot, Args... args) {
  if (!slot) slot = std::make_unique<T>(args...);
  return *slot;
}

std::unique_ptr<SplashForm> g_splash;
std::unique_ptr<IdleForm> g_idle;
std::unique_ptr<MenuForm> g_menu;
std::unique_ptr<ToolForm> g_tools[3];

}  // namespace

SplashForm& Splash() { return MadeOnce(g_splash); }
IdleForm& Idle() { return MadeOnce(g_idle); }
MenuForm& Menu() { return MadeOnce(g_menu); }
ToolForm& ToolWindow(Tool tool) { return MadeOnce(g_tools[static_cast<int>(tool)], tool); }

void CloseProgram() {
  static bool closing = false;
  // The flag is set before the banner and the slide, so a call arriving during them returns here.
  if (std::exchange(closing, true)) return;
  if (g_idle) {
    g_idle->PostCloseBanner();
    SlideWindowRight(g_idle->Window());
  }
  EndProgram();
}

void EndProgram() {
  GiveBackClientFrame();
  ExitProcess(0);
}

void BringProgramForward() {
  HWND shown = nullptr;
  const Form* forms[] = {g_splash.get(), g_idle.get(), g_tools[0].get(), g_tools[1].get(), g_tools[2].get()};
  // The last visible form in this order wins.
  for (const Form* form : forms)
    if (form && IsWindowVisible(form->Window())) shown = form->Window();
  if (!shown) return;
  if (IsIconic(shown)) ShowWindow(shown, SW_RESTORE);
  // A box the window has open (the credits, say) is what takes the keys.
  SetForegroundWindow(GetLastActivePopup(shown));
}

}  // namespace ravot::app
