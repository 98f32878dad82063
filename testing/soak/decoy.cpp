/*
 * Runs a thread of look-alike windows that show and hide at random, and records the messages that
 * reach them from outside. The constructor starts Run and waits until the windows, hooks and timer
 * exist; from then on the timer toggles windows and opens menus while two hooks write to the
 * record. Take first sends a marker through the thread's queue, so that earlier posted messages
 * are in the record before it is emptied. The hooks and timer callbacks find their state through
 * g_state, which points into Run's stack frame and is valid only while Run is running.
 */
#include "testing/soak/decoy.h"

#include <atomic>
#include <cstdio>
#include <random>
#include <utility>

namespace soak {

namespace {

constexpr UINT_PTR kToggleTimer = 1;
constexpr UINT kToggleMs = 120;
// Posted to the decoy's thread behind everything posted to its windows.
constexpr UINT kSettle = WM_APP + 0x5E7;

// The decoy's state, on its thread (the hooks see it there); the record is
// shared with the soak's thread.
struct DecoyState {
  // Drawn from only on the decoy's thread, so it needs no lock.
  std::mt19937 random;
  HWND box = nullptr, preferences = nullptr, parental = nullptr, child = nullptr, owner = nullptr;
  std::vector<HWND> windows;
  HHOOK sent = nullptr, posted = nullptr;
  HANDLE settled = nullptr;
  bool inMenu = false;
  // Atomic because the destructor sets it from another thread while the timer callback reads it.
  std::atomic<bool> stopping{false};
  // Guards record and shown, which both threads use.
  std::mutex lock;
  std::vector<std::string> record;
  std::map<std::string, int> shown;
};
DecoyState* g_state = nullptr;

bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(g_state->random) < p; }

// The messages that the library sends or posts to the client's windows.
bool IsLibraryMessage(UINT m) {
  switch (m) {
    case WM_SETTEXT:
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
    case WM_CHAR:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_CLOSE:
    case WM_COMMAND:
    case WM_SYSCOMMAND:
    case BM_GETCHECK:
    case BM_SETCHECK:
    case BM_CLICK: return true;
    // List box and combo box messages are taken as whole ranges, whatever they do.
    default: return (m >= LB_ADDSTRING && m <= LB_MSGMAX) || (m >= CB_GETEDITSEL && m <= CB_MSGMAX);
  }
}

std::string Describe(HWND w, UINT m, WPARAM wp, const char* how) {
  char cls[64] = {};
  GetClassNameA(w, cls, sizeof cls);
  char line[256];
  std::snprintf(line, sizeof line, "%s message 0x%04X (wParam 0x%lX) to the decoy's \"%s\" %p", how, m,
                static_cast<unsigned long>(wp), cls, static_cast<void*>(w));
  return line;
}

void Note(const std::string& line) {
  std::lock_guard<std::mutex> hold(g_state->lock);
  // Keeps the first 1000 lines between two takes and drops later ones, so a flood of messages
  // cannot grow the record without end.
  if (g_state->record.size() < 1000) g_state->record.push_back(line);
}

void CountShown(const char* name) {
  std::lock_guard<std::mutex> hold(g_state->lock);
  ++g_state->shown[name];
}

// Sees a sent message before its window procedure does. Messages the decoy's thread sends itself,
// as its own controls do, are left out.
LRESULT CALLBACK SentHook(int code, WPARAM fromThisThread, LPARAM lp) {
  if (code == HC_ACTION && !fromThisThread) {
    const auto* s = reinterpret_cast<const CWPSTRUCT*>(lp);
    if (IsLibraryMessage(s->message)) Note(Describe(s->hwnd, s->message, s->wParam, "sent"));
  }
  return CallNextHookEx(nullptr, code, fromThisThread, lp);
}

LRESULT CALLBACK PostedHook(int code, WPARAM removal, LPARAM lp) {
  // A loop may peek at a message and leave it queued; counting only removals keeps it from being
  // recorded twice.
  if (code == HC_ACTION && removal == PM_REMOVE) {
    const auto* msg = reinterpret_cast<const MSG*>(lp);
    // Taken from the queue by whichever loop runs (a menu's too).
    if (!msg->hwnd && msg->message == kSettle) SetEvent(g_state->settled);
    if (msg->hwnd && IsLibraryMessage(msg->message)) Note(Describe(msg->hwnd, msg->message, msg->wParam, "posted"));
  }
  return CallNextHookEx(nullptr, code, removal, lp);
}

LRESULT CALLBACK DecoyProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  // The hook has already noted a posted close by now; ignoring it keeps the window alive for the
  // rest of the run.
  if (m == WM_CLOSE) return 0;
  return DefWindowProcA(w, m, wp, lp);
}

void RegisterDecoyClass(const char* name, const char* system = nullptr) {
  WNDCLASSA wc{};
  if (system) {
    // Copies the system class with its window procedure, so the decoy answers list, edit or button
    // messages like a real control; only the instance and name are replaced below.
    GetClassInfoA(nullptr, system, &wc);
  } else {
    wc.lpfnWndProc = DecoyProc;
    wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  }
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = name;
  RegisterClassA(&wc);
}

HWND Make(const char* cls, const char* caption, DWORD style, int x, int y, int w, int h, HWND parent) {
  HWND window = CreateWindowExA(parent ? 0 : WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, cls, caption, style, x, y, w, h,
                                parent, nullptr, GetModuleHandleA(nullptr), nullptr);
  // Children are stored too, after their parents; the teardown in Run relies on this order.
  g_state->windows.push_back(window);
  return window;
}

HWND MakeChild(HWND parent, const char* cls, const char* caption = "") {
  return Make(cls, caption, WS_CHILD | WS_VISIBLE, 0, 0, 20, 20, parent);
}

// Must run on the decoy's thread, since a window belongs to the thread that creates it and IsDecoy
// goes by that. Classes are registered before the first window needs them. The top-level windows
// start hidden, while their children are visible and appear along with them.
void Build() {
  RegisterDecoyClass("_AOL_Modal");
  RegisterDecoyClass("AOL Child");
  RegisterDecoyClass("_AOL_Icon");
  RegisterDecoyClass("_AOL_Checkbox", "BUTTON");
  RegisterDecoyClass("_AOL_Static", "STATIC");
  RegisterDecoyClass("_AOL_Edit", "EDIT");
  RegisterDecoyClass("RICHCNTL", "EDIT");
  RegisterDecoyClass("_AOL_View", "EDIT");
  RegisterDecoyClass("_AOL_Listbox", "LISTBOX");
  RegisterDecoyClass("_AOL_Tree", "LISTBOX");
  RegisterDecoyClass("_AOL_TabControl");
  RegisterDecoyClass("_AOL_TabPage");
  DecoyState& s = *g_state;
  // A message box as the client's looks: an icon, OK, the text, and the
  // buttons of its questions.
  s.box = Make("#32770", "America Online", WS_POPUP | WS_CAPTION, 0, 0, 180, 110, nullptr);
  MakeChild(s.box, "Static");
  MakeChild(s.box, "Button", "OK");
  MakeChild(s.box, "Static", "someone is online and able to receive Instant Messages");
  MakeChild(s.box, "Button", "&Yes");
  MakeChild(s.box, "Button", "&No");
  s.preferences = Make("_AOL_Modal", "Mail Preferences", WS_POPUP | WS_CAPTION, 0, 120, 180, 110, nullptr);
  for (int i = 0; i < 6; ++i) MakeChild(s.preferences, "_AOL_Checkbox", "Choice");
  MakeChild(s.preferences, "_AOL_Icon");
  s.parental = Make("_AOL_Modal", "", WS_POPUP | WS_CAPTION, 0, 240, 180, 110, nullptr);
  MakeChild(s.parental, "_AOL_Static", "Set Parental Controls");
  s.child = Make("AOL Child", "Lobby", WS_POPUP | WS_CAPTION, 0, 360, 180, 110, nullptr);
  for (const char* cls :
       {"RICHCNTL", "RICHCNTL", "_AOL_Listbox", "_AOL_Static", "_AOL_Edit", "_AOL_View", "_AOL_Tree", "_AOL_Checkbox"})
    MakeChild(s.child, cls);
  for (int i = 0; i < 14; ++i) MakeChild(s.child, "_AOL_Icon");
  HWND tabs = MakeChild(s.child, "_AOL_TabControl");
  MakeChild(MakeChild(tabs, "_AOL_TabPage"), "_AOL_Tree");
  s.owner = Make("_AOL_Modal", "decoy menu owner", WS_POPUP, 0, 480, 10, 10, nullptr);
}

void CALLBACK EndTheMenu(HWND, UINT, UINT_PTR id, DWORD) {
  // Windows timers repeat, so this one is removed at its first tick, or it would go on to end
  // later menus.
  KillTimer(nullptr, id);
  EndMenu();
}

// TrackPopupMenu does not return until the menu closes, but its inner loop still dispatches
// timers. EndTheMenu therefore closes it after 100 to 600 ms, and inMenu keeps ToggleSome from
// toggling windows or opening a second menu meanwhile.
void ShowMenu() {
  DecoyState& s = *g_state;
  HMENU menu = CreatePopupMenu();
  for (UINT id = 1; id <= 6; ++id) AppendMenuA(menu, MF_STRING, id, "Decoy entry");
  s.inMenu = true;
  CountShown("popup menu");
  SetTimer(nullptr, 0, 100 + std::uniform_int_distribution<UINT>(0, 500)(s.random), EndTheMenu);
  TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY, 0, 500, 0, s.owner, nullptr);
  s.inMenu = false;
  DestroyMenu(menu);
}

// Flips the window with probability p per tick: at 0.3 and a tick of 120 ms, about every 0.4 s.
// Only showing is counted, not hiding.
void Toggle(HWND window, const char* name, double p) {
  if (!Chance(p)) return;
  const bool show = !IsWindowVisible(window);
  ShowWindow(window, show ? SW_SHOWNOACTIVATE : SW_HIDE);
  if (show) CountShown(name);
}

void CALLBACK ToggleSome(HWND, UINT, UINT_PTR, DWORD) {
  DecoyState& s = *g_state;
  // A quit posted to the thread may have been taken by a menu's loop: the
  // thread ends itself.
  if (s.stopping) {
    PostQuitMessage(0);
    return;
  }
  // Comes after the stop check, so that a stop is noticed even while a menu is open.
  if (s.inMenu) return;
  Toggle(s.box, "message box", 0.3);
  Toggle(s.preferences, "Mail Preferences", 0.15);
  Toggle(s.parental, "Parental Controls answer", 0.15);
  Toggle(s.child, "chat room", 0.1);
  if (Chance(0.04)) ShowMenu();
}

}  // namespace

Decoy::Decoy(unsigned seed) {
  // ready_ is manual-reset and set once; settled_ is auto-reset, so each marker releases one wait.
  ready_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  settled_ = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  thread_ = std::thread([this, seed] { Run(seed); });
  WaitForSingleObject(ready_, INFINITE);
}

Decoy::~Decoy() {
  // Set before the quit is posted: if a menu's loop swallows the quit, the next timer tick sees
  // the flag. The handles are closed only after the join, because the hook may still signal
  // settled_.
  g_state->stopping = true;
  PostThreadMessageW(threadId_, WM_QUIT, 0, 0);
  thread_.join();
  CloseHandle(ready_);
  CloseHandle(settled_);
}

void Decoy::Run(unsigned seed) {
  DecoyState state;
  state.random.seed(seed ^ 0xDEC0u);
  state.settled = settled_;
  g_state = &state;
  threadId_ = GetCurrentThreadId();
  Build();
  state.sent = SetWindowsHookExW(WH_CALLWNDPROC, SentHook, nullptr, threadId_);
  state.posted = SetWindowsHookExW(WH_GETMESSAGE, PostedHook, nullptr, threadId_);
  // Without a window, SetTimer makes up its own id, so KillTimer needs the returned value and not
  // kToggleTimer.
  const UINT_PTR timer = SetTimer(nullptr, kToggleTimer, kToggleMs, ToggleSome);
  SetEvent(ready_);
  MSG msg;
  // No TranslateMessage: the WM_CHAR it would post for a key that reached a
  // decoy is the decoy's own, and would be recorded as if it came from outside,
  // or not, as the race with the marker of Take goes.
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
  KillTimer(nullptr, timer);
  UnhookWindowsHookEx(state.sent);
  UnhookWindowsHookEx(state.posted);
  // Goes backwards so that children go before their parents; destroying a parent first would take
  // its children along and leave dead handles in the list.
  for (auto it = state.windows.rbegin(); it != state.windows.rend(); ++it) DestroyWindow(*it);
  g_state = nullptr;
}

std::vector<std::string> Decoy::Take() {
  // Behind what was posted before: a menu of the decoy's holds its thread in
  // the menu's loop, which also takes the marker, at most its own time.
  if (PostThreadMessageW(threadId_, kSettle, 0, 0)) WaitForSingleObject(settled_, 5000);
  std::lock_guard<std::mutex> hold(g_state->lock);
  return std::exchange(g_state->record, {});
}

std::map<std::string, int> Decoy::Shown() {
  std::lock_guard<std::mutex> hold(g_state->lock);
  return g_state->shown;
}

// Goes by the owning thread, so child controls count as well. A null or already destroyed handle
// gives false.
bool Decoy::IsDecoy(HWND window) const { return window && GetWindowThreadProcessId(window, nullptr) == threadId_; }

}  // namespace soak
