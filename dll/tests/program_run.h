// A program of someone else's, run beside the test as its own process, with
// what it printed: the C programs that call ravot.dll.
#pragma once
#include <windows.h>

#include <string>

namespace dlltest {

struct ProgramRun {
  DWORD exitCode = 0;
  bool ended = false;
  std::string output;
};

// Runs the program (a path beside the test's own, e.g. L"x64\\name.exe") with
// its output in a pipe, and waits for its end; a program that is still running
// after two minutes is ended. What it printed is shown in the test's output.
ProgramRun RunBeside(const wchar_t* name);

std::string Narrow(const std::wstring& text);

}  // namespace dlltest
