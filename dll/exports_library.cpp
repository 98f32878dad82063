// The library itself, exported: its version, and the limits a caller may set.
// The version answers from any thread at any time (it is a constant); the
// limits belong to the thread inside the library, like everything else.
#include <cmath>

#include "core/limits.h"
#include "dll/export_support.h"

using ravot::dll::Answer;
using ravot::dll::Out;

// ravot.h speaks for the build: its version is the project's, its limits and
// lengths are the library's.
static_assert(RAVOT_VERSION_MAJOR == RAVOT_PROJECT_VERSION_MAJOR &&
                  RAVOT_VERSION_MINOR == RAVOT_PROJECT_VERSION_MINOR &&
                  RAVOT_VERSION_PATCH == RAVOT_PROJECT_VERSION_PATCH,
              "ravot.h's RAVOT_VERSION_* must be the version in CMakeLists.txt");
static_assert(sizeof(RAVOT_VERSION_TEXT) / sizeof(wchar_t) - 1 <= RAVOT_MAX_VERSION_TEXT);
static_assert(RAVOT_CLIENT_WINDOW_LIMIT == ravot::limits::kClientWindowSeconds * 1000 &&
              RAVOT_SHORTEST_CLIENT_WINDOW_LIMIT == ravot::limits::kShortestClientWindowSeconds * 1000 &&
              RAVOT_LONGEST_CLIENT_WINDOW_LIMIT == ravot::limits::kLongestClientWindowSeconds * 1000);
static_assert(RAVOT_SEND_LIMIT == ravot::limits::kSendMilliseconds &&
              RAVOT_SHORTEST_SEND_LIMIT == ravot::limits::kShortestSendMilliseconds &&
              RAVOT_LONGEST_SEND_LIMIT == ravot::limits::kLongestSendMilliseconds);
static_assert(RAVOT_POPUP_MENU_LIMIT == ravot::limits::kPopupMenuSeconds * 1000);
static_assert(RAVOT_MAX_CLIENT_TEXT == ravot::limits::kClientTextCharacters);

extern "C" {

RAVOT_API(int) ReadLibraryVersionNumber(void) { return RAVOT_VERSION_NUMBER; }
RAVOT_API(int) ReadLibraryVersion(wchar_t* buffer, int size) { return Out(RAVOT_VERSION_TEXT, buffer, size); }

RAVOT_API(BOOL) SetClientWindowLimit(int milliseconds) {
  return Answer(FALSE, [=] { return ravot::limits::SetClientWindowSeconds(milliseconds / 1000.0); });
}
RAVOT_API(int) ReadClientWindowLimit(void) {
  return Answer(0, [] { return std::lround(ravot::limits::ClientWindowSeconds() * 1000); });
}
RAVOT_API(BOOL) SetSendLimit(int milliseconds) {
  return Answer(FALSE, [=] {
    return milliseconds >= 0 && ravot::limits::SetSendMilliseconds(static_cast<unsigned>(milliseconds));
  });
}
RAVOT_API(int) ReadSendLimit(void) {
  return Answer(0, [] { return ravot::limits::SendMilliseconds(); });
}

}  // extern "C"
