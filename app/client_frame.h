// The client's main window as the options menu hides and shows it. The
// program remembers that it hid it, so that it can give it back as it ends:
// the person has no other way back to a hidden client.
#pragma once

namespace ravot::app {

void HideClientFrame();  // "hide aol"
void ShowClientFrame();  // "show aol"
// Shows the client's main window again if this program hid it and it is still
// hidden, and returns once it shows (or a short limit has passed); otherwise
// does nothing.
void GiveBackClientFrame();

}  // namespace ravot::app
