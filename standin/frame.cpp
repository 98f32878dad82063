/*
 * Registers the client's window classes, builds the frame with its toolbar, keyword box and MDI
 * area, and opens, raises and closes the child windows in it. A released icon posts its number to
 * its parent: the toolbar looks it up in a table of actions, a child window passes it to the code
 * for its kind. Typed keywords go to the first registered opener whose prefix fits.
 * RegisterClientClasses has to run before CreateFrame, frame steps must be added before it too,
 * and OpenChild works only afterwards, since it asks the MDI area in Client() to create the
 * window.
 */
#include "standin/frame.h"

#include <cctype>
#include <deque>
#include <map>
#include <vector>

#include "own/caption_text.h"
#include "standin/children.h"
#include "standin/icon_art.h"
#include "standin/registry.h"
#include "standin/slow_building.h"
#include "standin/state.h"

namespace standin {

namespace {

// The system edit control's own procedure, to which RichProc hands what it does not take.
// "RICHCNTL" and "_AOL_Edit" both derive from "EDIT", so one pointer serves both.
WNDPROC g_editProc = nullptr;

HINSTANCE Instance() { return GetModuleHandleA(nullptr); }

// Built on first use, like the two tables below, so that other code can register its entries in
// whatever order it is set up.
std::vector<std::function<void(HWND)>>& FrameSteps() {
  static std::vector<std::function<void(HWND)>> steps;
  return steps;
}

std::map<int, std::function<void(HWND)>>& ToolbarActions() {
  static std::map<int, std::function<void(HWND)>> actions;
  return actions;
}

std::vector<std::pair<std::string, std::function<void(const std::string&)>>>& Keywords() {
  static std::vector<std::pair<std::string, std::function<void(const std::string&)>>> keywords;
  return keywords;
}

LRESULT CALLBACK RichProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  // A child's text box may take Enter (a room's input box says its line).
  if (m == WM_CHAR && wp == 13 && ChildHandlesEnter(GetParent(w), w)) return 0;
  return CallWindowProcA(g_editProc, w, m, wp, lp);
}

LRESULT CALLBACK IconProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  switch (m) {
    case WM_LBUTTONDOWN:
      SetPropA(w, "pressed", reinterpret_cast<HANDLE>(1));
      InvalidateRect(w, nullptr, FALSE);
      return 0;
    case WM_LBUTTONUP:
      // RemovePropA returns null when the property was not set, so a release without a press
      // before it clicks nothing. The click is posted, not sent: the release is answered before
      // its action runs.
      if (RemovePropA(w, "pressed"))
        PostMessageA(GetParent(w), kIconClicked, static_cast<WPARAM>(GetWindowLongPtrA(w, GWLP_ID)),
                     reinterpret_cast<LPARAM>(w));
      InvalidateRect(w, nullptr, FALSE);
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(w, &ps);
      PaintIcon(w, dc, GetPropA(w, "pressed") != nullptr);
      EndPaint(w, &ps);
      return 0;
    }
    // Window properties have to be removed before their window is gone.
    case WM_NCDESTROY: RemovePropA(w, "pressed"); break;
  }
  return DefWindowProcA(w, m, wp, lp);
}

LRESULT CALLBACK PlainProc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcA(w, m, wp, lp); }

LRESULT CALLBACK ToolbarProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  if (m == kIconClicked) {
    auto it = ToolbarActions().find(static_cast<int>(wp));
    if (it != ToolbarActions().end()) it->second(reinterpret_cast<HWND>(lp));
    return 0;
  }
  return DefWindowProcA(w, m, wp, lp);
}

// The keyword box is subclassed as a single window, not through its class, so it needs its own
// saved procedure.
WNDPROC g_keywordEditProc = nullptr;
constexpr UINT kOpenTypedKeyword = WM_APP + 3;
std::deque<std::string> g_typedKeywords;  // Enters answered, keywords not yet opened

// The keyword box is the system's own edit control; Enter opens its keyword (a
// client that builds slowly opens it once it has answered the Enter).
LRESULT CALLBACK KeywordEditProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  if (m == WM_CHAR && wp == 13) {
    const std::string typed = ravot::CaptionText<char>(w);
    SetWindowTextA(w, "");
    if (BuildsSlowly()) {
      // One post goes with each queued text, so several quick Enters open their keywords in the
      // order typed.
      g_typedKeywords.push_back(typed);
      PostMessageA(w, kOpenTypedKeyword, 0, 0);
    } else {
      OpenKeyword(typed);
    }
    return 0;
  }
  if (m == kOpenTypedKeyword && !g_typedKeywords.empty()) {
    const std::string typed = g_typedKeywords.front();
    // Taken off the queue before opening, so that a further post handled during the opening finds
    // the next keyword and not this one again.
    g_typedKeywords.pop_front();
    OpenKeyword(typed);
    return 0;
  }
  return CallWindowProcA(g_keywordEditProc, w, m, wp, lp);
}

LRESULT CALLBACK FrameProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  HWND mdi = Client().mdi;
  switch (m) {
    // Answered here because DefFrameProc would stretch the MDI area over the whole client area,
    // toolbar included. With a client height of 520, the area gets 480 from y = 40. The first
    // sizes can arrive before either window exists, hence the checks.
    case WM_SIZE: {
      RECT r;
      GetClientRect(w, &r);
      if (HWND toolbar = FindWindowExA(w, nullptr, "AOL Toolbar", nullptr))
        MoveWindow(toolbar, 0, 0, r.right, 40, TRUE);
      if (mdi) MoveWindow(mdi, 0, 40, r.right, r.bottom - 40, TRUE);
      return 0;
    }
    case WM_CLOSE:
      // The stand-in ends through its control channel only.
      return 0;
  }
  return DefFrameProcA(w, mdi, m, wp, lp);
}

LRESULT CALLBACK ChildProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  LRESULT result = 0;
  // The child's kind sees each message first and can end its handling by returning true with a
  // result.
  if (ChildMessage(w, m, wp, lp, &result)) return result;
  if (m == kIconClicked) {
    ChildIconClicked(w, static_cast<int>(wp));
    return 0;
  }
  if (m == kCloseSelf) {
    CloseChild(w);
    return 0;
  }
  if (m == WM_TIMER) {
    ChildTimer(w, wp);
    return 0;
  }
  // WM_SIZE and WM_NCDESTROY still go on to DefMDIChildProc, which needs the size message to keep
  // the MDI state of maximized children right.
  if (m == WM_SIZE) LayOutChild(w);
  if (m == WM_NCDESTROY) ForgetChild(w);
  return DefMDIChildProcA(w, m, wp, lp);
}

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
  if (text.size() < prefix.size()) return false;
  // tolower is undefined for negative values, which bytes above 127 are where char is signed, so
  // both sides are cast first.
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
      return false;
  return true;
}

// The typed space lands wherever the caret was; the client trims the keyword.
std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  // For " im " the first letter is at 1 and the last at 2, giving a length of 2.
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

// Registers `ours` as a copy of a system class, keeping its style and extra window bytes, which
// the system's procedure relies on. Without a `proc` the behaviour stays the system's; with one,
// the returned original is what it must forward to.
WNDPROC Superclass(const char* system, const char* ours, WNDPROC proc) {
  WNDCLASSA wc{};
  GetClassInfoA(nullptr, system, &wc);
  const WNDPROC original = wc.lpfnWndProc;
  if (proc) wc.lpfnWndProc = proc;
  wc.hInstance = Instance();
  wc.lpszClassName = ours;
  RegisterClassA(&wc);
  return original;
}

void SuperclassOnce(const char* system, const char* ours) {
  WNDCLASSA wc{};
  if (!GetClassInfoA(Instance(), ours, &wc)) Superclass(system, ours);
}

void RegisterPlainClass(const char* name, WNDPROC proc, HBRUSH background) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = proc;
  wc.hInstance = Instance();
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.hbrBackground = background;
  wc.lpszClassName = name;
  RegisterClassA(&wc);
}

void RegisterClientClasses() {
  g_editProc = Superclass("EDIT", "RICHCNTL", RichProc);
  Superclass("LISTBOX", "_AOL_Listbox");
  Superclass("STATIC", "_AOL_Static");
  Superclass("EDIT", "_AOL_Edit", RichProc);
  RegisterPlainClass("AOL Frame25", FrameProc, GetSysColorBrush(COLOR_APPWORKSPACE));
  RegisterPlainClass("AOL Toolbar", PlainProc);
  RegisterPlainClass("_AOL_Toolbar", ToolbarProc);
  RegisterPlainClass("_AOL_Combobox", PlainProc);
  RegisterPlainClass("_AOL_Icon", IconProc);
  RegisterPlainClass("AOL Child", ChildProc);
}

// The number becomes the window's id, which IconProc reads back to tell the parent which icon was
// clicked.
HWND CreateIcon(HWND parent, const std::string& tag, int number, int x, int y) {
  HWND icon = CreateTracked(tag, "_AOL_Icon", "", WS_CHILD | WS_VISIBLE, x, y, 28, 24, parent);
  SetWindowLongPtrA(icon, GWLP_ID, number);
  return icon;
}

// Puts the direct children in one column in z-order, at y = 4, 32, 60 and so on: 24 high with gaps
// of 4.
void StackChildren(HWND window) {
  int y = 4;
  for (HWND c = GetWindow(window, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT), y += 28)
    MoveWindow(c, 4, y, 240, 24, TRUE);
}

void AddFrameStep(std::function<void(HWND)> step) { FrameSteps().push_back(std::move(step)); }

// A second action for the same number replaces the first.
void SetToolbarAction(int number, std::function<void(HWND)> action) { ToolbarActions()[number] = std::move(action); }

void CreateFrame() {
  State& c = Client();
  // Caption last: the frame is found before its children exist, and its caption
  // tells a watcher that the start is complete.
  c.frame =
      CreateTracked("frame", "AOL Frame25", "", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 200, 100, 780, 560, nullptr);
  HWND toolbar = CreateTracked("toolbar", "AOL Toolbar", "", WS_CHILD | WS_VISIBLE, 0, 0, 780, 40, c.frame);
  c.toolbar = CreateTracked("toolbar/inner", "_AOL_Toolbar", "", WS_CHILD | WS_VISIBLE, 0, 0, 780, 40, toolbar);
  // Icons are 28 wide at a pitch of 32, so they start at x = 4, 36, 68; the keyword box begins
  // after the last.
  for (int i = 1; i <= kToolbarIcons; ++i)
    CreateIcon(c.toolbar, "toolbar/icon" + std::to_string(i), i, 4 + 32 * (i - 1), 8);
  HWND combo = CreateTracked("keyword/combo", "_AOL_Combobox", "", WS_CHILD | WS_VISIBLE, 12 + 32 * kToolbarIcons, 8,
                             300, 24, c.toolbar);
  c.keywordBox = CreateWindowExA(0, "Edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, 0, 0, 300, 24,
                                 combo, nullptr, Instance(), nullptr);
  g_keywordEditProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(c.keywordBox, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(KeywordEditProc)));
  Track(c.keywordBox, "keyword");

  CLIENTCREATESTRUCT ccs{};
  ccs.idFirstChild = 1000;
  c.mdi = CreateTracked("mdi", "MDIClient", "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_VSCROLL | WS_HSCROLL, 0,
                        40, 780, 500, c.frame, WS_EX_CLIENTEDGE, &ccs);
  // The steps run once the toolbar and the MDI area exist but before the frame is shown, so they
  // can use both.
  for (const auto& step : FrameSteps()) step(c.frame);
  ShowWindow(c.frame, SW_SHOWNOACTIVATE);
}

HWND OpenChild(const std::string& tag, const std::string& caption) {
  State& c = Client();
  MDICREATESTRUCTA mcs{};
  mcs.szClass = "AOL Child";
  mcs.szTitle = caption.c_str();
  mcs.hOwner = Instance();
  mcs.x = mcs.y = mcs.cx = mcs.cy = static_cast<int>(CW_USEDEFAULT);
  mcs.style = WS_VISIBLE | WS_CLIPCHILDREN;
  // The child's procedure already runs during this call, before the window has its tag;
  // WindowOpened follows only when it is tracked.
  HWND child = reinterpret_cast<HWND>(SendMessageA(c.mdi, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mcs)));
  Track(child, tag);
  WindowOpened(child);
  return child;
}

void CloseChild(HWND child) {
  // An MDI child has to be closed by its MDI area, which also activates the next one; a window
  // with another parent is destroyed directly.
  if (GetParent(child) == Client().mdi)
    SendMessageA(Client().mdi, WM_MDIDESTROY, reinterpret_cast<WPARAM>(child), 0);
  else
    DestroyWindow(child);
}

// Searches from the start each time, since closing a child makes its handle useless for finding
// the next.
void CloseAllChildren() {
  while (HWND child = FindWindowExA(Client().mdi, nullptr, "AOL Child", nullptr)) CloseChild(child);
}

HWND BringToFront(HWND child) {
  SendMessageA(Client().mdi, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child), 0);
  return child;
}

void AddKeyword(const std::string& prefix, std::function<void(const std::string&)> open) {
  // Newest first: with "go" added before "gopher", a typed "gopher x" reaches the "gopher" opener.
  Keywords().emplace(Keywords().begin(), prefix, std::move(open));
}

void OpenKeyword(const std::string& typed) {
  const std::string keyword = Trimmed(typed);
  for (const auto& [prefix, open] : Keywords()) {
    if (StartsWithNoCase(keyword, prefix)) {
      // The opener gets what follows the prefix with its inner spaces kept: "go lobby" under "go"
      // passes " lobby". A keyword that fits no prefix does nothing.
      open(keyword.substr(prefix.size()));
      return;
    }
  }
}

}  // namespace standin
