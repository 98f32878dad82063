/* The README's example as a program of someone else's: linked with an import
   library (ravot.lib, or one made from ravot.def), it greets the open chat
   room. The test (toolchains_tests.cpp) builds it with the MinGW compiler and
   with clang and lld, runs it against the stand-in client and reads what the
   room heard. It prints what failed and ends with the number of failures. */
#include <stdio.h>
#include <windows.h>
#include "ravot.h"

int GreetRoom(void);

static int failures = 0;

static void Fail(const char* what)
{
    printf("FAILED: %s\n", what);
    ++failures;
}

/* The import library binds the very functions GetProcAddress finds, and a
   call through either carries its arguments and its answer. */
static void ImportsAreTheExports(void)
{
    HMODULE dll = GetModuleHandleW(L"ravot.dll");
    ReverseCharacterOrderProc byName;
    wchar_t buffer[8];

    if (!dll) {
        Fail("ravot.dll is not loaded");
        return;
    }
    /* Through the pointer type without parameters, which compilers let become
       any other without a warning (a 64-bit FARPROC answers a long long). */
    byName = (ReverseCharacterOrderProc)(void (*)(void))GetProcAddress(dll, "ReverseCharacterOrder");
    if ((DWORD_PTR)ReverseCharacterOrder != (DWORD_PTR)byName)
        Fail("the import library binds another ReverseCharacterOrder");
    if ((DWORD_PTR)WaitSeconds != (DWORD_PTR)GetProcAddress(dll, "WaitSeconds"))
        Fail("the import library binds another WaitSeconds");
    if ((DWORD_PTR)ReadMailErrorName != (DWORD_PTR)GetProcAddress(dll, "ReadMailErrorName"))
        Fail("the import library binds another ReadMailErrorName");
    if (!byName || byName(L"abc", buffer, 8) != 3 || lstrcmpW(buffer, L"cba") != 0)
        Fail("a call by address");
    if (ReverseCharacterOrder(L"abcd", buffer, 8) != 4 || lstrcmpW(buffer, L"dcba") != 0)
        Fail("a call through the import library");
    WaitSeconds(0.01);
    if (ReadLibraryVersionNumber() != RAVOT_VERSION_NUMBER)
        Fail("the loaded DLL is not the version of ravot.h");
}

int main(void)
{
    int members;

    ImportsAreTheExports();
    members = GreetRoom();
    printf("GreetRoom: %d members\n", members);
    if (members != 2)
        Fail("GreetRoom did not count the room's two members");
    return failures;
}
