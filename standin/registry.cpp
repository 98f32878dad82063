#include "standin/registry.h"

#include <algorithm>
#include <deque>
#include <map>

#include "core/clock.h"
#include "standin/misbehaviour.h"
#include "standin/slow_building.h"

namespace standin {

namespace {

struct Tracked {
  std::string tag;
  WNDPROC original;
};

std::map<HWND, Tracked>& Windows() {
  static std::map<HWND, Tracked> windows;
  return windows;
}

std::deque<Received>& Record() {
  static std::deque<Received> record;
  return record;
}

uint32_t g_nextSeq = 1;
int g_internalDepth = 0;
constexpr size_t kRecordCap = 200000;

// Posted messages that stand for input or commands from outside. Messages that
// another thread sends are recorded whatever they are.
bool IsInputKind(UINT m) {
  switch (m) {
    case WM_CLOSE:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
    case WM_COMMAND:
    case WM_SYSCOMMAND:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case LB_SETCURSEL:
    case LB_SETTOPINDEX: return true;
    default: return false;
  }
}

// The posted message a message loop (the stand-in's own, or a modal one such as
// a message box's) took from the queue last, until a window handles it. A
// message of an input kind is outside input only when it came that way: one
// that a control of the stand-in sends while it paints (a rich edit telling
// its parent of an update) is the stand-in's own doing.
struct Retrieved {
  HWND window = nullptr;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  bool pending = false;
};
Retrieved g_retrieved;

LRESULT CALLBACK NoteRetrieved(int code, WPARAM removal, LPARAM lp) {
  if (code == HC_ACTION && removal == PM_REMOVE) {
    const auto* msg = reinterpret_cast<const MSG*>(lp);
    g_retrieved = {msg->hwnd, msg->message, msg->wParam, msg->lParam, true};
  }
  return CallNextHookEx(nullptr, code, removal, lp);
}

// Whether this message is the posted one just taken from the queue (once).
bool CameFromTheQueue(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  Retrieved& r = g_retrieved;
  if (!r.pending || r.window != w || r.message != m || r.wParam != wp || r.lParam != lp) return false;
  r.pending = false;
  return true;
}

bool IsOutsideInput(HWND w, UINT m, WPARAM wp, LPARAM lp) { return IsInputKind(m) && CameFromTheQueue(w, m, wp, lp); }

void Note(HWND w, const Tracked& t, UINT m, WPARAM wp, LPARAM lp) {
  Received r{g_nextSeq++, ravot::MonotonicSeconds(), w, m, wp, lp, {}, t.tag};
  if (m == WM_SETTEXT && lp) r.text = reinterpret_cast<const char*>(lp);
  auto& record = Record();
  record.push_back(std::move(r));
  if (record.size() > kRecordCap) record.pop_front();
}

LRESULT CALLBACK Recording(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  auto& windows = Windows();
  auto it = windows.find(w);
  if (it == windows.end()) return DefWindowProcA(w, m, wp, lp);
  if (g_internalDepth == 0) {
    const DWORD how = InSendMessageEx(nullptr);
    const bool fromOtherThread = (how & (ISMEX_SEND | ISMEX_NOTIFY | ISMEX_CALLBACK)) != 0;
    if (fromOtherThread || IsOutsideInput(w, m, wp, lp)) Note(w, it->second, m, wp, lp);
  }
  const WNDPROC original = it->second.original;
  if (g_internalDepth == 0)
    if (const auto answer = Misbehave(w, it->second.tag, m, wp, lp, original)) return *answer;
  if (m == WM_NCDESTROY) windows.erase(it);
  InternalScope internal;
  return CallWindowProcA(original, w, m, wp, lp);
}

}  // namespace

void WatchRetrievedMessages() { SetWindowsHookExA(WH_GETMESSAGE, NoteRetrieved, nullptr, GetCurrentThreadId()); }

InternalScope::InternalScope() { ++g_internalDepth; }
InternalScope::~InternalScope() { --g_internalDepth; }
OutsideScope::OutsideScope() : saved_(g_internalDepth) { g_internalDepth = 0; }
OutsideScope::~OutsideScope() { g_internalDepth = saved_; }

void Track(HWND window, const std::string& tag) {
  if (!window) return;
  auto& slot = Windows()[window];
  slot.tag = tag;
  slot.original =
      reinterpret_cast<WNDPROC>(SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Recording)));
  MisbehaveOnceMade(tag);
}

HWND CreateTracked(const std::string& tag, const char* className, const char* caption, DWORD style, int x, int y, int w,
                   int h, HWND parent, DWORD exStyle, LPVOID param) {
  const bool child = (style & WS_CHILD) != 0;
  if (child) BeforeChildMade(parent);
  HWND window = CreateWindowExA(exStyle, className, caption, style, x, y, w, h, parent, nullptr,
                                GetModuleHandleA(nullptr), param);
  Track(window, tag);
  if (!child) WindowOpened(window);
  return window;
}

HWND WindowByTag(const std::string& tag) {
  for (const auto& [window, tracked] : Windows())
    if (tracked.tag == tag) return window;
  return nullptr;
}

std::string TagOf(HWND window) {
  auto it = Windows().find(window);
  return it == Windows().end() ? std::string() : it->second.tag;
}

std::vector<std::pair<std::string, HWND>> TrackedWindows() {
  std::vector<std::pair<std::string, HWND>> all;
  for (const auto& [window, tracked] : Windows()) all.emplace_back(tracked.tag, window);
  return all;
}

std::vector<Received> RecordSince(uint32_t seq) {
  // The record is in the order of its numbers: a long one is not read whole.
  const auto& record = Record();
  auto from =
      std::upper_bound(record.begin(), record.end(), seq, [](uint32_t s, const Received& r) { return s < r.seq; });
  return std::vector<Received>(from, record.end());
}

void ClearRecord() { Record().clear(); }

}  // namespace standin
