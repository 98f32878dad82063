// Counts the messages this program sends and posts to the windows of other
// processes (the stand-in client), by putting counting functions in place of
// the system's in this program's own import table. The library is not changed
// and does not know; everything it sends goes through these functions.
#pragma once
#include <cstddef>

namespace sent_counter {

bool Install();  // once, before counting; false when a function was not found
void Start();    // from 0
size_t Stop();   // the messages counted since Start

}  // namespace sent_counter
