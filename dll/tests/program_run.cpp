#include "dll/tests/program_run.h"

#include <cstdio>

#include "testing/driver.h"

namespace dlltest {

std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

ProgramRun RunBeside(const wchar_t* name) {
  ProgramRun run;
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE readEnd = nullptr, writeEnd = nullptr;
  if (!CreatePipe(&readEnd, &writeEnd, &inherit, 1 << 16)) return run;
  SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = startup.hStdError = writeEnd;
  std::wstring commandLine = L"\"" + testkit::ProgramBeside(name) + L"\"";
  PROCESS_INFORMATION process{};
  // Under Wine, CreateProcessW of a 64-bit program from this 32-bit test failed
  // once in three runs on a loaded machine, before the program ran (the cause
  // was not found): a refused start is tried again, each refusal with its error.
  BOOL started = FALSE;
  for (int attempt = 0; attempt < 3 && !started; ++attempt) {
    started =
        CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process);
    if (!started) {
      std::printf("%s not started (error %lu)\n", Narrow(name).c_str(), GetLastError());
      Sleep(1000);
    }
  }
  CloseHandle(writeEnd);
  if (started) {
    run.ended = WaitForSingleObject(process.hProcess, 120000) == WAIT_OBJECT_0;
    if (!run.ended) TerminateProcess(process.hProcess, 1);
    GetExitCodeProcess(process.hProcess, &run.exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    char chunk[4096];
    DWORD got = 0;
    while (ReadFile(readEnd, chunk, sizeof chunk, &got, nullptr) && got > 0) run.output.append(chunk, got);
  } else {
    run.output = "cannot start the program";
  }
  CloseHandle(readEnd);
  std::printf("%s says:\n%s", Narrow(name).c_str(), run.output.c_str());
  return run;
}

}  // namespace dlltest
