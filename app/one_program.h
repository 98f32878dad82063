// One program at a time in a session: a second start brings the running
// program forward and ends, posting nothing.
#pragma once
#include <windows.h>

namespace ravot::app {

// Called first thing at start: true when this is the only program running (it
// then holds the session's place until it ends); false when another one runs,
// which has been asked to come forward.
bool TakeTheProgramsPlace();

// The message by which a second start asks the running program to come
// forward; any of the program's windows takes it.
UINT ComeForwardMessage();

}  // namespace ravot::app
