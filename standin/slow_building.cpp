#include "standin/slow_building.h"

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "standin/commands.h"
#include "standin/modules.h"

namespace standin {

namespace {

struct Pending {
  HWND child, parent;
  int order;  // the child's place among its window's children, as made
  std::string className;
};

enum class Order { Made, Reversed, Drawn };

struct SlowBuilding {
  bool on = false;
  Order order = Order::Drawn;
  std::mt19937 random;
  HWND aside = nullptr;          // a hidden window the children wait in
  std::set<HWND> slowParents;    // windows whose children come slowly
  std::map<HWND, int> made;      // children made so far, per window
  std::map<HWND, int> orderOf;   // each child's place, as made
  std::vector<Pending> pending;
  UINT_PTR timer = 0;
};

SlowBuilding& Slow() {
  static SlowBuilding s;
  return s;
}

HWND Aside() {
  SlowBuilding& s = Slow();
  if (!s.aside) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "RavotStandinAside";
    RegisterClassA(&wc);
    s.aside = CreateWindowExA(0, wc.lpszClassName, "", WS_POPUP, 0, 0, 800, 600, nullptr, nullptr, wc.hInstance,
                              nullptr);
  }
  return s.aside;
}

// Puts a child into its window after the last child already there that was
// made before it (or first), so the order ends as made.
void PlaceChild(const Pending& p) {
  SlowBuilding& s = Slow();
  if (!IsWindow(p.parent)) {
    DestroyWindow(p.child);
    return;
  }
  HWND after = HWND_TOP;
  int best = -1;
  for (HWND c = GetWindow(p.parent, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    auto it = s.orderOf.find(c);
    if (it != s.orderOf.end() && it->second < p.order && it->second > best) {
      best = it->second;
      after = c;
    }
  }
  SetParent(p.child, p.parent);
  SetWindowPos(p.child, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void CALLBACK PlaceNext(HWND, UINT, UINT_PTR, DWORD) {
  SlowBuilding& s = Slow();
  if (s.pending.empty()) {
    KillTimer(nullptr, s.timer);
    s.timer = 0;
    return;
  }
  // Any window's next child of any class: children of one class keep their
  // order among themselves, for the client's icons are told apart by number.
  std::vector<size_t> candidates;
  for (size_t i = 0; i < s.pending.size(); ++i) {
    bool first = true;
    for (size_t j = 0; j < i && first; ++j)
      first = !(s.pending[j].parent == s.pending[i].parent && s.pending[j].className == s.pending[i].className);
    if (first) candidates.push_back(i);
  }
  size_t pick = candidates.front();  // the order made
  if (s.order == Order::Reversed) pick = candidates.back();
  if (s.order == Order::Drawn)
    pick = candidates[std::uniform_int_distribution<size_t>(0, candidates.size() - 1)(s.random)];
  const Pending p = s.pending[pick];
  s.pending.erase(s.pending.begin() + static_cast<std::ptrdiff_t>(pick));
  PlaceChild(p);
}

void Stop() {
  SlowBuilding& s = Slow();
  s.on = false;
  for (const Pending& p : s.pending) DestroyWindow(p.child);
  s.pending.clear();
  s.slowParents.clear();
  s.made.clear();
  s.orderOf.clear();
  if (s.timer) KillTimer(nullptr, s.timer);
  s.timer = 0;
}

}  // namespace

HWND ParentForNewChild(HWND parent) {
  return Slow().on && Slow().slowParents.count(parent) ? Aside() : parent;
}

void ChildMade(HWND child, HWND parent) {
  SlowBuilding& s = Slow();
  if (!child || !s.on || !s.slowParents.count(parent)) return;
  const int order = s.made[parent]++;
  s.orderOf[child] = order;
  char className[64] = {};
  GetClassNameA(child, className, sizeof className);
  s.pending.push_back({child, parent, order, className});
  if (!s.timer) s.timer = SetTimer(nullptr, 0, kSlowChildMs, PlaceNext);
}

void WindowOpened(HWND window) {
  if (Slow().on && window) Slow().slowParents.insert(window);
}

void InstallSlowBuilding() {
  AddOption("children-slowly", [](const std::string& v) {
    Stop();
    if (v == "0") return;
    Slow().on = true;
    Slow().order = v == "made" ? Order::Made : v == "reversed" ? Order::Reversed : Order::Drawn;
    if (Slow().order == Order::Drawn) Slow().random.seed(static_cast<unsigned>(NumberArg({v}, 0)));
  });
  AddResetStep(Stop);
}

}  // namespace standin
