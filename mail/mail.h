// Mail: the client's mailbox and its first three tab pages, the Incoming/Saved
// Mail window, writing and forwarding mail, and the client's Error window.
// Item indexes count from 0; a missing mailbox, window or item gives 0 or an
// empty text and commands aimed at it do nothing. List-box controls are the
// caller's own LISTBOX windows; progress windows are the caller's own windows,
// whose caption shows how far a walk has come.
#pragma once
#include <windows.h>

#include <string>

#include "client/opened_window.h"

namespace ravot {

// ---- The mailbox and its tab pages --------------------------------------------
// The mailbox is the front-most "AOL Child" of the client whose first
// "_AOL_TabControl" holds an "_AOL_TabPage"; a page's mail list is the first
// "_AOL_Tree" of the first, second or third page. A mailbox with fewer pages
// answers for a missing page as if no mailbox were open. Each item of a list is
// one mail: a mail list item (mail/mail_items.h). The seventh "_AOL_Icon" of
// the mailbox deletes the selected mail of the first page.
//
// The lists are the user's too, who may click in them while an operation
// works: an operation that selects a mail reads which mail is selected, and
// the mail, just before it presses or sends Enter, and acts only when they are
// still its own; afterwards the user's selection and view (the mail at the
// top) are put back on the mails they were on (none when that mail went).
//
// The deleting walks read the first page's list once, decide from what they
// read, and delete from the top down; before each press of the delete icon they
// select the mail, then read the list's count, the mail at that index and
// which mail is selected (the selection stays with its mail whatever comes or
// goes above it after that) and, when the user selected another mail or the
// list has changed meanwhile (a mail arrived, the user deleted one), read it
// all again and go on by the same rule, so that no mail is deleted that the
// rule does not pick. A press after
// which the mail is still there (the client asked first, or the icon is another
// button, or another mail went in its place) ends the walk, and so does a list
// found changed limits::kMailWalkRereads times in a row with no mail deleted in
// between, a message the client does not answer, or a missing delete icon (then
// nothing is sent). A walk takes at most limits::MostListItems() mails of a list,
// and none beyond the last it has (a count that lied ends there). A walk that
// ends at a press that deleted nothing leaves its mail selected (the client
// may be asking about it); one that deleted nothing never selected anything.
// Senders are compared in small letters, subjects and the duplicates' senders
// exactly; a subject is compared without its NULs.

HWND LocateMailbox();     // 0 when none is open
int CountFirstTabMail();  // the page's count as the client answers it; 0 without the page
int CountSecondTabMail();
int CountThirdTabMail();
// Selects the mail and, when it is still the one selected, posts Enter (key
// down, key up) to the list, so the client opens it in a read window; the
// user's selection and view are posted back behind the keys. Nothing for an
// index not in the list, and nothing more when the user selected another mail
// meanwhile (their selection stays).
void OpenFirstTabMail(int index);
void OpenSecondTabMail(int index);
void OpenThirdTabMail(int index);
// Appends the subject of each mail, in order, to the caller's list box (at
// most limits::MostListItems() of them, and none beyond the list's last mail).
void ListFirstTabSubjects(HWND listBox);
void ListSecondTabSubjects(HWND listBox);
void ListThirdTabSubjects(HWND listBox);
// A mail's sender, and its subject without NULs; empty for an index not in the list.
std::wstring ReadFirstTabSender(int index);
std::wstring ReadFirstTabSubject(int index);
// Selects the mail and, when it is still the one selected, presses the delete
// icon; nothing for an index not in the list or without a delete icon, and
// nothing more when the user selected another mail meanwhile. A press that
// deleted nothing leaves the mail selected.
void DeleteFirstTabMail(int index);
// Deletes every mail whose sender is the screen name, letter case aside. A mail
// without a sender is never the screen name's, so an empty name deletes nothing.
void DeleteMailFromSender(const std::wstring& screenName);
// Goes down the list as far as the first mail without a sender, which ends the
// walk, and deletes every mail on the way whose sender is not the screen name,
// letter case aside; the mails below the one without a sender are kept. An
// empty name is nobody's, so every mail above that one is deleted.
void DeleteMailNotFromSender(const std::wstring& screenName);
// Deletes the repeated mails: of the mails with the same sender and the same
// subject (letter case counts), the highest in the list is kept and every one
// below it deleted. The first mail without a sender ends the search for
// originals: it is kept, and below it a mail is deleted only when it repeats
// one above it. With showProgress the caption of the progress window shows the
// two mails compared, from "Now checking #0 for match with #1" (indexes from 0)
// on, at most every limits::kProgressCaptionSeconds, and its own caption is back
// when the walk ends, however it ends; without it the window is never touched.
// A list of fewer than two mails is left, and the window with it.
void DeleteDuplicateMail(HWND progressWindow, bool showProgress);

// ---- The Incoming/Saved Mail window ----------------------------------------------
// The "AOL Child" of the client captioned exactly "Incoming/Saved Mail" (a
// caption with more in it is another window); its first "_AOL_Tree" is its mail
// list, its fourth "_AOL_Icon" deletes the selected mail. The operations are
// those of the mailbox's first page, with these differences: the subjects listed
// lose their NULs too, and the progress caption reads "Checking #0 with #1".

int CountSavedMail();
void OpenSavedMail(int index);
void DeleteSavedMail(int index);
void ListSavedMailSubjects(HWND listBox);
std::wstring ReadSavedMailSender(int index);
std::wstring ReadSavedMailSubject(int index);
// The rule of DeleteDuplicateMail, on this window's list.
void DeleteDuplicateSavedMail(HWND progressWindow, bool showProgress);

// ---- Writing and forwarding mail, the Error window -----------------------------
// Neither SendMail nor ForwardOpenMail says whether the mail went: a caller that
// wants to know looks for the Error window with CountMailErrors. Each acts only
// on the compose window that its own click opened: a Write Mail window or a
// forward the user has open, half written, is never written in, pressed or
// closed. Every wait for the client gives up quietly at
// limits::ClientWindowSeconds(), sending nothing further; a text or press the
// client does not answer ends the operation.

// Opens the Write Mail window from the toolbar's second icon, waits until the
// client has built it, writes recipients, subject (an empty one too) and
// message, and presses its fourteenth icon (Send) 0.2 s later. The second edit
// is left as the client opened it. Returns once Send has been pressed.
void SendMail(const std::wstring& recipients, const std::wstring& subject, const std::wstring& message);
// Forwards the mail of the front-most read window: its seventh icon opens a
// compose window; once that is ready, the subject loses the five-character
// prefix the client put before it (when dropSubjectPrefix; a subject shorter
// than five characters is left as it is), recipients and message are written,
// and the twelfth icon is pressed once a second until the client closes that
// compose window (the read window is then closed) or opens an Error window
// that was not open before (every window stays open). At most
// limits::kMailSendPresses presses.
void ForwardOpenMail(const std::wstring& recipients, const std::wstring& message, bool dropSubjectPrefix);
// The front-most "AOL Child" with an "_AOL_Static" captioned "Send Now"; 0 when none.
HWND LocateMailComposer();
// The front-most "AOL Child" with exactly one "RICHCNTL" and neither an
// "_AOL_Combobox" nor an "_AOL_FontCombo"; 0 when none.
HWND LocateOpenMail();
// Closes every compose and read window, one of each kind a pass, waiting for
// each to go before the next pass.
void CloseMailWindows();
// The recipients the open Error window lists (its lines past the two
// headings); 0 without an Error window.
int CountMailErrors();
// The name on listed line `lineNumber` (counted from 1): the text before the
// space and hyphen that follow it. Empty for a line not listed, or one whose
// first hyphen is missing or among its first two characters.
std::wstring ReadMailErrorName(int lineNumber);

// ---- For the library's other operations ------------------------------------------
// What an operation elsewhere that sends a mail of its own needs: the window
// its mail was written in, and the Error window that mail brings.
namespace mail_writing {

// SendMail, telling which window it wrote the mail in: the Write Mail window
// that its own click opened, once Send was pressed there; 0 when it did not
// get so far.
HWND SendMailFromNewWindow(const std::wstring& recipients, const std::wstring& subject, const std::wstring& message);
// The client's Error windows (each "AOL Child" captioned "Error"), for an
// operation that takes only the one its own mail made.
WindowFinder ErrorWindows();
// The Error window's list of refused recipients: two heading lines, then one
// line for each recipient ("name - reason").
HWND FindErrorView(HWND errorWindow);

}  // namespace mail_writing

}  // namespace ravot
