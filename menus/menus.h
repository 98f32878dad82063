// Client menus, toolbar icon menus and client dialogs: commands of the client's
// menu bar run by position or by text, entries of the toolbar icons' popup
// menus chosen with the keyboard (and the member profile and mail preferences
// built on them), waiting for a chat room to be entered, and asking Parental
// Controls. None keeps state between calls and none reports an error.
//
// Every wait for the client gives up quietly at limits::ClientWindowSeconds(),
// and sends nothing further; the wait for a popup menu, which does not yield (the
// program's windows are frozen while it lasts), at limits::kPopupMenuSeconds
// (and, for a menu that comes late, one send and limits::kLateMenuSeconds more,
// a wait that yields).
#pragma once
#include <windows.h>

#include <string>
#include <vector>

namespace ravot {

// ---- The menu bar of "AOL Frame25" --------------------------------------------------

// Sends the command of the item at `itemPosition` of the menu at `menuPosition`
// (both from 0) to the client's main window, whatever the item is: a separator
// sends 0, a submenu or a missing item 0xFFFFFFFF.
void RunClientMenuItem(int menuPosition, int itemPosition);
// Sends the command of the first item, menus from left to right and items from
// top to bottom, whose text (as the menu stores it, "&" and tab included, read
// into 100 characters filled with spaces) contains `searchText`, both lowered.
// Items of nested submenus are never looked at. Nothing is sent when none matches.
void RunClientMenuItemByText(const std::wstring& searchText);

// ---- Toolbar icon menus -------------------------------------------------------------

// Clicks the n-th toolbar icon (from 1) with the cursor parked in the screen's
// corner, waits for a popup menu to show and posts each key (a virtual-key code)
// to it as a press and release, each behind a press of a key that means
// nothing to the menu (toolbar_menus.cpp says why). Only a menu of the
// client's (the icon's thread) that was not showing before the click takes the
// keys; a menu of another program is never touched. True when the keys chose
// an entry: the menu showed, was still there for the last key and went after
// it. When no such menu shows within the limit, the pick waits until the
// client answers again and closes (Escape) a menu that shows then
// (limits::kLateMenuSeconds); a menu still showing after the keys
// (limits::kMenuKeysSeconds) is closed too, so that no later pick's keys reach
// it. The cursor ends where it was, on every way out.
//
// What it cannot see: a key that the person presses in the client as the menu
// opens reaches the menu before ours, and one that chooses or closes (an
// entry's access key, Space, Enter, Escape) or moves it (an arrow) acts as it
// would for them; the menu then goes, and the pick may say it chose.
bool PickToolbarMenuEntry(int iconNumber, const std::vector<WORD>& keys);

bool PressThirdIconMenuDown5();    // Down x5, Enter
bool PressThirdIconMenuDown4();    // Down x4, Enter
bool PressThirdIconMenuDown2();    // Down x2, Enter
bool PressThirdIconMenuUpRight();  // Up, Right, Enter

// The member's profile as the client's "Member Profile" window shows it when it
// is first seen; "< No Profile >" when the client answers with its message box;
// empty when the client does not answer in time, or when the menu entry was
// not chosen (the pick said so, or "Get a Member's Profile" did not follow it:
// limits::kEntryWindowSeconds), and then nothing more is done. Only the
// windows and the box that this call opens are used: those open before it are
// left alone.
std::wstring ReadMemberProfile(const std::wstring& screenName);
// Opens the mail preferences through "Preferences", unticks the first and the
// sixth check box and ticks the second, saves and closes; true when it saved.
// Only the windows that this call opens are used, once they have the children
// it uses (a "Mail Preferences" without a sixth box is waited for
// limits::kOptionalChildSeconds more, then gets the other two checks). False,
// doing nothing more, when the menu entry was not chosen (as for
// ReadMemberProfile) or the client does not answer in time.
bool ApplyMailPreferences();

// ---- Client dialogs ------------------------------------------------------------------

// Waits until the open chat room's caption names the room (spaces and letter
// case aside) or the client's message box shows, and presses that box's OK
// button until it is gone. Only a box that shows after the call began is
// pressed: one that the person has open (or another operation left) is never
// touched, whether the room is entered or not. So the call follows the room
// keyword at once, before the client's answer comes.
void AwaitRoomEntry(const std::wstring& roomName);
// Opens Parental Controls, clicks its first icon until the client shows a new
// modal window with text, closes both, and tells whether that text (line
// breaks aside) was "Set Parental Controls". A Parental Controls window or a
// modal window that was open before is left alone. False when the client does
// not answer in time.
bool CanSetParentalControls();

}  // namespace ravot
