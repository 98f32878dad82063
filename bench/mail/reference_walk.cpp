#include "bench/mail/reference_walk.h"

#include <string>

#include "client/client.h"
#include "mail/mail.h"
#include "own/own.h"

namespace reference {

void DeleteDuplicateMail(HWND progressWindow, bool showProgress) {
  using namespace ravot;
  // 1. The first page's tree (no mailbox: stop without touching the progress
  //    window) and the mailbox's seventh icon; N from LB_GETCOUNT.
  HWND mailbox = LocateMailbox();
  HWND tree = FindChild(FindNthChild(FindChild(mailbox, "_AOL_TabControl"), "_AOL_TabPage", 1), "_AOL_Tree");
  if (!tree) return;
  HWND deleteIcon = FindNthChild(mailbox, "_AOL_Icon", 7);
  const int n = static_cast<int>(SendToClient(tree, LB_GETCOUNT).value_or(0));
  if (n == 0) return;
  // 2. Remember the caption.
  const std::wstring caption = CaptionText<wchar_t>(progressWindow);
  // 3. Each mail against every later one.
  for (int i = 0; i <= n - 2; ++i) {
    YieldToWindows();
    const std::wstring sender = ReadFirstTabSender(i);
    const std::wstring subject = ReadFirstTabSubject(i);
    if (sender.empty()) {
      SetWindowTextW(progressWindow, caption.c_str());
      return;
    }
    for (int j = i + 1; j <= n - 1; ++j) {
      if (showProgress) {
        const std::wstring progress =
            L"Now checking #" + std::to_wstring(i) + L" for match with #" + std::to_wstring(j);
        SetWindowTextW(progressWindow, progress.c_str());
      }
      if (ReadFirstTabSender(j) == sender && ReadFirstTabSubject(j) == subject) {
        SendToClient(tree, LB_SETCURSEL, static_cast<WPARAM>(j));
        YieldToWindows();
        ClickWindow(deleteIcon);
        YieldToWindows();
        --j;  // examine j again: the next mail has moved into it
      }
    }
  }
  // 4. Restore the caption.
  SetWindowTextW(progressWindow, caption.c_str());
}

}  // namespace reference
