// What ships, read from the built files: ravot-idle.exe and ravot.dll are
// 32-bit images that Windows XP SP3 loads, x64\ravot.dll a 64-bit image that
// 64-bit XP (Windows 5.2) loads; they import only system DLLs and none of the
// functions Windows added after XP, carry the project's version, and the two
// DLLs export the same names.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "dll/tests/pe_image.h"
#include "testing/driver.h"

namespace {

using dlltest::PeImage;
using dlltest::ReadPeImage;

struct Shipped {
  const wchar_t* name;
  WORD machine, magic;
  int newestWindows;  // major * 100 + minor
};
// XP is Windows 5.1, its 64-bit edition 5.2: a header that asks for more is not loaded there.
const Shipped kShipped[] = {
    {L"ravot-idle.exe", IMAGE_FILE_MACHINE_I386, IMAGE_NT_OPTIONAL_HDR32_MAGIC, 501},
    {L"ravot.dll", IMAGE_FILE_MACHINE_I386, IMAGE_NT_OPTIONAL_HDR32_MAGIC, 501},
    {L"x64\\ravot.dll", IMAGE_FILE_MACHINE_AMD64, IMAGE_NT_OPTIONAL_HDR64_MAGIC, 502},
};

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// DLLs of the system that Windows XP SP3 has; the compiler's own runtime DLLs
// (libgcc, libstdc++, winpthread) are none of them.
const std::set<std::string> kSystemDlls = {"kernel32.dll", "user32.dll",  "gdi32.dll",    "winmm.dll",    "msvcrt.dll",
                                           "advapi32.dll", "shell32.dll", "comctl32.dll", "comdlg32.dll", "ole32.dll",
                                           "oleaut32.dll", "version.dll", "shlwapi.dll",  "imm32.dll"};

// Functions of the system DLLs that Windows added after XP: the threads and
// synchronisation ones a compiler runtime reaches for, the newer file, locale
// and error-mode calls, and the DPI ones.
const std::set<std::string> kAfterXp = {
    // synchronisation and threads (Vista and later)
    "GetTickCount64", "InitializeSRWLock", "AcquireSRWLockExclusive", "AcquireSRWLockShared", "ReleaseSRWLockExclusive",
    "ReleaseSRWLockShared", "TryAcquireSRWLockExclusive", "TryAcquireSRWLockShared", "InitializeConditionVariable",
    "SleepConditionVariableCS", "SleepConditionVariableSRW", "WakeConditionVariable", "WakeAllConditionVariable",
    "InitOnceInitialize", "InitOnceExecuteOnce", "InitOnceBeginInitialize", "InitOnceComplete", "FlsAlloc", "FlsFree",
    "FlsGetValue", "FlsSetValue", "InitializeCriticalSectionEx", "CreateEventExA", "CreateEventExW", "CreateMutexExA",
    "CreateMutexExW", "CreateSemaphoreExW", "CreateWaitableTimerExW", "GetCurrentProcessorNumber", "GetThreadId",
    "GetProcessIdOfThread", "SetThreadStackGuarantee", "WaitOnAddress", "WakeByAddressSingle", "WakeByAddressAll",
    "GetSystemTimePreciseAsFileTime", "CreateRemoteThreadEx", "InitializeProcThreadAttributeList",
    // files, processes, errors and locales
    "QueryFullProcessImageNameA", "QueryFullProcessImageNameW", "GetFinalPathNameByHandleA",
    "GetFinalPathNameByHandleW", "CreateSymbolicLinkA", "CreateSymbolicLinkW", "GetFileInformationByHandleEx",
    "SetFileInformationByHandle", "CancelIoEx", "GetQueuedCompletionStatusEx", "GetErrorMode", "GetThreadErrorMode",
    "SetThreadErrorMode", "LCIDToLocaleName", "LocaleNameToLCID", "GetLocaleInfoEx", "CompareStringEx", "LCMapStringEx",
    "GetUserDefaultLocaleName", "GetDateFormatEx", "GetTimeFormatEx", "RegGetValueA", "RegGetValueW", "RegDeleteTreeA",
    "RegDeleteTreeW", "RegSetKeyValueW", "RegCopyTreeW",
    // windows and DPI
    "SetProcessDPIAware", "IsProcessDPIAware", "SetProcessDpiAwareness", "GetProcessDpiAwareness",
    "SetProcessDpiAwarenessContext", "SetThreadDpiAwarenessContext", "GetDpiForWindow", "GetDpiForSystem",
    "GetDpiForMonitor", "GetSystemMetricsForDpi", "AdjustWindowRectExForDpi", "SystemParametersInfoForDpi",
    "EnableNonClientDpiScaling", "LogicalToPhysicalPoint", "PhysicalToLogicalPoint", "ChangeWindowMessageFilter",
    "ChangeWindowMessageFilterEx", "AddClipboardFormatListener", "RemoveClipboardFormatListener",
    "RegisterPowerSettingNotification", "ShutdownBlockReasonCreate", "CalculatePopupWindowPosition",
    "SetWindowDisplayAffinity", "RegisterTouchWindow"};

// Every import of the image that is not a function of a system DLL XP has.
std::vector<std::string> ImportsXpLacks(const PeImage& image) {
  std::vector<std::string> lacking;
  for (const auto& import : image.imports) {
    if (!kSystemDlls.contains(Lower(import.dll))) lacking.push_back(import.dll + " (no system DLL)");
    for (const auto& function : import.functions)
      if (kAfterXp.contains(function)) lacking.push_back(import.dll + "!" + function);
  }
  return lacking;
}

std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

TEST(ShippedFiles, AreImagesThatWindowsXpLoads) {
  for (const Shipped& shipped : kShipped) {
    SCOPED_TRACE(Narrow(shipped.name));
    const PeImage image = ReadPeImage(testkit::ProgramBeside(shipped.name));
    EXPECT_EQ(image.machine, shipped.machine);
    EXPECT_EQ(image.magic, shipped.magic);
    EXPECT_LE(image.osMajor * 100 + image.osMinor, shipped.newestWindows);
    EXPECT_LE(image.subsystemMajor * 100 + image.subsystemMinor, shipped.newestWindows);
    EXPECT_EQ(image.delayImportSize, 0u) << "no imports hidden from the table below";
    EXPECT_FALSE(image.imports.empty());
    EXPECT_EQ(ImportsXpLacks(image), std::vector<std::string>{});
  }
}

// The check finds what it looks for: this test program, built with the
// compiler's other thread model, imports a function that XP lacks.
TEST(ShippedFiles, TheImportCheckSeesWhatTheTestBuildUses) {
  wchar_t self[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  const auto lacking = ImportsXpLacks(ReadPeImage(self));
  EXPECT_NE(std::find(lacking.begin(), lacking.end(), "KERNEL32.dll!GetTickCount64"), lacking.end())
      << ::testing::PrintToString(lacking);
}

struct Version {
  DWORD fixedMs = 0, fixedLs = 0;
  std::wstring fileVersion, productVersion;
};

Version ReadVersion(const std::wstring& path) {
  Version version;
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
  if (size == 0) return version;
  std::vector<BYTE> data(size);
  if (!GetFileVersionInfoW(path.c_str(), 0, size, data.data())) return version;
  void* value = nullptr;
  UINT length = 0;
  if (VerQueryValueW(data.data(), L"\\", &value, &length) && length >= sizeof(VS_FIXEDFILEINFO)) {
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
    version.fixedMs = fixed->dwFileVersionMS;
    version.fixedLs = fixed->dwFileVersionLS;
  }
  if (VerQueryValueW(data.data(), L"\\StringFileInfo\\040904E4\\FileVersion", &value, &length))
    version.fileVersion = static_cast<const wchar_t*>(value);
  if (VerQueryValueW(data.data(), L"\\StringFileInfo\\040904E4\\ProductVersion", &value, &length))
    version.productVersion = static_cast<const wchar_t*>(value);
  return version;
}

TEST(ShippedFiles, CarryTheProjectsVersion) {
  const std::string project = RAVOT_VERSION;  // project(... VERSION ...)
  unsigned major = 0, minor = 0, patch = 0;
  ASSERT_EQ(std::sscanf(project.c_str(), "%u.%u.%u", &major, &minor, &patch), 3) << project;
  const std::wstring wide(project.begin(), project.end());
  for (const Shipped& shipped : kShipped) {
    SCOPED_TRACE(Narrow(shipped.name));
    const Version version = ReadVersion(testkit::ProgramBeside(shipped.name));
    EXPECT_EQ(version.fixedMs, MAKELONG(minor, major));
    EXPECT_EQ(version.fixedLs, MAKELONG(0, patch));
    EXPECT_EQ(version.fileVersion, wide);
    EXPECT_EQ(version.productVersion, wide);
  }
}

// A program of either size finds the same functions: the 64-bit DLL exports
// every name the 32-bit one does and no other, and both are those of ravot.h
// (each module definition file, made from it, names them all).
std::vector<std::string> DefinedNames(const wchar_t* defFile) {
  std::ifstream in(testkit::ProgramBeside(defFile).c_str());
  std::vector<std::string> names;
  bool exports = false;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("EXPORTS", 0) == 0) exports = true;
    if (!exports || line.rfind("  ", 0) != 0 || line.find(';') != std::string::npos) continue;
    std::string name = line.substr(2, line.find('@') == std::string::npos ? std::string::npos : line.find('@') - 2);
    while (!name.empty() && (name.back() == '\r' || name.back() == ' ')) name.pop_back();
    names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST(ShippedFiles, BothDllsExportTheNamesOfTheHeader) {
  auto names32 = ReadPeImage(testkit::ProgramBeside(L"ravot.dll")).exports;
  auto names64 = ReadPeImage(testkit::ProgramBeside(L"x64\\ravot.dll")).exports;
  std::sort(names32.begin(), names32.end());
  std::sort(names64.begin(), names64.end());
  EXPECT_EQ(names64, names32);
  EXPECT_EQ(DefinedNames(L"ravot.def"), names32);
  EXPECT_EQ(DefinedNames(L"x64\\ravot.def"), names64);
  EXPECT_GT(names32.size(), 100u);
}

}  // namespace
