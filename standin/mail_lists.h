// The mail lists themselves (see standin/mail.h): "_AOL_Tree" windows that
// hold a mail's NULs and give them back to a reader in another process as
// NULs, open the selected mail on Enter, and let a mail arrive at the top.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

namespace standin::mail {

// The list class.
void RegisterMailListClass();
// A mail list tagged `tag` under `parent`.
HWND CreateList(const std::string& tag, HWND parent);

// A mail as the list holds it (its NULs as kHeldNul).
std::string Held(std::string mail);
void AppendMail(HWND list, const std::string& mail);
// The list's mails, as they are.
std::vector<std::string> MailsOf(HWND list);
// The mail that was to arrive after a press or a read arrives at the top of `list`.
void ArriveAtTop(HWND list);

}  // namespace standin::mail
