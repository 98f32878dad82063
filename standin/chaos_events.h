// The events of a soak at a moment of a call: the client busy, a window that
// closes or opens, mail that arrives or goes, members that come and go,
// windows built child by child, a menu closed, the client's end.
#pragma once

namespace standin::chaos {

// Draws one event and sets it for its moment (some act at once).
void DrawEvent();

}  // namespace standin::chaos
