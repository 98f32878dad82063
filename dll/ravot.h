/* ravot.h: ravot.dll, the ravot idle library for programs in any language.
 *
 * Every operation is a plain function with the __stdcall (WINAPI) convention,
 * exported under its own name (GetProcAddress(module, "PostChatLine") finds
 * it); the import library ravot.lib links them by the names a C compiler asks
 * for, and ravot.def lists them for tools that make an import library of their
 * own. Each function comes with a pointer type for GetProcAddress, named after
 * it with "Proc": PostChatLineProc post = (PostChatLineProc)GetProcAddress(
 * module, "PostChatLine"). This header compiles as C89 and as C++.
 *
 * Types. Texts in are UTF-16 (const wchar_t*, NUL-terminated); on their way to
 * the client, to files and to the profile and multimedia services the library
 * converts them to Windows-1252, where a character the code page lacks becomes
 * "?". An empty text ("") is a text; a null text is an invalid argument. True
 * or false is a BOOL (TRUE is 1); windows are HWNDs (0 is a window that was not
 * found, which every operation accepts); counts, indexes, positions, sizes,
 * limits in milliseconds and file attribute bits are ints; a key list is a
 * const int*; WaitSeconds alone takes a double (8 bytes).
 *
 * Texts out go into a buffer of the caller's. A function that gives a text
 * takes the buffer and its size in characters (UTF-16 units), writes at most
 * size - 1 characters and a terminating NUL, and returns the length of the
 * whole result, which may be more than it wrote: a result was cut when the
 * answer is size or more. A cut never splits a character of two units (a
 * surrogate pair, such as an emoji): where it would, the text ends before that
 * character. The input and the output of a text effect are separate arguments,
 * so a literal can be the input; one buffer may be both.
 *
 * Size 0, the one rule: a call with size 0 writes nothing (the buffer may be
 * null) and changes nothing in the client. A function that only reads (a
 * window of the client, a file, your own controls) or computes its text
 * answers the whole length, as the same call with a buffer would; it reads
 * again at the next call, where the text may have changed. ReadMemberProfile,
 * the one function that must act on the client to get its text (it opens the
 * client's windows), does nothing at size 0 and answers its maximum,
 * RAVOT_MAX_CLIENT_TEXT: give it a buffer of that many characters and one for
 * the NUL, and the first call with a buffer gets the whole profile.
 *
 * Maximum lengths, so that a buffer can be sized once:
 *   RAVOT_MAX_CLIENT_TEXT  every text read from the client (window texts,
 *                          captions, list items, the chat room's
 *                          conversation, screen names, instant messages, mail
 *                          senders and subjects, the Error window's names,
 *                          profiles);
 *   RAVOT_MAX_PROFILE_VALUE  FetchProfileValue;
 *   RAVOT_MAX_VERSION_TEXT   ReadLibraryVersion;
 *   RAVOT_MAX_EFFECT_LENGTH(n)  every other text effect, for an input of n
 *                          characters;
 *   RAVOT_MAX_REPLACED_LENGTH(n, m)  ReplaceAllText and ExchangeTexts, for a
 *                          text of n characters where m is the longer of the
 *                          two other texts;
 *   JoinListBoxItems: the lengths of your list box's items added up, and 4
 *                          for each item.
 *
 * Errors. No call raises an error and no C++ exception leaves one. An invalid
 * argument gives the "not found" answer without running the operation: a null
 * text, a null buffer with a size above 0, a negative size, a null key list
 * with keys in it, a key code outside 0 to 0xFFFF, a limit outside its bounds.
 * The "not found" answer is 0 for numbers and windows, FALSE, the empty text
 * (a NUL in the buffer where there is room for it, and the answer 0), or for a
 * command nothing done. So it is when anything goes wrong inside, such as a
 * line number below 1 given to ExtractTextLine or a negative position given
 * to PickCharacterAt.
 *
 * Waits and limits. While an operation waits (for the client, for time to
 * pass, between the lines of a long text effect), the windows of the calling
 * thread handle their messages, so their timers and clicks run inside the
 * call. Each wait for a window of the client gives up quietly at the
 * client-window limit (RAVOT_CLIENT_WINDOW_LIMIT, 15 s, until you set another
 * with SetClientWindowLimit); each message to the client waits at most the
 * send limit for the client to handle it (RAVOT_SEND_LIMIT, 2 s, SetSendLimit),
 * after which the client counts as not answering. The wait for a toolbar
 * icon's popup menu lasts at most RAVOT_POPUP_MENU_LIMIT (2 s), during which
 * nothing else runs; when no menu has come by then, the call waits until the
 * client answers again (the send limit at most) and 1 s more, your windows
 * running meanwhile, and closes the menu that the client shows late; once the
 * keys have gone to a menu, the call gives it 0.5 s to go, and closes one still
 * showing then within 0.5 s more, nothing else running. A limit reached ends the
 * operation: nothing further is sent and the answer is the "not found" one.
 *
 * A program that is closing goes free. While a WM_QUIT waits in the calling
 * thread's queue (PostQuitMessage has been called), nothing is sent to the
 * client and every wait ends at once, as it does at its limit: a call made
 * then gives at once the "not found" answer of whatever needs the client's
 * answer (only looking for the client's windows, LocateChatRoom and the other
 * Locate functions and ReadWindowCaption still answer as ever), and a call
 * during which a quit is posted (say by a handler of yours that runs inside a
 * wait) ends at its next wait, sending nothing more. The quit stays in the
 * queue for your own message loop, as the window system's own modal loops
 * leave it.
 *
 * Threads and calls from inside a wait. The library serves one thread at a
 * time: while a call runs on one thread, a call from any other thread gives
 * its "not found" answer at once, doing nothing (ReadLibraryVersion and
 * ReadLibraryVersionNumber alone answer always). Call it from the thread of
 * your program's windows. On that thread a handler of yours that runs inside
 * a wait (a timer, a click) may call the library: the inner call runs whole,
 * with the limits in force, before the outer one goes on. The library keeps
 * no state between calls but the two limits.
 *
 * The program and the client must run at the same privilege level: Windows
 * Vista and later silently drop messages from a program to a client that runs
 * elevated ("as administrator") when the program does not.
 */
#ifndef RAVOT_H
#define RAVOT_H

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The version of this header. ReadLibraryVersionNumber gives the loaded
   DLL's: a program that needs what this header offers checks
   ReadLibraryVersionNumber() >= RAVOT_VERSION_NUMBER. */
#define RAVOT_VERSION_MAJOR 1
#define RAVOT_VERSION_MINOR 0
#define RAVOT_VERSION_PATCH 0
#define RAVOT_VERSION_NUMBER (RAVOT_VERSION_MAJOR * 1000000 + RAVOT_VERSION_MINOR * 1000 + RAVOT_VERSION_PATCH)
#define RAVOT_VERSION_TEXT L"1.0.0"

/* The limits in milliseconds: the default, and the bounds a caller may set. */
#define RAVOT_CLIENT_WINDOW_LIMIT 15000
#define RAVOT_SHORTEST_CLIENT_WINDOW_LIMIT 500
#define RAVOT_LONGEST_CLIENT_WINDOW_LIMIT 600000
#define RAVOT_SEND_LIMIT 2000
#define RAVOT_SHORTEST_SEND_LIMIT 100
#define RAVOT_LONGEST_SEND_LIMIT 60000
#define RAVOT_POPUP_MENU_LIMIT 2000

/* The longest texts, in characters without the NUL. */
#define RAVOT_MAX_CLIENT_TEXT 1048576
#define RAVOT_MAX_PROFILE_VALUE 749
#define RAVOT_MAX_VERSION_TEXT 15
#define RAVOT_MAX_EFFECT_LENGTH(n) (3 * (n) + 1)
#define RAVOT_MAX_REPLACED_LENGTH(n, m) ((n) * ((m) > 1 ? (m) : 1))

/* The library's own build exports through its module definition file. */
#ifdef RAVOT_BUILDING_DLL
#define RAVOT_API(type) type __stdcall
#else
#define RAVOT_API(type) __declspec(dllimport) type __stdcall
#endif

/* A function of the library and its pointer type: RAVOT_FUNCTION(int, Name,
   (int a)) declares int Name(int a) and the type NameProc. */
#define RAVOT_FUNCTION(type, name, parameters) \
    RAVOT_API(type) name parameters;           \
    typedef type(__stdcall* name##Proc) parameters

/* ---- The library itself ---- */
/* The loaded DLL's version as RAVOT_VERSION_NUMBER counts it (1.0.0 is 1000000). */
RAVOT_FUNCTION(int, ReadLibraryVersionNumber, (void));
/* The loaded DLL's version as text, "1.0.0". */
RAVOT_FUNCTION(int, ReadLibraryVersion, (wchar_t* buffer, int size));
/* Sets the client-window limit for every later wait; FALSE (and no change) outside the bounds. */
RAVOT_FUNCTION(BOOL, SetClientWindowLimit, (int milliseconds));
/* The client-window limit in force, in milliseconds. */
RAVOT_FUNCTION(int, ReadClientWindowLimit, (void));
/* Sets the send limit for every later message to the client; FALSE (and no change) outside the bounds. */
RAVOT_FUNCTION(BOOL, SetSendLimit, (int milliseconds));
/* The send limit in force, in milliseconds. */
RAVOT_FUNCTION(int, ReadSendLimit, (void));

/* ---- Chat rooms and keywords ---- */
/* The front-most open chat room, 0 when none is open. */
RAVOT_FUNCTION(HWND, LocateChatRoom, (void));
/* Says the text in that room (written into its input box, then Enter); nothing without a room. What the user had
 * typed there and not sent comes back afterwards, with its caret and selection. Lasts at most 13 send limits and 1
 * s. */
RAVOT_FUNCTION(void, PostChatLine, (const wchar_t* text));
/* The whole conversation of that room (its first "RICHCNTL"), as the client shows it: a line "Speaker:\ttext" a
 * message; empty without a room. Lasts at most 2 send limits. */
RAVOT_FUNCTION(int, ReadChatRoomText, (wchar_t* buffer, int size));
/* The last line said in that room, exactly as the client shows it ("Pal Two:\tsee you there"), line breaks at the
 * end passed over: ExtractTextBeforeColon gives its speaker, ExtractTextAfterTab its text; empty without a room or a
 * line. Lasts at most 2 send limits. */
RAVOT_FUNCTION(int, ReadLastChatLine, (wchar_t* buffer, int size));
/* Opens a keyword or "aol://" address as if typed into the client's toolbar; what the user had typed there comes
 * back afterwards. Lasts at most 14 send limits and 1 s. */
RAVOT_FUNCTION(void, GoToKeyword, (const wchar_t* keyword));
/* Opens the chat room by name through "aol://2719:2-2-" and the name. Lasts at most 14 send limits and 1 s. */
RAVOT_FUNCTION(void, EnterChatRoom, (const wchar_t* roomName));
/* The same through "aol://2719:61-2-" and the name. Lasts at most 14 send limits and 1 s. */
RAVOT_FUNCTION(void, EnterChatRoom61, (const wchar_t* roomName));
/* The same through "aol://2719:21-2-" and the name. Lasts at most 14 send limits and 1 s. */
RAVOT_FUNCTION(void, EnterChatRoom21, (const wchar_t* roomName));

/* ---- Window primitives and waiting ---- */
/* Shows the window (a client's window without waiting for the client). */
RAVOT_FUNCTION(void, RevealWindow, (HWND window));
/* Hides the window (a client's window without waiting for the client). */
RAVOT_FUNCTION(void, ConcealWindow, (HWND window));
/* Posts WM_CLOSE to the window and returns at once. */
RAVOT_FUNCTION(void, PostCloseWindow, (HWND window));
/* Replaces the text of a control of the client (WM_SETTEXT). Lasts at most a send limit. */
RAVOT_FUNCTION(void, WriteWindowText, (HWND window, const wchar_t* text));
/* Clicks the window: left button down, then up, each answered before the next. Lasts at most 2 send limits and 0.5
 * s. */
RAVOT_FUNCTION(void, ClickWindow, (HWND window));
/* Presses and releases the space key in the window. Lasts at most 2 send limits and 0.5 s. */
RAVOT_FUNCTION(void, PressSpaceKey, (HWND window));
/* What a control of the client holds (WM_GETTEXT). Lasts at most 2 send limits. */
RAVOT_FUNCTION(int, ReadWindowText, (HWND window, wchar_t* buffer, int size));
/* A window's caption. */
RAVOT_FUNCTION(int, ReadWindowCaption, (HWND window, wchar_t* buffer, int size));
/* The first entry of a list box; empty when it has none. Lasts at most 3 send limits. */
RAVOT_FUNCTION(int, ReadListItemText, (HWND listBox, wchar_t* buffer, int size));
/* The entry at an index (from 0) of a list box; empty for an index it lacks. Lasts at most 3 send limits. */
RAVOT_FUNCTION(int, ReadListItemTextAt, (HWND listBox, int index, wchar_t* buffer, int size));
/* Waits the given seconds (fractions too) while the calling thread's windows stay responsive. Lasts at most the
 * seconds given. */
RAVOT_FUNCTION(void, WaitSeconds, (double seconds));

/* ---- Your program's own windows ---- */
/* Keeps the window above all windows that are not pinned. */
RAVOT_FUNCTION(void, PinWindowOnTop, (HWND window));
/* Undoes PinWindowOnTop. */
RAVOT_FUNCTION(void, UnpinWindow, (HWND window));
/* From a mouse-button-down handler: the system moves the window with the mouse. */
RAVOT_FUNCTION(void, BeginWindowDrag, (HWND window));

/* ---- Chat room members ---- */
/* The own screen name, from the client's "Welcome, NAME!" window; empty without it. */
RAVOT_FUNCTION(int, ReadUserScreenName, (wchar_t* buffer, int size));
/* The number of members in the front-most chat room; 0 without a room. Lasts at most a send limit. */
RAVOT_FUNCTION(int, CountRoomMembers, (void));
/* Appends the members' names to a LISTBOX of yours, the own name only with includeOwnName. Lasts at most a send
 * limit, a send limit a member and 0.01 s a member. */
RAVOT_FUNCTION(void, ListRoomMembers, (HWND listBox, BOOL includeOwnName));
/* The same for a COMBOBOX of yours, which then shows its first item. Lasts at most a send limit, a send limit a
 * member and 0.01 s a member. */
RAVOT_FUNCTION(void, ListRoomMembersInComboBox, (HWND comboBox, BOOL includeOwnName));
/* The front-most member window the client opened; 0 when none is open. */
RAVOT_FUNCTION(HWND, LocateMemberWindow, (void));
/* Opens the member window of the entry at the index (from 0), ticks its check box and closes it; nothing when the
 * user selects another entry first. The list's selection and view come back. Lasts at most 2 client-window limits,
 * 8 send limits and 0.7 s. */
RAVOT_FUNCTION(void, MarkRoomMemberAt, (int index));
/* The same for the first member of that name, letter case aside; never the own name. Lasts at most 2 client-window
 * limits, 9 send limits, 0.7 s, a send limit a member and 0.01 s a member. */
RAVOT_FUNCTION(void, MarkRoomMember, (const wchar_t* screenName));

/* ---- Instant messages ---- */
/* Sends an instant message through the client's Send Instant Message window. Lasts at most 2 client-window limits,
 * 17 send limits and 1.5 s. */
RAVOT_FUNCTION(void, SendInstantMessage, (const wchar_t* screenName, const wchar_t* message));
/* Asks the client whether the screen name is online and able to receive instant messages. Lasts at most 3 client-
 * window limits, 20 send limits and 2 s. */
RAVOT_FUNCTION(BOOL, CheckScreenNameOnline, (const wchar_t* screenName));
/* Switches the receipt of instant messages on ("$IM_ON"). Lasts at most 2 client-window limits, 17 send limits
 * and 1.5 s. */
RAVOT_FUNCTION(void, SwitchImsOn, (void));
/* Switches the receipt of instant messages off ("$IM_OFF"). Lasts at most 2 client-window limits, 17 send limits
 * and 1.5 s. */
RAVOT_FUNCTION(void, SwitchImsOff, (void));
/* Switches them on for one screen name ("$IM_ON, " and the name). Lasts at most 2 client-window limits, 17 send
 * limits and 1.5 s. */
RAVOT_FUNCTION(void, SwitchImsOnFor, (const wchar_t* screenName));
/* Switches them off for one screen name ("$IM_OFF, " and the name). Lasts at most 2 client-window limits, 17 send
 * limits and 1.5 s. */
RAVOT_FUNCTION(void, SwitchImsOffFor, (const wchar_t* screenName));
/* The front-most open conversation; 0 when none is open. */
RAVOT_FUNCTION(HWND, LocateImWindow, (void));
/* The whole text of that conversation. Lasts at most 2 send limits. */
RAVOT_FUNCTION(int, ReadImConversation, (wchar_t* buffer, int size));
/* The other party's screen name, from the conversation's caption. */
RAVOT_FUNCTION(int, ReadImSender, (wchar_t* buffer, int size));
/* The last message of the conversation. Lasts at most 2 send limits. */
RAVOT_FUNCTION(int, ReadLastImMessage, (wchar_t* buffer, int size));
/* Writes the reply into the conversation and presses its send icon; a reply the user was writing there comes
 * back afterwards. Lasts at most 14 send limits and 1.5 s. */
RAVOT_FUNCTION(void, SendImReply, (const wchar_t* text));
/* Whether the client takes the screen name as a mail recipient (it sends a mail to find out). Lasts at most 3
 * client-window limits, 9 send limits and 1.2 s. */
RAVOT_FUNCTION(BOOL, CheckScreenNameAlive, (const wchar_t* screenName));

/* ---- Mail: the mailbox and its first three tab pages ---- */
/* The front-most open mailbox; 0 when none is open. */
RAVOT_FUNCTION(HWND, LocateMailbox, (void));
/* The number of mails on the first tab page; 0 without it. Lasts at most a send limit. */
RAVOT_FUNCTION(int, CountFirstTabMail, (void));
/* The number of mails on the second tab page. Lasts at most a send limit. */
RAVOT_FUNCTION(int, CountSecondTabMail, (void));
/* The number of mails on the third tab page. Lasts at most a send limit. */
RAVOT_FUNCTION(int, CountThirdTabMail, (void));
/* Opens the mail at the index (from 0) of the first page in a read window, when it is still the one selected just
 * before the Enter; the list's selection and view come back. Lasts at most 11 send limits. */
RAVOT_FUNCTION(void, OpenFirstTabMail, (int index));
/* The same on the second page. Lasts at most 11 send limits. */
RAVOT_FUNCTION(void, OpenSecondTabMail, (int index));
/* The same on the third page. Lasts at most 11 send limits. */
RAVOT_FUNCTION(void, OpenThirdTabMail, (int index));
/* Appends the subject of each mail of the first page to a LISTBOX of yours. Lasts at most a send limit and 3 send
 * limits a mail. */
RAVOT_FUNCTION(void, ListFirstTabSubjects, (HWND listBox));
/* The same for the second page. Lasts at most a send limit and 3 send limits a mail. */
RAVOT_FUNCTION(void, ListSecondTabSubjects, (HWND listBox));
/* The same for the third page. Lasts at most a send limit and 3 send limits a mail. */
RAVOT_FUNCTION(void, ListThirdTabSubjects, (HWND listBox));
/* The sender of the first page's mail at the index; empty for an index not in the list. Lasts at most 4 send
 * limits. */
RAVOT_FUNCTION(int, ReadFirstTabSender, (int index, wchar_t* buffer, int size));
/* The subject of the first page's mail at the index. Lasts at most 4 send limits. */
RAVOT_FUNCTION(int, ReadFirstTabSubject, (int index, wchar_t* buffer, int size));
/* Deletes the first page's mail at the index, when it is still the one selected just before the press; the list's
 * selection and view come back. Lasts at most 16 send limits and 0.5 s. */
RAVOT_FUNCTION(void, DeleteFirstTabMail, (int index));
/* Deletes every first-page mail from the screen name, letter case aside. Lasts at most 31 send limits, 12 send
 * limits a mail and 0.5 s, and for each mail deleted 29 send limits and 9 send limits a mail. */
RAVOT_FUNCTION(void, DeleteMailFromSender, (const wchar_t* screenName));
/* Deletes, down to the first mail without a sender, every first-page mail not from the screen name. Lasts at most
 * 31 send limits, 12 send limits a mail and 0.5 s, and for each mail deleted 29 send limits and 9 send limits a
 * mail. */
RAVOT_FUNCTION(void, DeleteMailNotFromSender, (const wchar_t* screenName));
/* Deletes repeated first-page mails (same sender and subject), showing progress in the caption of a window of
 * yours. Lasts at most 31 send limits, 12 send limits a mail and 0.5 s, and for each mail deleted 29 send limits
 * and 9 send limits a mail. */
RAVOT_FUNCTION(void, DeleteDuplicateMail, (HWND progressWindow, BOOL showProgress));

/* ---- Mail: the Incoming/Saved Mail window ---- */
/* The number of mails in the Incoming/Saved Mail window; 0 without it. Lasts at most a send limit. */
RAVOT_FUNCTION(int, CountSavedMail, (void));
/* Opens its mail at the index (from 0) in a read window, as OpenFirstTabMail does. Lasts at most 11 send limits. */
RAVOT_FUNCTION(void, OpenSavedMail, (int index));
/* Deletes its mail at the index, as DeleteFirstTabMail does. Lasts at most 16 send limits and 0.5 s. */
RAVOT_FUNCTION(void, DeleteSavedMail, (int index));
/* Appends the subject of each of its mails to a LISTBOX of yours. Lasts at most a send limit and 3 send limits a
 * mail. */
RAVOT_FUNCTION(void, ListSavedMailSubjects, (HWND listBox));
/* The sender of its mail at the index. Lasts at most 4 send limits. */
RAVOT_FUNCTION(int, ReadSavedMailSender, (int index, wchar_t* buffer, int size));
/* The subject of its mail at the index. Lasts at most 4 send limits. */
RAVOT_FUNCTION(int, ReadSavedMailSubject, (int index, wchar_t* buffer, int size));
/* Deletes its repeated mails, as DeleteDuplicateMail does. Lasts at most 31 send limits, 12 send limits a mail and
 * 0.5 s, and for each mail deleted 29 send limits and 9 send limits a mail. */
RAVOT_FUNCTION(void, DeleteDuplicateSavedMail, (HWND progressWindow, BOOL showProgress));

/* ---- Mail: writing, forwarding and the Error window ---- */
/* Writes a mail in the client's Write Mail window and presses Send; it does not say whether the mail went. Lasts
 * at most a client-window limit, 5 send limits and 0.7 s. */
RAVOT_FUNCTION(void, SendMail, (const wchar_t* recipients, const wchar_t* subject, const wchar_t* message));
/* Forwards the mail of the front-most read window, pressing Send until it has gone or the client refused it. Lasts
 * at most 2 client-window limits, 9 send limits and 2 s. */
RAVOT_FUNCTION(void, ForwardOpenMail, (const wchar_t* recipients, const wchar_t* message, BOOL dropSubjectPrefix));
/* The front-most compose window; 0 when none is open. */
RAVOT_FUNCTION(HWND, LocateMailComposer, (void));
/* The front-most read window; 0 when none is open. */
RAVOT_FUNCTION(HWND, LocateOpenMail, (void));
/* Closes every compose and read window of the client. Lasts at most a client-window limit. */
RAVOT_FUNCTION(void, CloseMailWindows, (void));
/* The number of refused recipients the client's Error window lists; 0 without it. Lasts at most 2 send limits. */
RAVOT_FUNCTION(int, CountMailErrors, (void));
/* The refused recipient on a line of the Error window, counted from 1. Lasts at most 2 send limits. */
RAVOT_FUNCTION(int, ReadMailErrorName, (int lineNumber, wchar_t* buffer, int size));

/* ---- The client's menu bar, toolbar icon menus and dialogs ---- */
/* Runs the item at itemPosition of the menu at menuPosition (both from 0) of the client's menu bar. Lasts at most
 * a send limit. */
RAVOT_FUNCTION(void, RunClientMenuItem, (int menuPosition, int itemPosition));
/* Runs the first item of the menu bar whose text contains searchText, letter case aside. Lasts at most a send
 * limit. */
RAVOT_FUNCTION(void, RunClientMenuItemByText, (const wchar_t* searchText));
/* Clicks the n-th toolbar icon (from 1) and presses keys[0] to keys[keyCount - 1] (virtual-key codes, 0 to 0xFFFF)
 * in the popup menu it opens; keys may be null when keyCount is 0. TRUE when the keys chose an entry: the menu
 * showed, was there for the last key and went after it; FALSE when no menu came, or it went before the last key,
 * or it was still there after them (it is then closed). A key that the user presses in the client as the menu
 * opens may still choose or close it first, unseen. The answer is in EAX alone: a caller that declares the
 * function void, ignoring it, calls it all the same. Lasts at most the popup-menu limit, a send limit and 1 s. */
RAVOT_FUNCTION(BOOL, PickToolbarMenuEntry, (int iconNumber, const int* keys, int keyCount));
/* The third icon's menu: Down five times, Enter; TRUE as for PickToolbarMenuEntry. Lasts at most the popup-menu
 * limit, a send limit and 1 s. */
RAVOT_FUNCTION(BOOL, PressThirdIconMenuDown5, (void));
/* The third icon's menu: Down four times, Enter; TRUE as for PickToolbarMenuEntry. Lasts at most the popup-menu
 * limit, a send limit and 1 s. */
RAVOT_FUNCTION(BOOL, PressThirdIconMenuDown4, (void));
/* The third icon's menu: Down twice, Enter; TRUE as for PickToolbarMenuEntry. Lasts at most the popup-menu limit,
 * a send limit and 1 s. */
RAVOT_FUNCTION(BOOL, PressThirdIconMenuDown2, (void));
/* The third icon's menu: Up, Right, Enter; TRUE as for PickToolbarMenuEntry. Lasts at most the popup-menu limit, a
 * send limit and 1 s. */
RAVOT_FUNCTION(BOOL, PressThirdIconMenuUpRight, (void));
/* The member's profile, "< No Profile >" when the client has none; size 0 only answers RAVOT_MAX_CLIENT_TEXT.
 * Empty, and nothing more done, when the menu entry was not chosen or its window did not follow within 1 s. Lasts
 * at most the popup-menu limit, 2 client-window limits, 9 send limits and 3 s. */
RAVOT_FUNCTION(int, ReadMemberProfile, (const wchar_t* screenName, wchar_t* buffer, int size));
/* Opens the client's mail preferences, sets three of their check boxes, saves and closes; TRUE when it saved,
 * FALSE (and nothing more done) when the menu entry was not chosen, its window did not follow within 1 s, or the
 * client did not answer; declared void, as PickToolbarMenuEntry may be, it works all the same. Lasts at most the
 * popup-menu limit, 3 client-window limits, 9 send limits and 4.6 s. */
RAVOT_FUNCTION(BOOL, ApplyMailPreferences, (void));
/* Waits until the open chat room is the named one, pressing OK on the client's message box. Lasts at most 2
 * client-window limits, 4 send limits and 1 s. */
RAVOT_FUNCTION(void, AwaitRoomEntry, (const wchar_t* roomName));
/* Asks the client's Parental Controls whether they can be set from this screen name. Lasts at most 2 client-window
 * limits, 16 send limits and 2.1 s. */
RAVOT_FUNCTION(BOOL, CanSetParentalControls, (void));

/* ---- Text effects: replacement and decorators ---- */
/* Every occurrence of find, letter case aside, replaced; the search goes on behind each replacement. */
RAVOT_FUNCTION(int, ReplaceAllText, (const wchar_t* text, const wchar_t* find, const wchar_t* replacement,
                                     wchar_t* buffer, int size));
/* Without its spaces. */
RAVOT_FUNCTION(int, DeleteAllSpaces, (const wchar_t* text, wchar_t* buffer, int size));
/* The decorators: each is a fixed set of replacements on text art. */
/* "|" becomes a broken bar. */
RAVOT_FUNCTION(int, BreakBars, (const wchar_t* text, wchar_t* buffer, int size));
/* Three overlines become "`**" and an overline. */
RAVOT_FUNCTION(int, StyleOverlineStars, (const wchar_t* text, wchar_t* buffer, int size));
/* Three overlines become a masculine ordinal, three degree signs and "'". */
RAVOT_FUNCTION(int, StyleOverlineDegrees, (const wchar_t* text, wchar_t* buffer, int size));
/* Three overlines become "`'", an overline, "`" and a left double quote. */
RAVOT_FUNCTION(int, StyleOverlineTicks, (const wchar_t* text, wchar_t* buffer, int size));
/* "___" becomes "_')\.". */
RAVOT_FUNCTION(int, StyleUnderlineCurl, (const wchar_t* text, wchar_t* buffer, int size));
/* Four overlines become an overline, "`v", an acute accent and an overline. */
RAVOT_FUNCTION(int, StyleOverlineVee, (const wchar_t* text, wchar_t* buffer, int size));
/* Three overlines become three feminine ordinals, each with a left single quote. */
RAVOT_FUNCTION(int, StyleOverlineOrdinals, (const wchar_t* text, wchar_t* buffer, int size));
/* "___" becomes three cedillas, each with an inverted exclamation mark. */
RAVOT_FUNCTION(int, StyleUnderlineExclamations, (const wchar_t* text, wchar_t* buffer, int size));
/* "___" becomes three cedillas, each with a low single quote. */
RAVOT_FUNCTION(int, StyleUnderlineCommas, (const wchar_t* text, wchar_t* buffer, int size));
/* Three overlines become three right double quotes, each with a left single quote. */
RAVOT_FUNCTION(int, StyleOverlineQuotes, (const wchar_t* text, wchar_t* buffer, int size));
/* "___" becomes "-" and low quotes and a cedilla. */
RAVOT_FUNCTION(int, StyleUnderlineLowQuotes, (const wchar_t* text, wchar_t* buffer, int size));
/* "___" becomes three "i" with circumflex, each with ",". */
RAVOT_FUNCTION(int, StyleUnderlineCircumflex, (const wchar_t* text, wchar_t* buffer, int size));
/* Three overlines become three degree signs, each with "'". */
RAVOT_FUNCTION(int, StyleOverlineDegreeTicks, (const wchar_t* text, wchar_t* buffer, int size));
/* Five overlines become an overline, "\,/", an overline and "'v'". */
RAVOT_FUNCTION(int, StyleOverlineWave, (const wchar_t* text, wchar_t* buffer, int size));
/* Six overlines become an overline, "\(", an overline, ")/", a double quote and an overline. */
RAVOT_FUNCTION(int, StyleOverlineShrug, (const wchar_t* text, wchar_t* buffer, int size));
/* "\" becomes "]" and "/" becomes "[". */
RAVOT_FUNCTION(int, StyleSlashesSquare, (const wchar_t* text, wchar_t* buffer, int size));
/* "\" becomes "}" and "/" becomes "{". */
RAVOT_FUNCTION(int, StyleSlashesCurly, (const wchar_t* text, wchar_t* buffer, int size));
/* "\" becomes ")" and "/" becomes "(". */
RAVOT_FUNCTION(int, StyleSlashesRound, (const wchar_t* text, wchar_t* buffer, int size));
/* The brackets of the three StyleSlashes effects become slashes again. */
RAVOT_FUNCTION(int, RestoreBracketSlashes, (const wchar_t* text, wchar_t* buffer, int size));
/* A space beside a bar becomes ";". */
RAVOT_FUNCTION(int, StyleBarSemicolons, (const wchar_t* text, wchar_t* buffer, int size));
/* Three spaces beside a bar become "-=" (or "=-"). */
RAVOT_FUNCTION(int, StyleBarDashes, (const wchar_t* text, wchar_t* buffer, int size));
/* Six spaces beside a bar become "--^v^" (or "^v^--"). */
RAVOT_FUNCTION(int, StyleBarWaves, (const wchar_t* text, wchar_t* buffer, int size));
/* Two overlines behind a bar or broken bar become "'", a small tilde and an overline. */
RAVOT_FUNCTION(int, StyleBarTops, (const wchar_t* text, wchar_t* buffer, int size));
/* A slash and a space beside it become "," and an acute accent, a backslash and a space "`,". */
RAVOT_FUNCTION(int, StyleSlashCurves, (const wchar_t* text, wchar_t* buffer, int size));
/* StyleSlashCurves, with bars broken and every ";" made ":". */
RAVOT_FUNCTION(int, StyleCurvesAndBars, (const wchar_t* text, wchar_t* buffer, int size));
/* The curves, broken bars and ":" of StyleCurvesAndBars back to slashes, bars and ";". */
RAVOT_FUNCTION(int, RestoreSlashCurves, (const wchar_t* text, wchar_t* buffer, int size));
/* Lines, slashes and bars drawn with dots instead. */
RAVOT_FUNCTION(int, StyleDotted, (const wchar_t* text, wchar_t* buffer, int size));
/* Bars become broken bars, and the spaces before bars, slashes and "'" become shading. */
RAVOT_FUNCTION(int, ShadeArtEdges, (const wchar_t* text, wchar_t* buffer, int size));

/* ---- Text effects: lines and transforms ---- */
/* Lines are separated by carriage returns; line numbers and positions count from 1. A character of two UTF-16
 * units (a surrogate pair, such as an emoji) is one character to every effect, moved, repeated, picked and dropped
 * whole, and positions count it as one; a lone surrogate is a character of its own and stays as it is. */
/* The number of lines: 0 for an empty text, else the carriage returns plus 1. */
RAVOT_FUNCTION(int, CountTextLines, (const wchar_t* text));
/* The line at lineNumber, without its line breaks; empty for a line the text lacks. */
RAVOT_FUNCTION(int, ExtractTextLine, (const wchar_t* text, int lineNumber, wchar_t* buffer, int size));
/* Every occurrence of each of the two texts becomes the other, in one pass. */
RAVOT_FUNCTION(int, ExchangeTexts, (const wchar_t* text, const wchar_t* first, const wchar_t* second,
                                    wchar_t* buffer, int size));
/* The characters in reverse order. */
RAVOT_FUNCTION(int, ReverseCharacterOrder, (const wchar_t* text, wchar_t* buffer, int size));
/* Every character twice in a row. */
RAVOT_FUNCTION(int, RepeatEachCharacter, (const wchar_t* text, wchar_t* buffer, int size));
/* The character at the position; empty for 0 or beyond the end. */
RAVOT_FUNCTION(int, PickCharacterAt, (const wchar_t* text, int position, wchar_t* buffer, int size));
/* Every character of every line twice, the lines joined by CR LF. */
RAVOT_FUNCTION(int, RepeatEachCharacterPerLine, (const wchar_t* text, wchar_t* buffer, int size));
/* Every line behind one space, joined by CR LF. */
RAVOT_FUNCTION(int, IndentEachLine, (const wchar_t* text, wchar_t* buffer, int size));
/* Every line without its first character, joined by CR LF. */
RAVOT_FUNCTION(int, UnindentEachLine, (const wchar_t* text, wchar_t* buffer, int size));
/* Every line reversed, with left and right facing characters exchanged. */
RAVOT_FUNCTION(int, MirrorTextSideways, (const wchar_t* text, wchar_t* buffer, int size));
/* The lines in reverse order, with up and down facing characters exchanged. */
RAVOT_FUNCTION(int, FlipTextUpsideDown, (const wchar_t* text, wchar_t* buffer, int size));
/* The characters before the first ":"; empty when there is none. */
RAVOT_FUNCTION(int, ExtractTextBeforeColon, (const wchar_t* text, wchar_t* buffer, int size));
/* The characters after the first tab; empty when there is none. */
RAVOT_FUNCTION(int, ExtractTextAfterTab, (const wchar_t* text, wchar_t* buffer, int size));
/* The items of a LISTBOX of yours as "(a), (b), (c)"; empty when the first item is empty. */
RAVOT_FUNCTION(int, JoinListBoxItems, (HWND listBox, wchar_t* buffer, int size));
/* Says a multi-line text in the open chat room line by line, 0.7 s apart. Lasts at most 1.83 s a line and 13 send
 * limits a line. */
RAVOT_FUNCTION(void, PostTextLines, (const wchar_t* text));

/* ---- Settings files ---- */
/* A file named without a folder is one in the Windows folder: give a full path. */
/* Stores the value under the key (written in capitals) in the section of the settings file. */
RAVOT_FUNCTION(void, StoreProfileValue, (const wchar_t* section, const wchar_t* key, const wchar_t* value,
                                         const wchar_t* fileName));
/* The value stored under the key, at most RAVOT_MAX_PROFILE_VALUE characters; empty when missing. */
RAVOT_FUNCTION(int, FetchProfileValue, (const wchar_t* section, const wchar_t* key, const wchar_t* fileName,
                                        wchar_t* buffer, int size));

/* ---- Files and lists ---- */
/* Whether an ordinary file (not hidden, system or folder) matches the path; wildcards allowed. */
RAVOT_FUNCTION(BOOL, TestFilePresent, (const wchar_t* path));
/* Attribute bits: 1 read-only, 2 hidden, 4 system, 16 folder, 32 archive; 0 when not present. */
RAVOT_FUNCTION(int, QueryFileAttributes, (const wchar_t* path));
/* Makes the file's attributes exactly hidden. */
RAVOT_FUNCTION(void, MarkFileHidden, (const wchar_t* path));
/* Clears all the file's attributes. */
RAVOT_FUNCTION(void, ResetFileAttributes, (const wchar_t* path));
/* Makes the file's attributes exactly read-only. */
RAVOT_FUNCTION(void, MarkFileReadOnly, (const wchar_t* path));
/* Text boxes are EDIT controls, lists LISTBOX and COMBOBOX controls of yours. */
/* Writes the text box's whole text to the file, then CR LF. */
RAVOT_FUNCTION(void, WriteTextBoxToFile, (HWND textBox, const wchar_t* path));
/* Puts the file's whole text into the text box. */
RAVOT_FUNCTION(void, ReadFileIntoTextBox, (HWND textBox, const wchar_t* path));
/* Adds each comma-separated field of each line of the file to the list box. */
RAVOT_FUNCTION(void, ReadFileIntoListBox, (const wchar_t* path, HWND listBox));
/* The same for a combo box. */
RAVOT_FUNCTION(void, ReadFileIntoComboBox, (const wchar_t* path, HWND comboBox));
/* Writes the list box's items to the file, one a line. */
RAVOT_FUNCTION(void, WriteListBoxToFile, (const wchar_t* path, HWND listBox));
/* The same for a combo box. */
RAVOT_FUNCTION(void, WriteComboBoxToFile, (const wchar_t* path, HWND comboBox));
/* Writes the items at each index of the two list boxes as lines "first*second". */
RAVOT_FUNCTION(void, WriteListBoxPairToFile, (const wchar_t* path, HWND firstListBox, HWND secondListBox));
/* Reads lines "first*second" into the two list boxes. */
RAVOT_FUNCTION(void, ReadFileIntoListBoxPair, (const wchar_t* path, HWND firstListBox, HWND secondListBox));

/* ---- Sound ---- */
/* Starts playing a wave file and returns while it plays. */
RAVOT_FUNCTION(void, StartSoundFile, (const wchar_t* path));
/* Starts playing a media file (the file is the device). */
RAVOT_FUNCTION(void, StartMediaFile, (const wchar_t* path));
/* Stops the media file StartMediaFile started. */
RAVOT_FUNCTION(void, HaltMediaFile, (const wchar_t* path));

/* ---- Slides of your own top-level windows, 300 twips a step, each a yield to your windows and a move ---- */
/* Down until the top edge is below 7200 twips (5 inches). Lasts at most 0.02 s a step. */
RAVOT_FUNCTION(void, SlideWindowDown, (HWND window));
/* Up until the window is above the screen. Lasts at most 0.02 s a step. */
RAVOT_FUNCTION(void, SlideWindowUp, (HWND window));
/* Left until the window is beyond the screen's left edge. Lasts at most 0.02 s a step. */
RAVOT_FUNCTION(void, SlideWindowLeft, (HWND window));
/* Right until the window is beyond the screen's right edge. Lasts at most 0.02 s a step. */
RAVOT_FUNCTION(void, SlideWindowRight, (HWND window));

#ifdef __cplusplus
}
#endif

#endif /* RAVOT_H */
