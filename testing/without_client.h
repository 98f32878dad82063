// Every folder's operations with no client at all: each of a folder's rows runs
// once the stand-in has ended, and returns at once, having waited for nothing.
// A row makes its own checks of what the operation gave (nothing found, an
// empty text, the caller's controls left alone).
#pragma once
#include <functional>
#include <initializer_list>

#include "testing/driver.h"

namespace testkit {

// Without a client an operation finds none of its windows, so it waits for
// none: a row that takes this long has waited for something. The shortest
// wait of any operation of the library lasts this long (a check box's settle
// before it is read again, the pause before a mail's Send), every wait for a
// client window longer (the shortest client-window limit is half a second), while a row that
// waits for nothing makes a few window lookups of microseconds each.
inline constexpr double kWithoutClientSeconds = 0.2;

struct WithoutClient {
  const char* what;
  std::function<void()> run;
};

// Ends the stand-in (the fixture starts it again for the next test), then runs
// the rows in order, each within kWithoutClientSeconds.
void ExpectEachReturnsAtOnceWithoutClient(Driver& client, std::initializer_list<WithoutClient> rows);

}  // namespace testkit
