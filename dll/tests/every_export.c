/* ravot.dll seen from a C program that loads it itself, as a program in
   another language does: every export is found by its plain name and called
   through the pointer type ravot.h gives it, nothing else is exported, and the
   calls carry their arguments and their answers. Compiled as C89 against
   ravot.h alone, by the MinGW compiler and by clang with lld. The test
   (toolchains_tests.cpp) runs it against the stand-in client, which then shows
   the chat room "Lobby" with "Pal One" and the own screen name "Guest Zop",
   and reads afterwards what the client received: the two lines said in
   Lobby, and nothing of what was called while the program was closing (its
   room is still shown).
   It prints what failed; its exit code is the number of failures. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>
#include "ravot.h"

/* Room for the longest answer any call here asks for, NUL included; TextAnswer fails a text of
   2048 characters or more. */
#define TEXT_ROOM 2048

/* Set once by main before the first Find. NothingElseIsExported also uses it as the address at
   which the library's image lies. */
static HMODULE dll;
static int failures = 0;
/* The one buffer that the calls here share. Each call may overwrite it, so a result has to be
   checked before the next call that is given it. */
static wchar_t text[TEXT_ROOM];

/* The names asked for, to hold the export table against. */
static const char* asked[256];
/* How many slots of asked are filled. A name looked up twice takes two slots. */
static int askedCount = 0;

/* Counts a failure and goes on, so that one run shows them all. The flush puts the line out before
   a later call could end the program. */
static void Fail(const char* what, const char* name)
{
    printf("FAILED: %s: %s\n", name, what);
    fflush(stdout);
    ++failures;
}

/* Any nonzero value of holds passes. Since a failed check does not stop the run, a later check
   that builds on the same state may fail with it. */
static void Expect(int holds, const char* what, const char* name)
{
    if (!holds)
        Fail(what, name);
}

/* An export by its name; a missing one ends the program, as it would end
   any program that calls it. The address goes through a pointer type without
   parameters, which compilers let become any other without a warning. */
typedef void(__stdcall* AnyProc)(void);

/* The name is kept as a pointer, not copied, so it must live as long as the program; FIND passes
   string literals, which do. */
static AnyProc Find(const char* name)
{
    /* The name is asked for undecorated. A 32-bit __stdcall export left as _Name@8 would not be
       found under Name. */
    AnyProc function = (AnyProc)GetProcAddress(dll, name);
    /* Repeated lookups use slots too. Once all 256 are taken a name is no longer noted, and
       NothingElseIsExported would then report it as called by no one, so the array has to grow
       with the lookups. */
    if (askedCount < (int)(sizeof(asked) / sizeof(asked[0])))
        asked[askedCount++] = name;
    if (!function) {
        Fail("not exported", name);
        /* The exit code 100 stands apart from the usual count of failures; going on would call
           through a null pointer. */
        exit(100);
    }
    return function;
}

/* FIND(ClickWindow) becomes (ClickWindowProc)Find("ClickWindow"), so ravot.h must declare a
   pointer type for the export, named after it with Proc at the end. */
#define FIND(name) ((name##Proc)Find(#name))

/* A text out, read as the header says: the answer of a call with a buffer is
   the whole length, the text ends with a NUL there, and a call with size 0
   (made first, by the caller) answered the same. */
static int TextAnswer(const char* name, int lengthAsked, int answer, const wchar_t* expected)
{
    /* Callers pass both calls as arguments, and C leaves open which runs first. That does no harm:
       the size-0 call gets a null buffer and cannot touch text. */
    if (answer != lengthAsked)
        Fail("size 0 and a buffer answer different lengths", name);
    /* The range is tested first, so text[answer] is read only inside the buffer. For "gone" the
       answer is 4 and text[4] must be the NUL. A NULL expected skips the comparison and checks the
       length and the NUL alone. */
    if (answer < 0 || answer >= TEXT_ROOM || text[answer] != L'\0')
        Fail("no whole text with its NUL in the buffer", name);
    else if (expected && lstrcmpW(text, expected) != 0)
        Fail("another text than expected", name);
    /* Returned even after a failure, for callers that hold the length against a limit of the
       header. */
    return answer;
}

/* ---- The library itself ---- */

static void TheLibrary(void)
{
    {
        ReadLibraryVersionProc read = FIND(ReadLibraryVersion);
        /* The header's constants were compiled into this program, while the call answers from the
           loaded library; a header and a DLL that do not belong together show up here. */
        Expect(FIND(ReadLibraryVersionNumber)() == RAVOT_VERSION_NUMBER, "not the header's version",
               "ReadLibraryVersionNumber");
        TextAnswer("ReadLibraryVersion", read(NULL, 0), read(text, TEXT_ROOM), RAVOT_VERSION_TEXT);
        Expect(read(NULL, 0) <= RAVOT_MAX_VERSION_TEXT, "longer than RAVOT_MAX_VERSION_TEXT", "ReadLibraryVersion");
    }
    {
        SetClientWindowLimitProc set = FIND(SetClientWindowLimit);
        ReadClientWindowLimitProc read = FIND(ReadClientWindowLimit);
        /* The default can be seen only before the first successful set, so this check comes before
           the others. */
        Expect(read() == RAVOT_CLIENT_WINDOW_LIMIT, "not the default", "ReadClientWindowLimit");
        /* One below the shortest and one above the longest: the nearest values that must be
           refused. The read after them shows that a refusal leaves the old limit in force. */
        Expect(!set(RAVOT_SHORTEST_CLIENT_WINDOW_LIMIT - 1), "took a limit below its bounds", "SetClientWindowLimit");
        Expect(!set(RAVOT_LONGEST_CLIENT_WINDOW_LIMIT + 1), "took a limit above its bounds", "SetClientWindowLimit");
        Expect(read() == RAVOT_CLIENT_WINDOW_LIMIT, "a refused limit changed it", "SetClientWindowLimit");
        Expect(set(4000) && read() == 4000, "did not take 4000", "SetClientWindowLimit");
        /* Put back because the limit stays set in the library, and the client calls made later
           should run with the default. */
        Expect(set(RAVOT_CLIENT_WINDOW_LIMIT), "did not take the default back", "SetClientWindowLimit");
    }
    {
        SetSendLimitProc set = FIND(SetSendLimit);
        ReadSendLimitProc read = FIND(ReadSendLimit);
        Expect(read() == RAVOT_SEND_LIMIT, "not the default", "ReadSendLimit");
        Expect(!set(RAVOT_SHORTEST_SEND_LIMIT - 1) && !set(-1), "took a limit below its bounds", "SetSendLimit");
        /* The bound itself is still allowed; only values beyond it are refused. */
        Expect(set(RAVOT_LONGEST_SEND_LIMIT) && read() == RAVOT_LONGEST_SEND_LIMIT, "did not take the longest",
               "SetSendLimit");
        Expect(set(RAVOT_SEND_LIMIT), "did not take the default back", "SetSendLimit");
    }
}

/* ---- The program's own windows ---- */

static int clicks = 0;

/* A button reports its click to its parent as WM_COMMAND with the notification code in the high
   word of wParam. The other controls send WM_COMMAND as well, with other codes, so the code has to
   be tested. */
static LRESULT CALLBACK OwnProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED)
        ++clicks;
    return DefWindowProcW(window, message, wParam, lParam);
}

/* The controls are children of frame and go when it is destroyed. Their contents carry over from
   one step to the next: Client fills list and combo, OwnWindows writes edit, and the later steps
   count on finding that. */
struct Own {
    HWND frame, button, edit, otherEdit, list, otherList, combo;
};

/* Made without WS_VISIBLE, so that RevealWindow has something to change. The frame is the parent,
   which is how a button's click reaches OwnProcedure. */
static HWND Control(HWND frame, const wchar_t* className, DWORD style)
{
    return CreateWindowExW(0, className, L"", WS_CHILD | style, 0, 0, 100, 100, frame, NULL, NULL, NULL);
}

static struct Own MakeOwnWindows(void)
{
    struct Own own;
    WNDCLASSW windowClass;
    /* Fields not set below must be zero: RegisterClassW reads them all. */
    memset(&windowClass, 0, sizeof windowClass);
    windowClass.lpfnWndProc = OwnProcedure;
    windowClass.hInstance = GetModuleHandleW(NULL);
    windowClass.lpszClassName = L"RavotEveryExport";
    RegisterClassW(&windowClass);
    /* OwnWindows and Slides make further windows of this class, so it has to be registered before
       they run. The caption is the text that ReadWindowCaption must give back. */
    own.frame = CreateWindowExW(WS_EX_TOOLWINDOW, L"RavotEveryExport", L"every export", WS_POPUP, 0, 0, 150, 75, NULL,
                                NULL, windowClass.hInstance, NULL);
    own.button = Control(own.frame, L"BUTTON", BS_PUSHBUTTON);
    /* Multi-line, because the text read back from a file into such a box ends with a line break. */
    own.edit = Control(own.frame, L"EDIT", ES_MULTILINE);
    own.otherEdit = Control(own.frame, L"EDIT", ES_MULTILINE);
    /* Without LBS_SORT the items stay in the order in which they were added. */
    own.list = Control(own.frame, L"LISTBOX", 0);
    own.otherList = Control(own.frame, L"LISTBOX", 0);
    own.combo = Control(own.frame, L"COMBOBOX", CBS_DROPDOWNLIST);
    return own;
}

static void OwnWindows(const struct Own* own)
{
    HWND closing = CreateWindowExW(0, L"RavotEveryExport", L"", WS_POPUP, 0, 0, 10, 10, NULL, NULL, NULL, NULL);

    FIND(PinWindowOnTop)(own->frame);
    /* The extended style is read from the window itself, so the check does not depend on what the
       call under test says. */
    Expect((GetWindowLongW(own->frame, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0, "not on top", "PinWindowOnTop");
    FIND(UnpinWindow)(own->frame);
    Expect((GetWindowLongW(own->frame, GWL_EXSTYLE) & WS_EX_TOPMOST) == 0, "still on top", "UnpinWindow");
    FIND(BeginWindowDrag)(NULL); /* window 0: nothing to drag, and no drag without a button held */

    FIND(RevealWindow)(own->button);
    /* Looks at the button's own style bit. IsWindowVisible would answer FALSE here even after a
       successful call, because the frame around the button is hidden. */
    Expect((GetWindowLongW(own->button, GWL_STYLE) & WS_VISIBLE) != 0, "not shown", "RevealWindow");
    FIND(ConcealWindow)(own->button);
    Expect((GetWindowLongW(own->button, GWL_STYLE) & WS_VISIBLE) == 0, "not hidden", "ConcealWindow");
    FIND(ClickWindow)(own->button);
    /* The count is never set back: the click makes it 1 and the space key 2. The button is hidden
       again by now, and both must still reach it. */
    Expect(clicks == 1, "no click", "ClickWindow");
    FIND(PressSpaceKey)(own->button);
    Expect(clicks == 2, "no press", "PressSpaceKey");

    /* This text stays in the box; FilesAndSettings writes it to a file later. The letter beyond
       ASCII shows whether characters survive the way there and back. */
    FIND(WriteWindowText)(own->edit, L"r\x00F8t");
    {
        ReadWindowTextProc read = FIND(ReadWindowText);
        ReadWindowCaptionProc caption = FIND(ReadWindowCaption);
        TextAnswer("ReadWindowText", read(own->edit, NULL, 0), read(own->edit, text, TEXT_ROOM), L"r\x00F8t");
        TextAnswer("ReadWindowCaption", caption(own->frame, NULL, 0), caption(own->frame, text, TEXT_ROOM),
                   L"every export");
    }

    /* The close is posted: the wait's first yield delivers it. */
    FIND(PostCloseWindow)(closing);
    FIND(WaitSeconds)(0.01);
    /* OwnProcedure passes WM_CLOSE on to DefWindowProcW, which destroys the window, so its handle
       is no longer valid. */
    Expect(!IsWindow(closing), "the window is still there", "PostCloseWindow");
}

/* One window makes all four slides, each starting where the one before left it. Down comes before
   up and right before left, so that each way back crosses the whole screen. */
static void Slides(void)
{
    HWND window = CreateWindowExW(WS_EX_TOOLWINDOW, L"RavotEveryExport", L"", WS_POPUP, 0, 0, 100, 50, NULL, NULL, NULL,
                                  NULL);
    RECT place;
    FIND(SlideWindowDown)(window);
    GetWindowRect(window, &place);
    /* At 15 twips a pixel, which is 96 pixels to the inch, 7200 twips are 480 pixels. */
    Expect(place.top > 7200 / 15, "not below 7200 twips", "SlideWindowDown");
    FIND(SlideWindowUp)(window);
    GetWindowRect(window, &place);
    /* The bottom edge, not the top: the whole window has to be off the screen. The left slide is
       judged by the right edge for the same reason. */
    Expect(place.bottom < 0, "not above the screen", "SlideWindowUp");
    FIND(SlideWindowRight)(window);
    GetWindowRect(window, &place);
    Expect(place.left > GetSystemMetrics(SM_CXSCREEN), "not beyond the right edge", "SlideWindowRight");
    FIND(SlideWindowLeft)(window);
    GetWindowRect(window, &place);
    Expect(place.right < 0, "not beyond the left edge", "SlideWindowLeft");
    DestroyWindow(window);
}

/* ---- Files, settings, sound ---- */

static void Path(wchar_t* path, const wchar_t* folder, const wchar_t* name)
{
    /* Nothing is put between the two parts, so folder must end with a backslash. */
    lstrcpyW(path, folder);
    lstrcatW(path, name);
}

/* Needs the text that OwnWindows wrote into edit, the single item that Client put into list and
   the two in combo; the counts below are worked out from these. */
static void FilesAndSettings(const struct Own* own)
{
    wchar_t folder[MAX_PATH], settings[MAX_PATH], textFile[MAX_PATH], listFile[MAX_PATH], pairFile[MAX_PATH];
    wchar_t longValue[1001];
    int i;

    /* The 40 characters held back leave room in folder for the name appended next: 19 characters,
       a process id of at most ten digits and a backslash, 30 in all. */
    GetTempPathW(MAX_PATH - 40, folder);
    /* The process id keeps two runs at the same time out of each other's files. */
    wsprintfW(folder + lstrlenW(folder), L"ravot-every-export-%lu\\", (unsigned long)GetCurrentProcessId());
    CreateDirectoryW(folder, NULL);
    Path(settings, folder, L"settings.ini");
    Path(textFile, folder, L"text.txt");
    Path(listFile, folder, L"list.txt");
    Path(pairFile, folder, L"pair.txt");

    {
        FetchProfileValueProc fetch = FIND(FetchProfileValue);
        StoreProfileValueProc store = FIND(StoreProfileValue);
        store(L"Away", L"Name", L"gone", settings);
        /* Stored under "Away" and "Name", asked for as "away" and "NAME": letter case must not
           matter for a section or a key. */
        TextAnswer("FetchProfileValue", fetch(L"away", L"NAME", settings, NULL, 0),
                   fetch(L"away", L"NAME", settings, text, TEXT_ROOM), L"gone");
        for (i = 0; i < 1000; ++i)
            longValue[i] = L'x';
        longValue[1000] = L'\0';
        store(L"Away", L"Long", longValue, settings);
        /* Whatever was stored beyond the limit, both the size-0 call and the call with a buffer
           must answer exactly the limit. Which characters come back is not compared, hence the
           NULL. */
        Expect(TextAnswer("FetchProfileValue", fetch(L"Away", L"Long", settings, NULL, 0),
                          fetch(L"Away", L"Long", settings, text, TEXT_ROOM), NULL) == RAVOT_MAX_PROFILE_VALUE,
               "a long value does not read back as RAVOT_MAX_PROFILE_VALUE characters", "FetchProfileValue");
    }

    Expect(FIND(TestFilePresent)(settings), "not present", "TestFilePresent");
    /* The attribute calls come after the last store, since a read-only settings file could not be
       written. */
    FIND(MarkFileReadOnly)(settings);
    /* Wine reports every file as one to archive: the bits are looked at one by one. */
    Expect((FIND(QueryFileAttributes)(settings) & 1) != 0, "not read-only", "MarkFileReadOnly");
    FIND(ResetFileAttributes)(settings);
    /* Bit 1 is FILE_ATTRIBUTE_READONLY. */
    Expect((FIND(QueryFileAttributes)(settings) & 1) == 0, "still read-only", "ResetFileAttributes");
    FIND(MarkFileHidden)(settings);
    /* Present here means present and not hidden, so this check has to follow the one that expected
       TRUE. */
    Expect(!FIND(TestFilePresent)(settings), "a hidden file is still present", "MarkFileHidden");

    FIND(WriteTextBoxToFile)(own->edit, textFile);
    /* The text comes back with a line break that the first box did not hold: one trip through the
       file ends the last line. */
    FIND(ReadFileIntoTextBox)(own->otherEdit, textFile);
    {
        ReadWindowTextProc read = FIND(ReadWindowText);
        TextAnswer("ReadFileIntoTextBox", read(own->otherEdit, NULL, 0), read(own->otherEdit, text, TEXT_ROOM),
                   L"r\x00F8t\r\n");
    }

    /* own->list holds the member read before: "Pal One". */
    FIND(WriteListBoxToFile)(listFile, own->list);
    FIND(ReadFileIntoListBox)(listFile, own->otherList);
    Expect(SendMessageW(own->otherList, LB_GETCOUNT, 0, 0) == 1, "not one item", "ReadFileIntoListBox");
    /* The combo box holds two members. Writing replaces the one-item file from before, and reading
       adds to what is there: 2 + 2 = 4. Had the file been added to, the count would be 5. */
    FIND(WriteComboBoxToFile)(listFile, own->combo);
    FIND(ReadFileIntoComboBox)(listFile, own->combo);
    Expect(SendMessageW(own->combo, CB_GETCOUNT, 0, 0) == 4, "not the two items twice", "ReadFileIntoComboBox");
    FIND(WriteListBoxPairToFile)(pairFile, own->list, own->otherList);
    /* The boxes are given in the other order than for writing. Reading adds here too, so list goes
       from one item to two. */
    FIND(ReadFileIntoListBoxPair)(pairFile, own->otherList, own->list);
    Expect(SendMessageW(own->list, LB_GETCOUNT, 0, 0) == 2, "not one item more", "ReadFileIntoListBoxPair");

    /* No such file: nothing plays, nothing fails. */
    FIND(StartSoundFile)(L"C:\\no such folder\\no such sound.wav");
    FIND(StartMediaFile)(L"C:\\no such folder\\no such song.mid");
    FIND(HaltMediaFile)(L"C:\\no such folder\\no such song.mid");

    /* DeleteFileW refuses a read-only file, so the attributes are cleared even if
       ResetFileAttributes did not do its work. */
    SetFileAttributesW(settings, FILE_ATTRIBUTE_NORMAL);
    DeleteFileW(settings);
    DeleteFileW(textFile);
    DeleteFileW(listFile);
    DeleteFileW(pairFile);
    /* Removes only an empty folder, so the four files have to be gone first. */
    RemoveDirectoryW(folder);
}

/* ---- Text effects ---- */

typedef int(__stdcall* TextEffect)(const wchar_t* text, wchar_t* buffer, int size);

/* Art that each effect grows as much as it can: no result is longer than
   RAVOT_MAX_EFFECT_LENGTH of its input. */
static const wchar_t* const kArt[] = {L"",
                                      L"x",
                                      L"\r",
                                      L"\r\r\r\r\r\r",
                                      L"\r\n\r\n\r\n",
                                      L"\x00AF\x00AF\x00AF\x00AF\x00AF\x00AF\x00AF\x00AF\x00AF\x00AF\x00AF\x00AF",
                                      L"____________",
                                      L"|||| || | \x00A6\x00A6",
                                      L"/\\/\\ / \\ // \\\\",
                                      L"      |      |   |",
                                      L"|\x00AF\x00AF\x00A6\x00AF\x00AF",
                                      L"   '  ' ';;;",
                                      L"a\rbc\rdef\r"};

static void Effect(const char* name, TextEffect effect, const wchar_t* input, const wchar_t* expected)
{
    size_t i;
    /* The exact result is checked for the one input. The loop after it checks only lengths, with
       size-0 calls that need no buffer. */
    TextAnswer(name, effect(input, NULL, 0), effect(input, text, TEXT_ROOM), expected);
    for (i = 0; i < sizeof(kArt) / sizeof(kArt[0]); ++i)
        if (effect(kArt[i], NULL, 0) > RAVOT_MAX_EFFECT_LENGTH(lstrlenW(kArt[i])))
            Fail("longer than RAVOT_MAX_EFFECT_LENGTH", name);
}

/* Fits only exports that take a text, a buffer and a size. FIND gives the export its own pointer
   type and nothing casts it further, so the compiler complains about one with other parameters. */
#define EFFECT(name, input, expected) Effect(#name, FIND(name), input, expected)

static void TextEffects(const struct Own* own)
{
    {
        ReplaceAllTextProc replace = FIND(ReplaceAllText);
        /* Letter case is ignored: in "xAbAB" both "Ab" and "AB" match, which gives x, -+- and -+-,
           seven characters from five. */
        int length = TextAnswer("ReplaceAllText", replace(L"xAbAB", L"ab", L"-+-", NULL, 0),
                                replace(L"xAbAB", L"ab", L"-+-", text, TEXT_ROOM), L"x-+--+-");
        Expect(length <= RAVOT_MAX_REPLACED_LENGTH(5, 3), "longer than RAVOT_MAX_REPLACED_LENGTH", "ReplaceAllText");
    }
    {
        ExchangeTextsProc exchange = FIND(ExchangeTexts);
        /* Both texts change places in one pass. Two replacements in a row would turn "(x)" into
           ")x)" and then into "(x(". */
        TextAnswer("ExchangeTexts", exchange(L"(x)", L"(", L")", NULL, 0),
                   exchange(L"(x)", L"(", L")", text, TEXT_ROOM), L")x(");
    }
    {
        ExtractTextLineProc line = FIND(ExtractTextLine);
        PickCharacterAtProc pick = FIND(PickCharacterAt);
        TextAnswer("ExtractTextLine", line(L"ab\rcd\ref", 2, NULL, 0), line(L"ab\rcd\ref", 2, text, TEXT_ROOM), L"cd");
        TextAnswer("PickCharacterAt", pick(L"abc", 2, NULL, 0), pick(L"abc", 2, text, TEXT_ROOM), L"b");
        /* The call before left "b" in text, so a NUL at its start shows that the refused call
           emptied the buffer and did not merely leave it alone. */
        Expect(pick(L"abc", -1, text, TEXT_ROOM) == 0 && text[0] == L'\0', "a negative position gave a text",
               "PickCharacterAt");
    }
    Expect(FIND(CountTextLines)(L"a\rb\rc") == 3, "not three lines", "CountTextLines");
    {
        JoinListBoxItemsProc join = FIND(JoinListBoxItems);
        /* Holds only while list has its single item, so it must run before FilesAndSettings adds
           another. */
        TextAnswer("JoinListBoxItems", join(own->list, NULL, 0), join(own->list, text, TEXT_ROOM), L"(Pal One)");
    }

    EFFECT(DeleteAllSpaces, L"a b  c", L"abc");
    /* The expected literal is in two pieces because b is a hexadecimal digit: written in one, it
       would be taken as part of the \x00A6 escape. */
    EFFECT(BreakBars, L"a|b",
           L"a\x00A6"
           L"b");
    /* A result can be longer than its input: three overlines give four characters here and five in
       the next call. Effect holds that growth against the header's limit. */
    EFFECT(StyleOverlineStars, L"\x00AF\x00AF\x00AF", L"`**\x00AF");
    EFFECT(StyleOverlineDegrees, L"\x00AF\x00AF\x00AF", L"\x00BA\x00B0\x00B0\x00B0'");
    EFFECT(StyleOverlineTicks, L"\x00AF\x00AF\x00AF", L"`'\x00AF`\x201C");
    EFFECT(StyleUnderlineCurl, L"___", L"_')\\.");
    EFFECT(StyleOverlineVee, L"\x00AF\x00AF\x00AF\x00AF", L"\x00AF`v\x00B4\x00AF");
    EFFECT(StyleOverlineOrdinals, L"\x00AF\x00AF\x00AF", L"\x00AA\x2018\x00AA\x2018\x00AA\x2018");
    EFFECT(StyleUnderlineExclamations, L"___", L"\x00B8\x00A1\x00B8\x00A1\x00B8\x00A1");
    EFFECT(StyleUnderlineCommas, L"___", L"\x00B8\x201A\x00B8\x201A\x00B8\x201A");
    EFFECT(StyleOverlineQuotes, L"\x00AF\x00AF\x00AF", L"\x201D\x2018\x201D\x2018\x201D\x2018");
    EFFECT(StyleUnderlineLowQuotes, L"___", L"-\x201A\x201E\x201A\x00B8\x201A");
    EFFECT(StyleUnderlineCircumflex, L"___", L"\x00EE,\x00EE,\x00EE,");
    EFFECT(StyleOverlineDegreeTicks, L"\x00AF\x00AF\x00AF", L"\x00B0'\x00B0'\x00B0'");
    EFFECT(StyleOverlineWave, L"\x00AF\x00AF\x00AF\x00AF\x00AF", L"\x00AF\\,/\x00AF'v'");
    EFFECT(StyleOverlineShrug, L"\x00AF\x00AF\x00AF\x00AF\x00AF\x00AF", L"\x00AF\\(\x00AF)/\"\x00AF");
    EFFECT(StyleSlashesSquare, L"\\o/", L"]o[");
    EFFECT(StyleSlashesCurly, L"\\o/", L"}o{");
    EFFECT(StyleSlashesRound, L"\\o/", L")o(");
    /* Three bracket styles lead back to the same slashes, so the restored text no longer tells
       which of them was used. */
    EFFECT(RestoreBracketSlashes, L"]o[ }o{ )o(", L"\\o/ \\o/ \\o/");
    EFFECT(StyleBarSemicolons, L"a | b", L"a;|;b");
    EFFECT(StyleBarDashes, L"a   |   b", L"a-=|=-b");
    EFFECT(StyleBarWaves, L"      |", L"--^v^|");
    EFFECT(StyleBarTops, L"|\x00AF\x00AF", L"|'\x02DC\x00AF");
    EFFECT(StyleSlashCurves, L"/ ", L",\x00B4");
    /* The next call but none undoes this: "|;" becomes "\x00A6:" here, and RestoreSlashCurves
       turns it back. */
    EFFECT(StyleCurvesAndBars, L"|;", L"\x00A6:");
    EFFECT(RestoreSlashCurves, L"\x00A6:", L"|;");
    EFFECT(StyleDotted, L"|_", L":..");
    EFFECT(ShadeArtEdges, L"  |", L":;\x00A6");
    EFFECT(ReverseCharacterOrder, L"abc", L"cba");
    EFFECT(RepeatEachCharacter, L"ab", L"aabb");
    /* A lone carriage return goes in and a full CR LF comes out; the line effects below do the
       same. */
    EFFECT(RepeatEachCharacterPerLine, L"a\rb", L"aa\r\nbb");
    EFFECT(IndentEachLine, L"a\rb", L" a\r\n b");
    /* The first character of each line goes whatever it is, not just a space: "ab" becomes "b". */
    EFFECT(UnindentEachLine, L"ab\rcd", L"b\r\nd");
    /* The order is reversed and each bracket is turned as well: "(ab" ends as "ba)". */
    EFFECT(MirrorTextSideways, L"(ab", L"ba)");
    EFFECT(FlipTextUpsideDown, L"a\rb", L"b\r\na");
    EFFECT(ExtractTextBeforeColon, L"ab:cd", L"ab");
    EFFECT(ExtractTextAfterTab, L"ab\tcd", L"cd");
}

/* ---- The client, as the test set it up ---- */

static void Client(const struct Own* own)
{
    HWND room = FIND(LocateChatRoom)();
    Expect(room != NULL, "no room", "LocateChatRoom");
    {
        ReadWindowCaptionProc caption = FIND(ReadWindowCaption);
        ReadUserScreenNameProc name = FIND(ReadUserScreenName);
        TextAnswer("ReadWindowCaption", caption(room, NULL, 0), caption(room, text, TEXT_ROOM), L"Lobby");
        TextAnswer("ReadUserScreenName", name(NULL, 0), name(text, TEXT_ROOM), L"Guest Zop");
    }
    Expect(FIND(CountRoomMembers)() == 2, "not the two members", "CountRoomMembers");
    /* FALSE leaves out the own screen name, so only "Pal One" lands in list. TRUE keeps it, and
       the combo box gets two. */
    FIND(ListRoomMembers)(own->list, FALSE);
    FIND(ListRoomMembersInComboBox)(own->combo, TRUE);
    Expect(SendMessageW(own->combo, CB_GETCOUNT, 0, 0) == 2, "not both members", "ListRoomMembersInComboBox");
    {
        ReadListItemTextProc first = FIND(ReadListItemText);
        ReadListItemTextAtProc at = FIND(ReadListItemTextAt);
        TextAnswer("ReadListItemText", first(own->list, NULL, 0), first(own->list, text, TEXT_ROOM), L"Pal One");
        TextAnswer("ReadListItemTextAt", at(own->list, 0, NULL, 0), at(own->list, 0, text, TEXT_ROOM), L"Pal One");
    }
    /* No such window of the client is open. */
    Expect(FIND(LocateMemberWindow)() == NULL, "a member window", "LocateMemberWindow");
    Expect(FIND(LocateImWindow)() == NULL, "a conversation", "LocateImWindow");
    Expect(FIND(LocateMailbox)() == NULL, "a mailbox", "LocateMailbox");
    Expect(FIND(LocateMailComposer)() == NULL, "a compose window", "LocateMailComposer");
    Expect(FIND(LocateOpenMail)() == NULL, "a read window", "LocateOpenMail");

    FIND(PostChatLine)(L"every export: a line");
    {
        ReadChatRoomTextProc conversation = FIND(ReadChatRoomText);
        ReadLastChatLineProc last = FIND(ReadLastChatLine);
        /* The room must hold nothing but the line just said, so the whole conversation and its
           last line are the same text. */
        TextAnswer("ReadChatRoomText", conversation(NULL, 0), conversation(text, TEXT_ROOM),
                   L"Guest Zop:\tevery export: a line");
        TextAnswer("ReadLastChatLine", last(NULL, 0), last(text, TEXT_ROOM), L"Guest Zop:\tevery export: a line");
    }
    /* Said after the reads, because a second line in the room would change what they expect. */
    FIND(PostTextLines)(L"every export: lines");
}

/* ---- The client while the program is closing ---- */

/* A WM_QUIT in the queue: every operation on the client gives its "not found"
   answer at once and sends nothing; the quit stays for the program's loop. */
static void ClientWhileClosing(const struct Own* own)
{
    static const int keys[] = {VK_DOWN, VK_RETURN};
    DWORD start;
    MSG quit;
    HWND room;

    /* The 5 marks this quit, so that the message taken out at the end can be told to be the same
       one. */
    PostQuitMessage(5);
    start = GetTickCount();
    /* Looking for the client's windows sends nothing and still answers. */
    room = FIND(LocateChatRoom)();
    Expect(room != NULL, "no room", "LocateChatRoom");
    /* The room has been found, so the call gets a valid window and must still leave it shown. */
    FIND(ConcealWindow)(room);
    /* This and the other calls without an answer are not checked here; the test reads from the
       client that none of them reached it. */
    FIND(PostChatLine)(L"never said: the program is closing");
    /* Asked with a real buffer, since for some reads a size-0 call answers the most a text can be
       and not its length. */
    Expect(FIND(ReadChatRoomText)(text, TEXT_ROOM) == 0, "a text", "ReadChatRoomText");
    Expect(FIND(ReadLastChatLine)(text, TEXT_ROOM) == 0, "a text", "ReadLastChatLine");
    FIND(GoToKeyword)(L"aol://4344:1580");
    FIND(EnterChatRoom)(L"Elsewhere");
    FIND(EnterChatRoom61)(L"Elsewhere");
    FIND(EnterChatRoom21)(L"Elsewhere");
    Expect(FIND(CountRoomMembers)() == 0, "counted", "CountRoomMembers");
    FIND(MarkRoomMemberAt)(0);
    FIND(MarkRoomMember)(L"Pal One");

    FIND(SendInstantMessage)(L"Pal One", L"never sent");
    Expect(!FIND(CheckScreenNameOnline)(L"Pal One"), "answered TRUE", "CheckScreenNameOnline");
    FIND(SwitchImsOn)();
    FIND(SwitchImsOff)();
    FIND(SwitchImsOnFor)(L"Pal One");
    FIND(SwitchImsOffFor)(L"Pal One");
    Expect(FIND(ReadImConversation)(text, TEXT_ROOM) == 0, "a text", "ReadImConversation");
    Expect(FIND(ReadImSender)(text, TEXT_ROOM) == 0, "a text", "ReadImSender");
    Expect(FIND(ReadLastImMessage)(text, TEXT_ROOM) == 0, "a text", "ReadLastImMessage");
    FIND(SendImReply)(L"never sent");
    Expect(!FIND(CheckScreenNameAlive)(L"Pal One"), "answered TRUE", "CheckScreenNameAlive");

    Expect(FIND(CountFirstTabMail)() == 0, "counted", "CountFirstTabMail");
    Expect(FIND(CountSecondTabMail)() == 0, "counted", "CountSecondTabMail");
    Expect(FIND(CountThirdTabMail)() == 0, "counted", "CountThirdTabMail");
    FIND(OpenFirstTabMail)(0);
    FIND(OpenSecondTabMail)(0);
    FIND(OpenThirdTabMail)(0);
    FIND(ListFirstTabSubjects)(own->otherList);
    FIND(ListSecondTabSubjects)(own->otherList);
    FIND(ListThirdTabSubjects)(own->otherList);
    Expect(FIND(ReadFirstTabSender)(0, text, TEXT_ROOM) == 0, "a text", "ReadFirstTabSender");
    Expect(FIND(ReadFirstTabSubject)(0, text, TEXT_ROOM) == 0, "a text", "ReadFirstTabSubject");
    FIND(DeleteFirstTabMail)(0);
    FIND(DeleteMailFromSender)(L"Pal One");
    FIND(DeleteMailNotFromSender)(L"Pal One");
    FIND(DeleteDuplicateMail)(own->frame, TRUE);
    Expect(FIND(CountSavedMail)() == 0, "counted", "CountSavedMail");
    FIND(OpenSavedMail)(0);
    FIND(DeleteSavedMail)(0);
    FIND(ListSavedMailSubjects)(own->otherList);
    Expect(FIND(ReadSavedMailSender)(0, text, TEXT_ROOM) == 0, "a text", "ReadSavedMailSender");
    Expect(FIND(ReadSavedMailSubject)(0, text, TEXT_ROOM) == 0, "a text", "ReadSavedMailSubject");
    FIND(DeleteDuplicateSavedMail)(own->frame, TRUE);
    FIND(SendMail)(L"Pal One", L"never", L"sent");
    FIND(ForwardOpenMail)(L"Pal One", L"never sent", TRUE);
    FIND(CloseMailWindows)();
    Expect(FIND(CountMailErrors)() == 0, "counted", "CountMailErrors");
    Expect(FIND(ReadMailErrorName)(1, text, TEXT_ROOM) == 0, "a text", "ReadMailErrorName");

    FIND(RunClientMenuItem)(0, 0);
    FIND(RunClientMenuItemByText)(L"new");
    FIND(PickToolbarMenuEntry)(3, keys, 2);
    FIND(PressThirdIconMenuDown5)();
    FIND(PressThirdIconMenuDown4)();
    FIND(PressThirdIconMenuDown2)();
    FIND(PressThirdIconMenuUpRight)();
    {
        /* The size-0 rule: the length query walks nothing and answers the most. */
        ReadMemberProfileProc profile = FIND(ReadMemberProfile);
        Expect(profile(L"Pal One", NULL, 0) == RAVOT_MAX_CLIENT_TEXT, "size 0 is not RAVOT_MAX_CLIENT_TEXT",
               "ReadMemberProfile");
        Expect(profile(L"Pal One", text, TEXT_ROOM) == 0, "a profile", "ReadMemberProfile");
    }
    FIND(ApplyMailPreferences)();
    FIND(AwaitRoomEntry)(L"Elsewhere");
    Expect(!FIND(CanSetParentalControls)(), "answered TRUE", "CanSetParentalControls");
    /* Each of these waits up to 15 s for the client when it does not go free. */
    printf("every operation on the client, called while closing: %lu ms\n", (unsigned long)(GetTickCount() - start));
    /* A single wait of 15 s is enough to pass the limit. The unsigned subtraction stays right even
       when the tick count wraps to zero in between. */
    Expect(GetTickCount() - start < 10000, "a closing program was held", "the client's operations");

    /* The filter takes the quit alone and removes it; left in the queue, it would make the next
       call answer 0 as well. */
    if (!PeekMessageW(&quit, NULL, WM_QUIT, WM_QUIT, PM_REMOVE) || quit.wParam != 5)
        Fail("the quit is not left in the queue", "the client's operations");
    /* The same call that answered 0 above now counts 2, so the empty answers came from the quit
       and not from a lost client. */
    Expect(FIND(CountRoomMembers)() == 2, "not the two members once the quit was taken", "CountRoomMembers");
}

/* ---- The export table ---- */

static int WasAsked(const char* name)
{
    int i;
    /* The comparison keeps letter case, as GetProcAddress does. */
    for (i = 0; i < askedCount; ++i)
        if (strcmp(asked[i], name) == 0)
            return 1;
    return 0;
}

/* Every name the DLL exports was asked for by a call above, and every export
   has a name: no decorated name, no name of the library's insides. */
static void NothingElseIsExported(void)
{
    /* A module handle is the address where the image is loaded. The offsets in its headers count
       from there, so adding them to base gives pointers. */
    const BYTE* base = (const BYTE*)dll;
    const IMAGE_DOS_HEADER* dos = (const IMAGE_DOS_HEADER*)base;
    /* The headers of this program's own size: PE32, or PE32+ for 64 bits. */
    const IMAGE_NT_HEADERS* nt = (const IMAGE_NT_HEADERS*)(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY* directory = &nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    const IMAGE_EXPORT_DIRECTORY* exports;
    const DWORD* names;
    DWORD i;

    if (directory->Size == 0) {
        Fail("no export table", "ravot.dll");
        return;
    }
    exports = (const IMAGE_EXPORT_DIRECTORY*)(base + directory->VirtualAddress);
    /* The table holds 32-bit offsets in a 64-bit image too, hence DWORD and not a pointer type. */
    names = (const DWORD*)(base + exports->AddressOfNames);
    for (i = 0; i < exports->NumberOfNames; ++i)
        if (!WasAsked((const char*)(base + names[i])))
            Fail("exported, but called by no one here", (const char*)(base + names[i]));
    /* An export known by its ordinal alone adds to the functions but not to the names. */
    if (exports->NumberOfFunctions != exports->NumberOfNames)
        Fail("an export without a name", "ravot.dll");
    printf("%lu exports, every one called\n", (unsigned long)exports->NumberOfNames);
}

/* ravot.dll from the folder of this program. */
static HMODULE LoadBeside(const wchar_t* fileName)
{
    /* The extra 16 characters leave room for the file name behind a folder of almost MAX_PATH. */
    wchar_t path[MAX_PATH + 16];
    DWORD length = GetModuleFileNameW(NULL, path, MAX_PATH);
    /* Cuts the path behind its last separator: "C:\run\every.exe" has 16 characters and keeps the
       first 7, "C:\run\". */
    while (length > 0 && path[length - 1] != L'\\' && path[length - 1] != L'/')
        --length;
    /* A length of 0 means that the path could not be read or has no separator in it. */
    if (length == 0 || length >= MAX_PATH)
        return NULL;
    path[length] = L'\0';
    lstrcatW(path, fileName);
    return LoadLibraryW(path);
}

int main(void)
{
    struct Own own;

    /* Loaded by its full path, so that a ravot.dll elsewhere on the search path is not the one
       tested. */
    dll = LoadBeside(L"ravot.dll");
    if (!dll) {
        Fail("LoadLibraryW", "ravot.dll");
        return 1;
    }
    own = MakeOwnWindows();
    TheLibrary();
    /* Runs before the steps that use what it puts into list and combo, and while no quit is
       waiting. */
    Client(&own);
    OwnWindows(&own);
    Slides();
    TextEffects(&own);
    FilesAndSettings(&own);
    ClientWhileClosing(&own);
    /* Comes last because it holds the export table against the names that all the steps before
       have looked up. */
    NothingElseIsExported();
    DestroyWindow(own.frame);
    return failures;
}
