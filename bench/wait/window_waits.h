// Waits for the client's windows: the event-driven wait of the library beside
// the poll-only wait it replaced, and a wait after a WM_QUIT.
#pragma once

namespace bench {

void RunWindowWaits();

}  // namespace bench
