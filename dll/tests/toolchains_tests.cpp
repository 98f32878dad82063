// The C programs of two toolchains against the stand-in client, each run as
// the program of its own it is: the README's example, linked with ravot.lib by
// MinGW-w64's gcc and ld, by clang and lld, and by clang and lld with an import
// library that llvm-dlltool made from ravot.def; and the program that loads
// the DLL itself and calls every export, built by both toolchains. Built with
// RAVOT_X64_CALLERS (dll64_tests, in a 64-bit prefix), the same for the 64-bit
// programs of the 64-bit DLL.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "dll/tests/program_run.h"
#include "testing/driver.h"
#include "testing/fixture.h"

namespace {

using Bytes = std::vector<std::string>;
using dlltest::Narrow;
using dlltest::ProgramRun;
using dlltest::RunBeside;

#ifdef RAVOT_X64_CALLERS
const wchar_t* const kExamples[] = {L"x64\\c_example_x64.exe"};
const wchar_t* const kEveryExport[] = {L"x64\\c_every_export_x64.exe"};
#else
const wchar_t* const kExamples[] = {L"c_example_mingw.exe", L"c_example_clang.exe", L"c_example_clang_def.exe"};
const wchar_t* const kEveryExport[] = {L"c_every_export_mingw.exe", L"c_every_export_clang.exe"};
#endif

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
  for (const wchar_t* program : kExamples) {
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
  for (const wchar_t* program : kEveryExport) {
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
