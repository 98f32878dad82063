/* ravot.dll: the ravot idle library for programs in any language.
 *
 * Every operation is a plain function with the __stdcall convention, exported
 * under its own name (GetProcAddress(module, "PostChatLine") finds it).
 *
 * Texts in are UTF-16 (const wchar_t*); the library converts them to
 * Windows-1252 at the client. A null text counts as an empty one.
 * Texts out go into a buffer of the caller's: a function that gives a text
 * takes the buffer and its size in characters, writes at most size - 1
 * characters and a terminating NUL, and returns the length of the whole
 * result; a call with size 0 (the buffer may then be null) asks for the length.
 * True or false is a BOOL; windows are HWNDs; counts and indexes are ints.
 * An invalid argument (a null buffer with a size, a negative size) gives the
 * "not found" answer: 0, an empty text, FALSE. No call ever raises an error.
 *
 * Call the library from the thread whose windows should stay responsive during
 * its waits (the thread of your program's windows): while an operation waits
 * for the client, it lets the windows of that thread handle their messages.
 */
#ifndef RAVOT_H
#define RAVOT_H

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The library's own build exports through its module definition file. */
#ifdef RAVOT_BUILDING_DLL
#define RAVOT_API __stdcall
#else
#define RAVOT_API __declspec(dllimport) __stdcall
#endif

/* ---- Chat rooms and keywords ---- */
HWND RAVOT_API LocateChatRoom(void);
void RAVOT_API PostChatLine(const wchar_t* text);

#ifdef __cplusplus
}
#endif

#endif /* RAVOT_H */
