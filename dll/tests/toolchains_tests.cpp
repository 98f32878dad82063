// The C programs of two toolchains against the stand-in client, each run as
// the program of its own it is: the README's example, linked with ravot.lib by
// MinGW-w64's gcc and ld, by clang and lld, and by clang and lld with an import
// library that llvm-dlltool made from ravot.def; and the program that loads
// the DLL itself and calls every export, built by both toolchains.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "testing/driver.h"
#include "testing/fixture.h"

namespace {

using Bytes = std::vector<std::string>;

std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

struct ProgramRun {
  DWORD exitCode = 0;
  bool ended = false;
  std::string output;
};

// Runs a program beside this one with its output in a pipe, and waits for its
// end (a program that is still running after two minutes is ended).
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
  const BOOL started =
      CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process);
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

// The room the programs expect: Lobby with a member and the own screen name.
class CPrograms : public WithStandin {
 protected:
  void SetUp() override {
    WithStandin::SetUp();
    client.OpenRoom("Lobby", {"Pal One", "Guest Zop"});
    client.Command({"welcome"});  // "Welcome, Guest Zop!"
  }
  void Restart() {
    client.Reset();
    SetUp();
  }
};

TEST_F(CPrograms, TheExampleGreetsTheRoomWhicheverToolchainBuiltIt) {
  for (const wchar_t* program : {L"c_example_mingw.exe", L"c_example_clang.exe", L"c_example_clang_def.exe"}) {
    SCOPED_TRACE(Narrow(program));
    Restart();
    const ProgramRun run = RunBeside(program);
    EXPECT_TRUE(run.ended);
    EXPECT_EQ(run.exitCode, 0u) << run.output;
    EXPECT_EQ(client.Said("Lobby"), Bytes{")o( hello from Guest Zop"});
  }
}

// What the program said reached the room; what it called while it was closing
// sent nothing to the client.
TEST_F(CPrograms, EveryExportIsCalledThroughItsPointerTypeWhicheverToolchainBuiltIt) {
  for (const wchar_t* program : {L"c_every_export_mingw.exe", L"c_every_export_clang.exe"}) {
    SCOPED_TRACE(Narrow(program));
    Restart();
    const ProgramRun run = RunBeside(program);
    EXPECT_TRUE(run.ended);
    EXPECT_EQ(run.exitCode, 0u) << run.output;
    EXPECT_NE(run.output.find("every one called"), std::string::npos) << run.output;
    EXPECT_EQ(client.Said("Lobby"), (Bytes{"every export: a line", "every export: lines"}));
    client.Command({"ping"});
    EXPECT_TRUE(client.Record("keyword").empty());
    EXPECT_TRUE(client.Record("toolbar/").empty());
    EXPECT_TRUE(client.SentIms().empty());
    EXPECT_EQ(client.Command({"visible", "room:Lobby"}), "1");
  }
}

}  // namespace
