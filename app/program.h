// The program's six windows, each made the first time it is wanted and kept
// until the program ends. Handlers reach the other windows through here.
#pragma once
#include <windows.h>

namespace ravot::app {

class SplashForm;
class IdleForm;
class MenuForm;
class ToolForm;

enum class Tool { Scroller, Attention, RoomEnter };

SplashForm& Splash();  // Form1
IdleForm& Idle();      // Form2
MenuForm& Menu();      // Form3
ToolForm& ToolWindow(Tool tool);  // Form4, Form5, Form6

}  // namespace ravot::app
