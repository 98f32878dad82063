#include "app/program.h"

#include <memory>

#include "app/idle_window.h"
#include "app/options_menu.h"
#include "app/splash.h"
#include "app/tool_windows.h"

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

}  // namespace ravot::app
