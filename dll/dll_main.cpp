// The DLL's entry point. On load it only sets what the program sets at its
// start: the long text effects let the calling thread's windows run between
// lines, as every wait of the library does.
#include <windows.h>

#include "core/wait.h"
#include "text/transforms.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) ravot::SetLineYield(ravot::YieldToWindows);
  return TRUE;
}
