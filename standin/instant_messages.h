// The Send Instant Message window: the addressee, the message box and a row of
// icons, of which the ninth sends and the tenth asks whether the addressee is
// online. The client answers refusals and questions with its message box.
#pragma once
#include <windows.h>

#include "standin/child_kinds.h"

namespace standin {

void InstantMessageIconClicked(HWND window, const ChildInfo& info, int number);
void LayOutInstantMessage(HWND window);
// Builds the next icon of a window that takes its time; false when all are there.
bool AddNextInstantMessageIcon(HWND window);

inline constexpr int kInstantMessageIcons = 11;
inline constexpr int kSendIcon = 9;
inline constexpr int kAvailableIcon = 10;

}  // namespace standin
