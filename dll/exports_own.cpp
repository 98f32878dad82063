// The operations on the caller's own windows, exported: here the windows are
// the calling program's.
#include "dll/export_support.h"
#include "own/own.h"

using ravot::dll::Act;

extern "C" {

RAVOT_API(void) PinWindowOnTop(HWND window) {
  Act([=] { ravot::PinWindowOnTop(window); });
}
RAVOT_API(void) UnpinWindow(HWND window) {
  Act([=] { ravot::UnpinWindow(window); });
}
RAVOT_API(void) BeginWindowDrag(HWND window) {
  Act([=] { ravot::BeginWindowDrag(window); });
}

}  // extern "C"
