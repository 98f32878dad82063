// A client that builds each window it opens one child at a time, on request:
//   option children-slowly SEED    from now on (SEED 0: no longer)
// Before it makes each child of an "AOL Child" or a top-level window opened
// meanwhile, the client pauses, busy and answering nothing, for a time drawn
// from SEED (kSlowChildMs on average): the window's children appear one by one,
// in the order the client makes them, over about half a second for a window of
// twenty. A client adds each child after those it made before (one that put a
// child among them would renumber the icons, which are told apart by number),
// so the children are never moved into place. A keyword then opens its window
// once the client has answered the Enter that asked for it. "reset" ends it.
#pragma once
#include <windows.h>

#include <functional>
#include <vector>

namespace standin {

inline constexpr UINT kSlowChildMs = 25;

// Called by the client before it makes a child of `parent`: pauses when
// `parent` builds slowly.
void BeforeChildMade(HWND parent);
// A window the client opens: while the mode is on, its children come slowly.
void WindowOpened(HWND window);
bool BuildsSlowly();

// Makes a window's kinds of children, each group in its own order: the groups
// in the order given, or, while the client builds slowly, in an order drawn
// from the seed.
void MakeInDrawnOrder(std::vector<std::function<void()>> groups);

}  // namespace standin
