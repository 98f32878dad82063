// The stand-in's mail windows (see standin/mail_windows.h).
#include "standin/mail_windows.h"

#include "standin/children.h"
#include "standin/mail.h"
#include "standin/mail_deletions.h"
#include "standin/mail_lists.h"
#include "standin/mail_state.h"
#include "standin/registry.h"
#include "standin/frame.h"

namespace standin::mail {

namespace {

// TabControlProc draws entry n on the n-th page it finds, so there must be at least kMostPages
// labels. Ten chars hold nine letters and the closing NUL, which "Sent Mail" fills exactly.
constexpr char kTabLabels[][10] = {"New Mail", "Old Mail", "Sent Mail"};
constexpr int kTabStripHeight = 22;

// The page's list takes its whole client area, whose new width and height WM_SIZE packs into lp.
LRESULT CALLBACK PageProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  if (m == WM_SIZE)
    if (HWND tree = FindWindowExA(w, nullptr, "_AOL_Tree", nullptr))
      MoveWindow(tree, 0, 0, LOWORD(lp), HIWORD(lp), TRUE);
  return DefWindowProcA(w, m, wp, lp);
}

LRESULT CALLBACK TabControlProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  switch (m) {
    case WM_SIZE: {
      // Hidden pages are resized too. Each MoveWindow that changes a page's size sends it WM_SIZE,
      // and PageProc then fits the list inside.
      for (HWND page = FindWindowExA(w, nullptr, "_AOL_TabPage", nullptr); page;
           page = FindWindowExA(w, page, "_AOL_TabPage", nullptr))
        MoveWindow(page, 0, kTabStripHeight, LOWORD(lp), HIWORD(lp) - kTabStripHeight, TRUE);
      return 0;
    }
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(w, &ps);
      SetBkMode(dc, TRANSPARENT);
      int n = 0;
      // The bound on n keeps kTabLabels[n] within its array when a mailbox has more pages than
      // labels; the further pages get no tab.
      for (HWND page = FindWindowExA(w, nullptr, "_AOL_TabPage", nullptr); page && n < kMostPages;
           page = FindWindowExA(w, page, "_AOL_TabPage", nullptr), ++n) {
        // Tabs are 86 wide with a gap of 4: the first spans 4 to 90, the second 94 to 180.
        RECT tab{4 + 90 * n, 2, 90 + 90 * n, kTabStripHeight};
        DrawEdge(dc, &tab, n == 0 ? EDGE_RAISED : EDGE_ETCHED, BF_LEFT | BF_TOP | BF_RIGHT);
        DrawTextA(dc, kTabLabels[n], -1, &tab, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
      }
      EndPaint(w, &ps);
      return 0;
    }
  }
  return DefWindowProcA(w, m, wp, lp);
}

// The window's list (or tab control) above, its row of icons below.
void LayOutListAndIcons(HWND window, const char* listClass) {
  RECT r;
  GetClientRect(window, &r);
  // In a client area 300 high the list spans 4 to 264 and the icons 270 to 294.
  if (HWND list = FindWindowExA(window, nullptr, listClass, nullptr))
    MoveWindow(list, 4, 4, r.right - 8, r.bottom - 40, TRUE);
  int x = 4;
  for (HWND icon = FindWindowExA(window, nullptr, "_AOL_Icon", nullptr); icon;
       icon = FindWindowExA(window, icon, "_AOL_Icon", nullptr), x += 32)
    MoveWindow(icon, x, r.bottom - 30, 28, 24, TRUE);
}

void LayOutMailbox(HWND mailbox) { LayOutListAndIcons(mailbox, "_AOL_TabControl"); }

const ChildKind kMailbox{.layOut = LayOutMailbox};

}  // namespace

HWND OpenMailbox(const std::string& tag, int pages, int icons) {
  HWND mailbox = OpenChild(tag, "Online Mailbox");
  RememberChild(mailbox, {&kMailbox, tag});
  HWND tabs = CreateTracked(tag + "/tabs", "_AOL_TabControl", "", kChildStyle | WS_CLIPCHILDREN, 0, 0, 10, 10, mailbox);
  // Stays null when `pages` is 0; a press of the delete icon is then counted but deletes nothing,
  // as DeletePressed stops at IsWindow.
  HWND firstList = nullptr;
  for (int n = 1; n <= pages; ++n) {
    // The first page is the one in view.
    HWND page = CreateTracked(tag + "/page" + std::to_string(n), "_AOL_TabPage", "",
                              WS_CHILD | (n == 1 ? WS_VISIBLE : 0), 0, 0, 10, 10, tabs);
    HWND list = CreateList(tag + "/tree" + std::to_string(n), page);
    if (n == 1) firstList = list;
  }
  // Comes after the pages because the delete icon keeps the handle of the first page's list.
  CreateIcons(mailbox, tag, icons, kMailboxDeleteIcon, firstList);
  // The tabs start at 10 by 10 and the icons at 0, 0, so the layout runs once all of them exist.
  LayOutMailbox(mailbox);
  return mailbox;
}

namespace {

void LayOutSavedMail(HWND window) { LayOutListAndIcons(window, "_AOL_Tree"); }

const ChildKind kSavedMail{.layOut = LayOutSavedMail};

}  // namespace

HWND OpenSavedMail(const std::string& tag, const std::string& caption, int icons) {
  HWND window = OpenChild(tag, caption);
  RememberChild(window, {&kSavedMail, tag});
  // The list sits directly in the window, without tabs or pages, so LayOutSavedMail looks for
  // "_AOL_Tree" itself.
  HWND list = CreateList(tag + "/tree", window);
  CreateIcons(window, tag, icons, kSavedMailDeleteIcon, list);
  LayOutSavedMail(window);
  return window;
}

// Must run before OpenMailbox, which creates windows of both classes.
void RegisterMailWindowClasses() {
  RegisterPlainClass("_AOL_TabControl", TabControlProc);
  RegisterPlainClass("_AOL_TabPage", PageProc, GetSysColorBrush(COLOR_WINDOW));
}

}  // namespace standin::mail
