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

SplashForm& Splash();             // Form1
IdleForm& Idle();                 // Form2
MenuForm& Menu();                 // Form3
ToolForm& ToolWindow(Tool tool);  // Form4, Form5, Form6

// The program's close, as "close ravot" does it: the close banner and the
// slide of the idle window off the screen (when the idle window was made),
// then EndProgram. A close asked for during the slide adds nothing.
void CloseProgram();
// Ends the program at once, giving back the client's main window if the
// program hid it.
[[noreturn]] void EndProgram();
// Brings the window that the program shows now (the splash, the idle window,
// or the tool window in its place) to the front, restored if it is minimized.
void BringProgramForward();

}  // namespace ravot::app
