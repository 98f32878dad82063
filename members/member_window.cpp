// The member window: found by its shape, opened with a double click on the
// member list, its check box clicked until it reads checked, then closed.
#include "client/client.h"
#include "members/client_children.h"
#include "members/member_scan.h"
#include "members/members.h"
#include "text/lower_case.h"

namespace ravot {

namespace {

bool IsMemberWindow(HWND candidate) {
  return FindChild(candidate, "_AOL_Checkbox") && FindChild(candidate, "_AOL_Static") &&
         FindChild(candidate, "_AOL_Glyph") && FindNthChild(candidate, "_AOL_Icon", 2);
}

// Clicks the box until it reads checked, and gives each click time to reach
// the client before the next (a click is posted, and a state read is sent, so
// the read may come before the click is handled). A box that reads checked is
// not clicked again. False when it never read checked within
// limits::kCheckBoxClicks clicks and the client-window limit, or the client
// stopped answering.
bool ClickUntilChecked(HWND box) {
  int clicks = 0;
  double clickedAt = 0;
  bool checked = false;
  WaitFor([&] {
    const auto state = SendToClient(box, BM_GETCHECK);
    if (!state) return true;
    if (*state != 0) return checked = true;
    if (clicks > 0 && MonotonicSeconds() - clickedAt < limits::kCheckBoxSettleSeconds) return false;
    if (clicks == limits::kCheckBoxClicks) return true;
    if (!PostToClient(box, WM_LBUTTONDOWN)) return true;
    YieldToWindows();
    if (!PostToClient(box, WM_LBUTTONUP)) return true;
    YieldToWindows();
    ++clicks;
    clickedAt = MonotonicSeconds();
    return false;
  });
  return checked;
}

}  // namespace

HWND LocateMemberWindow() { return FirstClientChild(IsMemberWindow); }

void MarkRoomMemberAt(int index) {
  if (index < 0 || index > CountRoomMembers() - 1) return;
  HWND list = FindChild(LocateChatRoom(), "_AOL_Listbox");
  if (!SendToClient(list, LB_SETCURSEL, static_cast<WPARAM>(index))) return;
  // The client opens the member window of the selected entry.
  if (!PostToClient(list, WM_LBUTTONDBLCLK)) return;
  YieldToWindows();
  HWND window = nullptr;
  if (!WaitFor([&] { return (window = LocateMemberWindow()) != nullptr; })) return;
  YieldToWindows();
  HWND box = FindChild(window, "_AOL_Checkbox");
  YieldToWindows();
  if (!ClickUntilChecked(box)) return;
  YieldToWindows();
  PostCloseWindow(window);
}

void MarkRoomMember(const std::wstring& screenName) {
  const MemberServices& services = SystemMemberServices();
  const std::wstring own = services.ownScreenName();
  const std::wstring wanted = ToLowerCase(screenName);
  int found = -1;
  ScanRoomMembers(services, [&](int index, const std::wstring& name) {
    // Never the own screen name, in whatever letter case it was asked for.
    if (ToLowerCase(name) != wanted || IsOwnName(name, own)) return ScanStep::Next;
    found = index;
    return ScanStep::Stop;
  });
  if (found < 0) return;
  MarkRoomMemberAt(found);
  YieldToWindows();
}

}  // namespace ravot
