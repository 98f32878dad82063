// The client's mail lists: the mailbox and the Incoming/Saved Mail window.
//
// A mail is one item of a mail list: a date, a tab, the sender, a tab and the
// subject (which may itself hold tabs, and NULs). The lists are "_AOL_Tree"
// windows that answer list-box messages across processes; a NUL of a mail
// reaches a reader in another process as a NUL (the list holds it as byte 1,
// which no mail may hold).
//
//   mailbox [TAG] [PAGES] [ICONS]    the mailbox: an "AOL Child" with an
//                                    "_AOL_TabControl" of PAGES (3) "_AOL_TabPage"
//                                    pages, each with an "_AOL_Tree", and ICONS (8)
//                                    "_AOL_Icon"; the seventh deletes the selected
//                                    mail of the first page. Tags: TAG ("mailbox"),
//                                    TAG/tabs, TAG/pageN, TAG/treeN, TAG/iconN
//   savedmail [TAG] [CAPTION] [ICONS] the "Incoming/Saved Mail" window (or one
//                                    captioned CAPTION): one "_AOL_Tree" and ICONS
//                                    (5) icons; the fourth deletes the selected
//                                    mail. Tags: TAG ("saved"), TAG/tree, TAG/iconN
//   addmails TREE HEX...             appends mails (bytes in hexadecimal) to the
//                                    list tagged TREE
//   mailitems TREE                   the list's mails now, hexadecimal, a line each
//   readmails                        the mails that Enter opened, in order, the same way
//   mailmessages TAG                 how many messages the record holds for the
//                                    windows whose tags begin with TAG (a long walk's
//                                    record is too big to send whole)
//   mailat TREE INDEX HEX            a mail arrives at INDEX of the list (past
//                                    the end, or -1: at its end)
//   dropmail TREE INDEX              the user deletes the mail at INDEX (no icon)
//   deletions                        the deletion log since it was last asked: each
//                                    press of a delete icon that deleted a mail, a
//                                    line each: the list's tag, the index deleted,
//                                    the number of mails and the list as it was at
//                                    that press (each mail in hexadecimal, separated
//                                    by commas: a list of one empty mail is an
//                                    empty field, as one of none); the latest
//                                    64 only, and "lost N" for those let go
//   mailarrives N HEX [presses|reads] [again]
//                                    after the N-th press of a delete icon from
//                                    now, this mail arrives at the top of the list
//                                    that the press deleted from, in the same
//                                    moment; with "reads", after the N-th mail that
//                                    a reader outside read from any list, at the top
//                                    of that list; with "again", after every N-th,
//                                    each one numbered at its end (" 1", " 2", ...)
//   option mail-delete deletes|nothing|confirm|below|above
//                                    what a delete icon does: delete the selected
//                                    mail at once (the start), nothing, ask with
//                                    the client's message box and delete nothing,
//                                    or delete the mail below (above) the selected
//                                    one instead
//
// Enter (WM_KEYDOWN VK_RETURN) on a list opens its selected mail in a read
// window, the one the mail writing module builds ("readmail": captioned with
// the mail's subject, the whole mail in its body); "readmails" says which.
#pragma once

namespace standin {

inline constexpr int kMailboxIcons = 8;
inline constexpr int kMailboxDeleteIcon = 7;
inline constexpr int kSavedMailIcons = 5;
inline constexpr int kSavedMailDeleteIcon = 4;

}  // namespace standin
