// The mail windows (see standin/mail.h): the mailbox with its tab pages, and
// the Incoming/Saved Mail window.
#pragma once
#include <windows.h>

#include <string>

namespace standin::mail {

constexpr char kSavedMailCaption[] = "Incoming/Saved Mail";
constexpr int kMostPages = 3;

// The tab control's and the tab pages' classes.
void RegisterMailWindowClasses();
HWND OpenMailbox(const std::string& tag, int pages, int icons);
HWND OpenSavedMail(const std::string& tag, const std::string& caption, int icons);

}  // namespace standin::mail
