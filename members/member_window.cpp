// The member window: found by its shape, opened with a double click on the
// member list, its check box clicked until it reads checked, then closed.
#include <algorithm>
#include <optional>

#include "client/client.h"
#include "client/list_place.h"
#include "members/member_scan.h"
#include "members/members.h"
#include "text/lower_case.h"

namespace ravot {

namespace {

bool IsMemberWindow(HWND candidate) {
  return FindChild(candidate, "_AOL_Checkbox") && FindChild(candidate, "_AOL_Static") &&
         FindChild(candidate, "_AOL_Glyph") && FindNthChild(candidate, "_AOL_Icon", 2);
}

// Clicks the box until it reads checked. Each click is sent: a posted click
// waits behind whatever the client has still to do, while a question sent
// after it is answered first, so a client slow with its input could be clicked
// again before it acted on the last click, and the second click would undo the
// first. After each click the box is read again for a while
// (limits::kCheckBoxSettleSeconds) before it is clicked once more, and a box
// that reads checked is not clicked again. False when it never read checked
// within limits::kCheckBoxClicks clicks and the client-window limit, or the
// client stopped answering.
bool ClickUntilChecked(HWND box) {
  const Deadline deadline;
  for (int clicks = 0;; ++clicks) {
    const double settle = clicks == 0 ? 0 : std::min(limits::kCheckBoxSettleSeconds, deadline.Left());
    std::optional<LRESULT> state;
    WaitFor(
        [&] {
          state = SendToClient(box, BM_GETCHECK);
          return !state || *state != 0;
        },
        settle);
    if (!state) return false;
    if (*state != 0) return true;
    if (clicks == limits::kCheckBoxClicks || deadline.Over()) return false;
    if (!TryClickWindow(box)) return false;
    YieldToWindows();
  }
}

}  // namespace

HWND LocateMemberWindow() { return FindClientChild(IsMemberWindow); }

void MarkRoomMemberAt(int index) {
  if (index < 0 || index > CountRoomMembers() - 1) return;
  HWND list = FindMemberList();
  // The person's selection and view of the member list, put back once the
  // client has taken the double click.
  const auto place = ReadListPlace(list);
  if (!place) return;
  if (!SendToClient(list, LB_SETCURSEL, static_cast<WPARAM>(index))) return;
  // A selection that is not where we put it is the person's, who clicked
  // another member meanwhile: the double click would open that member's window.
  const auto selected = ReadListSelection(list);
  if (!selected || *selected != index) return;
  // The client opens the member window of the selected entry; a member window
  // that was open already (the user's, of another member) is not it.
  const OpenedWindow opened(ClientChildren(IsMemberWindow));
  if (!PostDoubleClick(list)) return;
  // Posted behind the double click, which the client takes first (client/list_place.h).
  PostListPlace(list, *place);
  YieldToWindows();
  HWND window = nullptr;
  if (!WaitFor([&] { return (window = opened.Find()) != nullptr; })) return;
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
