/*
 * Registers the client's window classes, builds the frame, and opens and closes MDI children.
 * RegisterClientClasses must run before CreateFrame, which stores the frame, keyword box and MDI
 * area in the shared State; OpenChild needs that MDI area. Icon presses are posted to the icon's
 * parent, and in an MDI child ChildProc hands them to ChildIconClicked. Enter in an edit box goes
 * to ChildHandlesEnter, or from the keyword box to OpenKeyword.
 */
#include "standin/windows.h"

#include <map>

#include "standin/child_kinds.h"
#include "standin/registry.h"
#include "standin/state.h"

namespace standin {

namespace {

WNDPROC g_editProc = nullptr;

HINSTANCE Instance() { return GetModuleHandleA(nullptr); }

// A class of our own on top of a system control, keeping its behaviour; `proc`
// (when given) sees each message first.
WNDPROC Superclass(const char* system, const char* ours, WNDPROC proc = nullptr) {
  // Starting from the system class's own data keeps its style and extra window bytes, which the
  // original procedure relies on.
  WNDCLASSA wc{};
  GetClassInfoA(nullptr, system, &wc);
  const WNDPROC original = wc.lpfnWndProc;
  if (proc) wc.lpfnWndProc = proc;
  wc.hInstance = Instance();
  wc.lpszClassName = ours;
  RegisterClassA(&wc);
  return original;
}

LRESULT CALLBACK RichProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  // The room's input box says its line on Enter; the client clears it.
  if (m == WM_CHAR && wp == 13 && ChildHandlesEnter(GetParent(w), w)) return 0;
  return CallWindowProcA(g_editProc, w, m, wp, lp);
}

LRESULT CALLBACK IconProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  switch (m) {
    case WM_LBUTTONDOWN:
      // The value just has to be non-null: RemovePropA hands it back on release, and null there
      // means no press began on this icon.
      SetPropA(w, "pressed", reinterpret_cast<HANDLE>(1));
      return 0;
    case WM_LBUTTONUP:
      if (RemovePropA(w, "pressed"))
        PostMessageA(GetParent(w), kIconClicked, static_cast<WPARAM>(GetWindowLongPtrA(w, GWLP_ID)), 0);
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(w, &ps);
      RECT r;
      GetClientRect(w, &r);
      FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
      DrawEdge(dc, &r, EDGE_RAISED, BF_RECT);
      EndPaint(w, &ps);
      return 0;
    }
    case WM_NCDESTROY:
      // A window must drop its properties before it is gone; this covers an icon destroyed between
      // press and release.
      RemovePropA(w, "pressed");
      break;
  }
  return DefWindowProcA(w, m, wp, lp);
}

LRESULT CALLBACK PlainProc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcA(w, m, wp, lp); }

WNDPROC g_keywordEditProc = nullptr;

// The keyword box is the system's own edit control; Enter opens its keyword.
LRESULT CALLBACK KeywordEditProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  if (m == WM_CHAR && wp == 13) {
    char text[1024] = {};
    // The text is copied out before the box is cleared, because OpenKeyword runs after that. At
    // most 1023 characters are kept, plus the ending zero.
    GetWindowTextA(w, text, sizeof text);
    SetWindowTextA(w, "");
    OpenKeyword(text);
    return 0;
  }
  return CallWindowProcA(g_keywordEditProc, w, m, wp, lp);
}

LRESULT CALLBACK FrameProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  HWND mdi = Client().mdi;
  switch (m) {
    case WM_SIZE: {
      RECT r;
      GetClientRect(w, &r);
      if (HWND toolbar = FindWindowExA(w, nullptr, "AOL Toolbar", nullptr))
        MoveWindow(toolbar, 0, 0, r.right, 40, TRUE);
      // DefFrameProcA would stretch the MDI area over the toolbar, so WM_SIZE stops here. With a
      // client height of 500, the area starts at 40 and is 460 high. The check covers sizing
      // before CreateFrame has made the area.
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
  if (m == WM_SIZE) LayOutChild(w);
  if (m == WM_NCDESTROY) ForgetChild(w);
  return DefMDIChildProcA(w, m, wp, lp);
}

void RegisterPlain(const char* name, WNDPROC proc, HBRUSH background) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = proc;
  wc.hInstance = Instance();
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.hbrBackground = background;
  wc.lpszClassName = name;
  RegisterClassA(&wc);
}

}  // namespace

void RegisterClientClasses() {
  g_editProc = Superclass("EDIT", "RICHCNTL", RichProc);
  Superclass("LISTBOX", "_AOL_Listbox");
  Superclass("STATIC", "_AOL_Static");
  // The returned procedure is not kept: both classes come from EDIT, so g_editProc, set above, is
  // the one RichProc needs here too.
  Superclass("EDIT", "_AOL_Edit", RichProc);
  HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
  RegisterPlain("AOL Frame25", FrameProc, GetSysColorBrush(COLOR_APPWORKSPACE));
  RegisterPlain("AOL Toolbar", PlainProc, face);
  RegisterPlain("_AOL_Toolbar", PlainProc, face);
  RegisterPlain("_AOL_Combobox", PlainProc, face);
  RegisterPlain("_AOL_Icon", IconProc, face);
  RegisterPlain("AOL Child", ChildProc, face);
}

HWND CreateIcon(HWND parent, const std::string& tag, int number, int x, int y) {
  HWND icon = CreateTracked(tag, "_AOL_Icon", "", WS_CHILD | WS_VISIBLE, x, y, 28, 24, parent);
  // CreateTracked was given no id, so it is set here; IconProc reads it back as the number it
  // posts.
  SetWindowLongPtrA(icon, GWLP_ID, number);
  return icon;
}

void CreateFrame() {
  State& c = Client();
  // Caption last: the frame is found before its children exist, and its caption
  // tells a watcher that the start is complete.
  c.frame = CreateTracked("frame", "AOL Frame25", "", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 200, 100, 780, 560,
                          nullptr);
  HWND toolbar = CreateTracked("toolbar", "AOL Toolbar", "", WS_CHILD | WS_VISIBLE, 0, 0, 780, 40, c.frame);
  HWND inner = CreateTracked("toolbar/inner", "_AOL_Toolbar", "", WS_CHILD | WS_VISIBLE, 0, 0, 780, 40, toolbar);
  // The icons are 28 wide and 32 apart: the first is at x = 4, the last at 4 + 32 * 5 = 164,
  // ending at 192, left of the box at 210.
  for (int i = 1; i <= 6; ++i) CreateIcon(inner, "toolbar/icon" + std::to_string(i), i, 4 + 32 * (i - 1), 8);
  HWND combo = CreateTracked("keyword/combo", "_AOL_Combobox", "", WS_CHILD | WS_VISIBLE, 210, 8, 300, 24, inner);
  c.keywordBox = CreateWindowExA(0, "Edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, 0, 0, 300, 24,
                                 combo, nullptr, Instance(), nullptr);
  g_keywordEditProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(c.keywordBox, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(KeywordEditProc)));
  Track(c.keywordBox, "keyword");

  CLIENTCREATESTRUCT ccs{};
  ccs.idFirstChild = 1000;
  c.mdi = CreateTracked("mdi", "MDIClient", "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_VSCROLL | WS_HSCROLL, 0,
                        40, 780, 500, c.frame, WS_EX_CLIENTEDGE, &ccs);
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
  HWND child = reinterpret_cast<HWND>(SendMessageA(c.mdi, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mcs)));
  Track(child, tag);
  return child;
}

void CloseChild(HWND child) {
  // An MDI child has to go through WM_MDIDESTROY so that the MDI area can keep its own record of
  // children right; a window with another parent is destroyed directly.
  if (GetParent(child) == Client().mdi)
    SendMessageA(Client().mdi, WM_MDIDESTROY, reinterpret_cast<WPARAM>(child), 0);
  else
    DestroyWindow(child);
}

// Searches afresh after each close, since closing a child changes the list being walked. It ends
// when no direct child of that class is left.
void CloseAllChildren() {
  while (HWND child = FindWindowExA(Client().mdi, nullptr, "AOL Child", nullptr)) CloseChild(child);
}

}  // namespace standin
