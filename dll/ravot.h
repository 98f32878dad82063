/* ravot.h: ravot.dll, the ravot idle library for programs in any language.
 *
 * Every operation is a plain function with the __stdcall convention, exported
 * under its own name (GetProcAddress(module, "PostChatLine") finds it); the
 * import library ravot.lib links them by the names a C compiler asks for.
 * This header compiles as C89 and as C++.
 *
 * Texts in are UTF-16 (const wchar_t*, NUL-terminated); on their way to the
 * client, to files and to the profile and multimedia services the library
 * converts them to Windows-1252, where a character the code page lacks becomes
 * "?". An empty text ("") is a text. A null text is an invalid argument.
 *
 * Texts out go into a buffer of the caller's. A function that gives a text
 * takes the buffer and its size in characters (UTF-16 units), writes at most
 * size - 1 characters and a terminating NUL, and returns the length of the
 * whole result, which may be more than it wrote: a result was cut when the
 * answer is size or more. A call with size 0 writes nothing and asks for the
 * length (the buffer may then be null). The length comes from doing the call,
 * so a function that acts on the client (ReadMemberProfile) acts at every call:
 * give it a buffer large enough the first time. The input and the output of a
 * text effect are separate arguments, so a literal can be the input; the
 * caller's buffer may also be both.
 *
 * True or false is a BOOL; windows are HWNDs (0 is a window that was not
 * found, which every operation accepts); counts, indexes, positions and the
 * file attribute bits are ints.
 *
 * No call raises an error and no C++ exception leaves one. An invalid
 * argument gives the "not found" answer without running the operation: a null
 * text, a null buffer with a size above 0, a negative size, a null key list
 * with keys in it, a key code outside 0 to 0xFFFF. The "not found" answer is
 * 0 for numbers and windows, FALSE, the empty text (a NUL in the buffer where
 * there is room for it, and the answer 0), or for a command nothing done. So
 * it is when anything goes wrong inside, such as a line number below 1 given
 * to ExtractTextLine or a negative position given to PickCharacterAt.
 *
 * Threads: call the library from the thread whose windows should stay
 * responsive while it waits, the thread of your program's windows. While an
 * operation waits (for the client, for time to pass, between the lines of a
 * long text effect), the windows of the calling thread handle their messages,
 * so their timers and clicks may run inside the call. Each wait for a window
 * of the client gives up quietly after at most 15 seconds (for a popup menu,
 * 2 seconds, during which nothing else runs; when the menu has not come by
 * then, the call waits up to 3 seconds more, as still, for a client too busy
 * to show it in time, and closes the menu that comes late). The library keeps
 * no state between calls; call it from one thread at a time.
 */
#ifndef RAVOT_H
#define RAVOT_H

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The library's own build exports through its module definition file. */
#ifdef RAVOT_BUILDING_DLL
#define RAVOT_API(type) type __stdcall
#else
#define RAVOT_API(type) __declspec(dllimport) type __stdcall
#endif

/* ---- Chat rooms and keywords ---- */
/* The front-most open chat room, 0 when none is open. */
RAVOT_API(HWND) LocateChatRoom(void);
/* Says the text in that room. */
RAVOT_API(void) PostChatLine(const wchar_t* text);
/* Opens a keyword or "aol://" address as if typed into the client's toolbar. */
RAVOT_API(void) GoToKeyword(const wchar_t* keyword);
/* Open a chat room by name: "aol://2719:2-2-", "aol://2719:61-2-" and
 * "aol://2719:21-2-" followed by the name. */
RAVOT_API(void) EnterChatRoom(const wchar_t* roomName);
RAVOT_API(void) EnterChatRoom61(const wchar_t* roomName);
RAVOT_API(void) EnterChatRoom21(const wchar_t* roomName);

/* ---- Window primitives and waiting ---- */
RAVOT_API(void) RevealWindow(HWND window);
RAVOT_API(void) ConcealWindow(HWND window);
RAVOT_API(void) PostCloseWindow(HWND window);
RAVOT_API(void) WriteWindowText(HWND window, const wchar_t* text);
RAVOT_API(void) ClickWindow(HWND window);
RAVOT_API(void) PressSpaceKey(HWND window);
/* What a control of the client holds (WM_GETTEXT). */
RAVOT_API(int) ReadWindowText(HWND window, wchar_t* buffer, int size);
/* A window's caption. */
RAVOT_API(int) ReadWindowCaption(HWND window, wchar_t* buffer, int size);
/* The first entry of a list box, and the entry at an index (from 0). */
RAVOT_API(int) ReadListItemText(HWND listBox, wchar_t* buffer, int size);
RAVOT_API(int) ReadListItemTextAt(HWND listBox, int index, wchar_t* buffer, int size);
/* Waits the given time while the calling thread's windows stay responsive. */
RAVOT_API(void) WaitSeconds(double seconds);

/* ---- The program's own windows ---- */
RAVOT_API(void) PinWindowOnTop(HWND window);
RAVOT_API(void) UnpinWindow(HWND window);
/* From a mouse-button-down handler: the system moves the window with the mouse. */
RAVOT_API(void) BeginWindowDrag(HWND window);

/* ---- Chat room members ---- */
/* The own screen name, from the client's "Welcome, NAME!" window. */
RAVOT_API(int) ReadUserScreenName(wchar_t* buffer, int size);
RAVOT_API(int) CountRoomMembers(void);
/* Append the members' names to a LISTBOX or COMBOBOX of the caller's. */
RAVOT_API(void) ListRoomMembers(HWND listBox, BOOL includeOwnName);
RAVOT_API(void) ListRoomMembersInComboBox(HWND comboBox, BOOL includeOwnName);
RAVOT_API(HWND) LocateMemberWindow(void);
/* Tick a member's check box in the member window, by list index (from 0) or name. */
RAVOT_API(void) MarkRoomMemberAt(int index);
RAVOT_API(void) MarkRoomMember(const wchar_t* screenName);

/* ---- Instant messages ---- */
RAVOT_API(void) SendInstantMessage(const wchar_t* screenName, const wchar_t* message);
RAVOT_API(BOOL) CheckScreenNameOnline(const wchar_t* screenName);
RAVOT_API(void) SwitchImsOn(void);
RAVOT_API(void) SwitchImsOff(void);
RAVOT_API(void) SwitchImsOnFor(const wchar_t* screenName);
RAVOT_API(void) SwitchImsOffFor(const wchar_t* screenName);
/* The front-most open conversation, and what it shows. */
RAVOT_API(HWND) LocateImWindow(void);
RAVOT_API(int) ReadImConversation(wchar_t* buffer, int size);
RAVOT_API(int) ReadImSender(wchar_t* buffer, int size);
RAVOT_API(int) ReadLastImMessage(wchar_t* buffer, int size);
RAVOT_API(void) SendImReply(const wchar_t* text);
/* Whether the client takes the screen name as a mail recipient. */
RAVOT_API(BOOL) CheckScreenNameAlive(const wchar_t* screenName);

/* ---- Mail: the mailbox and its first three tab pages ---- */
RAVOT_API(HWND) LocateMailbox(void);
RAVOT_API(int) CountFirstTabMail(void);
RAVOT_API(int) CountSecondTabMail(void);
RAVOT_API(int) CountThirdTabMail(void);
RAVOT_API(void) OpenFirstTabMail(int index);
RAVOT_API(void) OpenSecondTabMail(int index);
RAVOT_API(void) OpenThirdTabMail(int index);
/* Append the subjects to a LISTBOX of the caller's. */
RAVOT_API(void) ListFirstTabSubjects(HWND listBox);
RAVOT_API(void) ListSecondTabSubjects(HWND listBox);
RAVOT_API(void) ListThirdTabSubjects(HWND listBox);
RAVOT_API(int) ReadFirstTabSender(int index, wchar_t* buffer, int size);
RAVOT_API(int) ReadFirstTabSubject(int index, wchar_t* buffer, int size);
RAVOT_API(void) DeleteFirstTabMail(int index);
RAVOT_API(void) DeleteMailFromSender(const wchar_t* screenName);
RAVOT_API(void) DeleteMailNotFromSender(const wchar_t* screenName);
/* The progress window is a window of the caller's whose caption shows how far it is. */
RAVOT_API(void) DeleteDuplicateMail(HWND progressWindow, BOOL showProgress);

/* ---- Mail: the Incoming/Saved Mail window ---- */
RAVOT_API(int) CountSavedMail(void);
RAVOT_API(void) OpenSavedMail(int index);
RAVOT_API(void) DeleteSavedMail(int index);
RAVOT_API(void) ListSavedMailSubjects(HWND listBox);
RAVOT_API(int) ReadSavedMailSender(int index, wchar_t* buffer, int size);
RAVOT_API(int) ReadSavedMailSubject(int index, wchar_t* buffer, int size);
RAVOT_API(void) DeleteDuplicateSavedMail(HWND progressWindow, BOOL showProgress);

/* ---- Mail: writing, forwarding and the Error window ---- */
RAVOT_API(void) SendMail(const wchar_t* recipients, const wchar_t* subject, const wchar_t* message);
RAVOT_API(void) ForwardOpenMail(const wchar_t* recipients, const wchar_t* message, BOOL dropSubjectPrefix);
RAVOT_API(HWND) LocateMailComposer(void);
RAVOT_API(HWND) LocateOpenMail(void);
RAVOT_API(void) CloseMailWindows(void);
RAVOT_API(int) CountMailErrors(void);
/* The refused recipient on a line of the Error window, counted from 1. */
RAVOT_API(int) ReadMailErrorName(int lineNumber, wchar_t* buffer, int size);

/* ---- The client's menu bar, toolbar icon menus and dialogs ---- */
/* Menu and item positions count from 0. */
RAVOT_API(void) RunClientMenuItem(int menuPosition, int itemPosition);
RAVOT_API(void) RunClientMenuItemByText(const wchar_t* searchText);
/* Clicks the n-th toolbar icon (from 1) and presses each key (a virtual-key
 * code, 0 to 0xFFFF) of keys[0] to keys[keyCount - 1] in the popup menu it
 * opens; keys may be null when keyCount is 0. */
RAVOT_API(void) PickToolbarMenuEntry(int iconNumber, const int* keys, int keyCount);
RAVOT_API(void) PressThirdIconMenuDown5(void);
RAVOT_API(void) PressThirdIconMenuDown4(void);
RAVOT_API(void) PressThirdIconMenuDown2(void);
RAVOT_API(void) PressThirdIconMenuUpRight(void);
/* The member's profile, "< No Profile >" when the client has none to show. */
RAVOT_API(int) ReadMemberProfile(const wchar_t* screenName, wchar_t* buffer, int size);
RAVOT_API(void) ApplyMailPreferences(void);
RAVOT_API(void) AwaitRoomEntry(const wchar_t* roomName);
RAVOT_API(BOOL) CanSetParentalControls(void);

/* ---- Text effects: replacement and decorators ---- */
/* Every occurrence of find, letter case aside, replaced. */
RAVOT_API(int) ReplaceAllText(const wchar_t* text, const wchar_t* find, const wchar_t* replacement,
                              wchar_t* buffer, int size);
RAVOT_API(int) DeleteAllSpaces(const wchar_t* text, wchar_t* buffer, int size);
RAVOT_API(int) BreakBars(const wchar_t* text, wchar_t* buffer, int size);
RAVOT_API(int) StyleOverlineStars(const wchar_t* text, wchar_t* buffer, int size);
RAVOT_API(int) StyleOverlineDegrees(const wchar_t* text, wchar_t* buffer, int size);
RAVOT_API(int) StyleOverlineTicks(const wchar_t* text, wchar_t* buffer, int size);
RAVOT_API(int) StyleUnderlineCurl(const wchar_t* text, wchar_t* buffer, int size);
RAVOT_API(int) StyleOverlineVee(const wchar_t* text, wchar_t* buffer, int size);
RAVOT_API(int) StyleOverlineOrdinals(const wchar_t* text, wchar_t* buffer, int size);
RAVOT_API(int) StyleUnderlineExclamations(const wchar_t* text, wchar_t* buffer, int size);
RAVOT_API(int) StyleUnderlineCommas(const wchar_t* text, wchar_t* buffer, int size);
RAVOT_API(int) StyleOverlineQuotes(const wchar_t* text, wchar_t* buffer, int size);
RAVOT_API(int) StyleUnderlineLowQuotes(const wchar_t* text, wchar_t* buffer, int size);
RAVOT_API(int) StyleUnderlineCircumflex(const wchar_t* text, wchar_t* buffer, int size);
RAVOT_API(int) StyleOverlineDegreeTicks(const wchar_t* text, wchar_t* buffer, int size);
RAVOT_API(int) StyleOverlineWave(const wchar_t* text, wchar_t* buffer, int size);
RAVOT_API(int) StyleOverlineShrug(const wchar_t* text, wchar_t* buffer, int size);
RAVOT_API(int) StyleSlashesSquare(const wchar_t* text, wchar_t* buffer, int size);
RAVOT_API(int) StyleSlashesCurly(const wchar_t* text, wchar_t* buffer, int size);
RAVOT_API(int) StyleSlashesRound(const wchar_t* text, wchar_t* buffer, int size);
RAVOT_API(int) RestoreBracketSlashes(const wchar_t* text, wchar_t* buffer, int size);
RAVOT_API(int) StyleBarSemicolons(const wchar_t* text, wchar_t* buffer, int size);
RAVOT_API(int) StyleBarDashes(const wchar_t* text, wchar_t* buffer, int size);
RAVOT_API(int) StyleBarWaves(const wchar_t* text, wchar_t* buffer, int size);
RAVOT_API(int) StyleBarTops(const wchar_t* text, wchar_t* buffer, int size);
RAVOT_API(int) StyleSlashCurves(const wchar_t* text, wchar_t* buffer, int size);
RAVOT_API(int) StyleCurvesAndBars(const wchar_t* text, wchar_t* buffer, int size);
RAVOT_API(int) RestoreSlashCurves(const wchar_t* text, wchar_t* buffer, int size);
RAVOT_API(int) StyleDotted(const wchar_t* text, wchar_t* buffer, int size);
RAVOT_API(int) ShadeArtEdges(const wchar_t* text, wchar_t* buffer, int size);

/* ---- Text effects: lines and transforms ---- */
/* Lines are separated by carriage returns; line numbers and positions count from 1. */
RAVOT_API(int) CountTextLines(const wchar_t* text);
RAVOT_API(int) ExtractTextLine(const wchar_t* text, int lineNumber, wchar_t* buffer, int size);
/* Every occurrence of each of the two texts becomes the other. */
RAVOT_API(int) ExchangeTexts(const wchar_t* text, const wchar_t* first, const wchar_t* second,
                             wchar_t* buffer, int size);
RAVOT_API(int) ReverseCharacterOrder(const wchar_t* text, wchar_t* buffer, int size);
RAVOT_API(int) RepeatEachCharacter(const wchar_t* text, wchar_t* buffer, int size);
RAVOT_API(int) PickCharacterAt(const wchar_t* text, int position, wchar_t* buffer, int size);
RAVOT_API(int) RepeatEachCharacterPerLine(const wchar_t* text, wchar_t* buffer, int size);
RAVOT_API(int) IndentEachLine(const wchar_t* text, wchar_t* buffer, int size);
RAVOT_API(int) UnindentEachLine(const wchar_t* text, wchar_t* buffer, int size);
RAVOT_API(int) MirrorTextSideways(const wchar_t* text, wchar_t* buffer, int size);
RAVOT_API(int) FlipTextUpsideDown(const wchar_t* text, wchar_t* buffer, int size);
RAVOT_API(int) ExtractTextBeforeColon(const wchar_t* text, wchar_t* buffer, int size);
RAVOT_API(int) ExtractTextAfterTab(const wchar_t* text, wchar_t* buffer, int size);
/* The items of a LISTBOX of the caller's as "(a), (b), (c)". */
RAVOT_API(int) JoinListBoxItems(HWND listBox, wchar_t* buffer, int size);
/* Says a multi-line text in the open chat room, line by line with pauses. */
RAVOT_API(void) PostTextLines(const wchar_t* text);

/* ---- Settings files ---- */
RAVOT_API(void) StoreProfileValue(const wchar_t* section, const wchar_t* key, const wchar_t* value,
                                  const wchar_t* fileName);
RAVOT_API(int) FetchProfileValue(const wchar_t* section, const wchar_t* key, const wchar_t* fileName,
                                 wchar_t* buffer, int size);

/* ---- Files and lists ---- */
RAVOT_API(BOOL) TestFilePresent(const wchar_t* path);
/* Attribute bits: 1 read-only, 2 hidden, 4 system, 16 folder, 32 archive. */
RAVOT_API(int) QueryFileAttributes(const wchar_t* path);
RAVOT_API(void) MarkFileHidden(const wchar_t* path);
RAVOT_API(void) ResetFileAttributes(const wchar_t* path);
RAVOT_API(void) MarkFileReadOnly(const wchar_t* path);
/* Text boxes are EDIT controls, lists LISTBOX and COMBOBOX controls of the caller's. */
RAVOT_API(void) WriteTextBoxToFile(HWND textBox, const wchar_t* path);
RAVOT_API(void) ReadFileIntoTextBox(HWND textBox, const wchar_t* path);
RAVOT_API(void) ReadFileIntoListBox(const wchar_t* path, HWND listBox);
RAVOT_API(void) ReadFileIntoComboBox(const wchar_t* path, HWND comboBox);
RAVOT_API(void) WriteListBoxToFile(const wchar_t* path, HWND listBox);
RAVOT_API(void) WriteComboBoxToFile(const wchar_t* path, HWND comboBox);
RAVOT_API(void) WriteListBoxPairToFile(const wchar_t* path, HWND firstListBox, HWND secondListBox);
RAVOT_API(void) ReadFileIntoListBoxPair(const wchar_t* path, HWND firstListBox, HWND secondListBox);

/* ---- Sound ---- */
RAVOT_API(void) StartSoundFile(const wchar_t* path);
RAVOT_API(void) StartMediaFile(const wchar_t* path);
RAVOT_API(void) HaltMediaFile(const wchar_t* path);

/* ---- Window slides of the caller's own top-level windows ---- */
RAVOT_API(void) SlideWindowDown(HWND window);
RAVOT_API(void) SlideWindowUp(HWND window);
RAVOT_API(void) SlideWindowLeft(HWND window);
RAVOT_API(void) SlideWindowRight(HWND window);

#ifdef __cplusplus
}
#endif

#endif /* RAVOT_H */
