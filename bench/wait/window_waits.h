// Waits for the client's windows: the event-driven wait of the library beside
// a poll-only wait, and a wait with a WM_QUIT in the queue.
#pragma once

namespace bench {

void RunWindowWaits();

}  // namespace bench
