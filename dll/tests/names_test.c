/* ravot.dll seen from a C program: every operation of the library is exported
   under its own name and nothing else is, the import library binds the same
   functions, and the example of the README runs. Compiled as C89 against
   ravot.h and ravot.lib, without the project's Windows definitions, as a
   program of someone else's would be. */
#include <stdio.h>
#include <string.h>
#include <windows.h>
#include "ravot.h"

/* Loads the DLL from the program's own folder and compares its export table with the list in
   kOperations in both directions: a listed name must resolve, and an exported name must be listed.
   main hands the one module handle to the checks in turn, so loading has to succeed first. A
   failed check prints a line through Fail and adds to failures, and the run goes on, so one run
   can report several mismatches. The exit code is 0 only when that count is still zero at the end. */
int GreetRoom(void);

/* Every operation of the library, by the name a program asks for. */
static const char* const kOperations[] = {
    "LocateChatRoom", "PostChatLine", "GoToKeyword", "EnterChatRoom", "EnterChatRoom61",
    "EnterChatRoom21", "RevealWindow", "ConcealWindow", "PostCloseWindow", "WriteWindowText",
    "ClickWindow", "PressSpaceKey", "ReadWindowText", "ReadWindowCaption", "ReadListItemText",
    "ReadListItemTextAt", "WaitSeconds", "PinWindowOnTop", "UnpinWindow", "BeginWindowDrag",
    "ReadUserScreenName", "CountRoomMembers", "ListRoomMembers", "ListRoomMembersInComboBox",
    "LocateMemberWindow", "MarkRoomMemberAt", "MarkRoomMember", "SendInstantMessage",
    "CheckScreenNameOnline", "SwitchImsOn", "SwitchImsOff", "SwitchImsOnFor", "SwitchImsOffFor",
    "LocateImWindow", "ReadImConversation", "ReadImSender", "ReadLastImMessage", "SendImReply",
    "CheckScreenNameAlive", "LocateMailbox", "CountFirstTabMail", "CountSecondTabMail",
    "CountThirdTabMail", "OpenFirstTabMail", "OpenSecondTabMail", "OpenThirdTabMail",
    "ListFirstTabSubjects", "ListSecondTabSubjects", "ListThirdTabSubjects", "ReadFirstTabSender",
    "ReadFirstTabSubject", "DeleteFirstTabMail", "DeleteMailFromSender", "DeleteMailNotFromSender",
    "DeleteDuplicateMail", "CountSavedMail", "OpenSavedMail", "DeleteSavedMail",
    "ListSavedMailSubjects", "ReadSavedMailSender", "ReadSavedMailSubject",
    "DeleteDuplicateSavedMail", "SendMail", "ForwardOpenMail", "LocateMailComposer",
    "LocateOpenMail", "CloseMailWindows", "CountMailErrors", "ReadMailErrorName",
    "RunClientMenuItem", "RunClientMenuItemByText", "PickToolbarMenuEntry",
    "PressThirdIconMenuDown5", "PressThirdIconMenuDown4", "PressThirdIconMenuDown2",
    "PressThirdIconMenuUpRight", "ReadMemberProfile", "ApplyMailPreferences", "AwaitRoomEntry",
    "CanSetParentalControls", "ReplaceAllText", "DeleteAllSpaces", "BreakBars",
    "StyleOverlineStars", "StyleOverlineDegrees", "StyleOverlineTicks", "StyleUnderlineCurl",
    "StyleOverlineVee", "StyleOverlineOrdinals", "StyleUnderlineExclamations",
    "StyleUnderlineCommas", "StyleOverlineQuotes", "StyleUnderlineLowQuotes",
    "StyleUnderlineCircumflex", "StyleOverlineDegreeTicks", "StyleOverlineWave",
    "StyleOverlineShrug", "StyleSlashesSquare", "StyleSlashesCurly", "StyleSlashesRound",
    "RestoreBracketSlashes", "StyleBarSemicolons", "StyleBarDashes", "StyleBarWaves",
    "StyleBarTops", "StyleSlashCurves", "StyleCurvesAndBars", "RestoreSlashCurves", "StyleDotted",
    "ShadeArtEdges", "CountTextLines", "ExtractTextLine", "ExchangeTexts", "ReverseCharacterOrder",
    "RepeatEachCharacter", "PickCharacterAt", "RepeatEachCharacterPerLine", "IndentEachLine",
    "UnindentEachLine", "MirrorTextSideways", "FlipTextUpsideDown", "ExtractTextBeforeColon",
    "ExtractTextAfterTab", "JoinListBoxItems", "PostTextLines", "StoreProfileValue",
    "FetchProfileValue", "TestFilePresent", "QueryFileAttributes", "MarkFileHidden",
    "ResetFileAttributes", "MarkFileReadOnly", "WriteTextBoxToFile", "ReadFileIntoTextBox",
    "ReadFileIntoListBox", "ReadFileIntoComboBox", "WriteListBoxToFile", "WriteComboBoxToFile",
    "WriteListBoxPairToFile", "ReadFileIntoListBoxPair", "StartSoundFile", "StartMediaFile",
    "HaltMediaFile", "SlideWindowDown", "SlideWindowUp", "SlideWindowLeft", "SlideWindowRight"
};

/* Works on a true array only: given a pointer, sizeof would measure the pointer. kOperations has
   no closing null, so this count is what bounds the loops over it. */
#define COUNT_OF(a) (sizeof(a) / sizeof((a)[0]))

static int failures = 0;

static void Fail(const char* what, const char* name)
{
    printf("FAILED: %s: %s\n", what, name);
    ++failures;
}

/* Compares whole names, case included, so a decorated form such as _WaitSeconds@8 does not pass
   for WaitSeconds. */
static int IsOperation(const char* name)
{
    size_t i;
    for (i = 0; i < COUNT_OF(kOperations); ++i)
        if (strcmp(kOperations[i], name) == 0)
            return 1;
    return 0;
}

/* ravot.dll from the folder of this program, where the build puts it. */
static HMODULE LoadBeside(const wchar_t* fileName)
{
    /* The 16 extra characters are for the appended name: a folder part of at most 259 characters,
       a name of up to 16 and the closing null make 276. ravot.dll takes 9. */
    wchar_t path[MAX_PATH + 16];
    DWORD length = GetModuleFileNameW(NULL, path, MAX_PATH);
    while (length > 0 && path[length - 1] != L'\\' && path[length - 1] != L'/')
        --length;
    /* Zero means that the path could not be read or held no separator. */
    if (length == 0 || length >= MAX_PATH)
        return NULL;
    /* Cuts off the program's own name; lstrcatW looks for this null to know where to append. */
    path[length] = L'\0';
    lstrcatW(path, fileName);
    /* A full path names one file, so the DLL search order cannot pick a ravot.dll from another
       folder. */
    return LoadLibraryW(path);
}

/* Catches missing names only. An extra export passes here and is left to NothingElseIsExported. */
static void EveryOperationIsFound(HMODULE dll)
{
    size_t i;
    for (i = 0; i < COUNT_OF(kOperations); ++i)
        if (!GetProcAddress(dll, kOperations[i]))
            Fail("not exported", kOperations[i]);
}

/* The export table of the loaded DLL holds the operations and nothing else:
   no decorated name, no name of the library's insides. */
static void NothingElseIsExported(HMODULE dll)
{
    /* A module handle is the address where the image is mapped, so an RVA from its headers becomes
       a pointer by adding it to base, with no section lookup. */
    const BYTE* base = (const BYTE*)dll;
    const IMAGE_DOS_HEADER* dos = (const IMAGE_DOS_HEADER*)base;
    /* This is the PE32 layout; PE32+ keeps DataDirectory at another offset, so the DLL must be a
       32-bit one. */
    const IMAGE_NT_HEADERS32* nt = (const IMAGE_NT_HEADERS32*)(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY* directory = &nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    const IMAGE_EXPORT_DIRECTORY* exports;
    const DWORD* names;
    char count[32];
    DWORD i;

    /* Without this return, the code below would take whatever lies at base plus the directory's
       address for an export table. */
    if (directory->Size == 0) {
        Fail("no export table", "ravot.dll");
        return;
    }
    exports = (const IMAGE_EXPORT_DIRECTORY*)(base + directory->VirtualAddress);
    /* An array of RVAs, one for each exported name, so each entry needs base added before it can
       be read as a string. */
    names = (const DWORD*)(base + exports->AddressOfNames);
    for (i = 0; i < exports->NumberOfNames; ++i)
        if (!IsOperation((const char*)(base + names[i])))
            Fail("exported, but no operation", (const char*)(base + names[i]));
    /* The name loop cannot see a function exported by ordinal alone, but NumberOfFunctions counts
       it: one such export beside the full list makes this one more than COUNT_OF(kOperations). */
    if (exports->NumberOfFunctions != COUNT_OF(kOperations)) {
        sprintf(count, "%lu", (unsigned long)exports->NumberOfFunctions);
        Fail("exports in all", count);
    }
}

/* A program linked with ravot.lib calls the very functions GetProcAddress
   finds, and a call through either carries its arguments and its answer. */
typedef int(__stdcall* TextEffect)(const wchar_t* text, wchar_t* buffer, int size);

/* Compares addresses first, then calls the same function by both routes. The casts to DWORD_PTR
   let functions of different types be compared as plain numbers. */
static void ImportsAreTheExports(HMODULE dll)
{
    TextEffect byName = (TextEffect)GetProcAddress(dll, "ReverseCharacterOrder");
    wchar_t buffer[8];

    /* Equal addresses also show that the import and LoadBeside share one loaded module; a second
       copy of the DLL would have its functions elsewhere. */
    if ((DWORD_PTR)ReverseCharacterOrder != (DWORD_PTR)byName)
        Fail("ravot.lib binds another function", "ReverseCharacterOrder");
    if ((DWORD_PTR)ReadMailErrorName != (DWORD_PTR)GetProcAddress(dll, "ReadMailErrorName"))
        Fail("ravot.lib binds another function", "ReadMailErrorName");
    if ((DWORD_PTR)WaitSeconds != (DWORD_PTR)GetProcAddress(dll, "WaitSeconds"))
        Fail("ravot.lib binds another function", "WaitSeconds");
    /* The null test comes first so that a failed lookup is reported and not called. The answer is
       the length without the closing null: 3 for abc. */
    if (!byName || byName(L"abc", buffer, 8) != 3 || lstrcmpW(buffer, L"cba") != 0)
        Fail("a call by address", "ReverseCharacterOrder");
    /* A text of another length is used here because the buffer still holds cba from the call
       above, which cannot pass for dcba. */
    if (ReverseCharacterOrder(L"abcd", buffer, 8) != 4 || lstrcmpW(buffer, L"dcba") != 0)
        Fail("a call through ravot.lib", "ReverseCharacterOrder");
}

int main(void)
{
    HMODULE dll = LoadBeside(L"ravot.dll");
    if (!dll) {
        Fail("LoadLibraryW", "ravot.dll");
        /* Ends here because the checks below need a valid handle. */
        return 1;
    }
    EveryOperationIsFound(dll);
    NothingElseIsExported(dll);
    ImportsAreTheExports(dll);
    /* Without a client there is no room to greet. */
    if (GreetRoom() != 0)
        Fail("the example found a room without a client", "GreetRoom");
    if (failures == 0)
        printf("ok: %u operations exported, called from C\n", (unsigned)COUNT_OF(kOperations));
    return failures == 0 ? 0 : 1;
}
