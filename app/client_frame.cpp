#include "app/client_frame.h"

#include <utility>

#include "client/client.h"

namespace ravot::app {

namespace {

// The main window this program hid and has not shown since; 0 when none.
HWND g_hidden = nullptr;

// How long the end of the program waits for the client to show its main
// window again: the show is asynchronous (a hung client must not hold the
// program), and a program that ends at once could end before the client has
// taken it.
constexpr double kShowBeforeEndSeconds = 1.0;

}  // namespace

void HideClientFrame() {
  HWND frame = FindClientFrame();
  // Hidden already (by another program, or by this one before): then it was
  // not this hide that hid it.
  if (frame && IsWindowVisible(frame)) g_hidden = frame;
  ConcealWindow(frame);
}

void ShowClientFrame() {
  RevealWindow(FindClientFrame());
  g_hidden = nullptr;
}

void GiveBackClientFrame() {
  HWND frame = std::exchange(g_hidden, nullptr);
  if (!frame || frame != FindClientFrame() || IsWindowVisible(frame)) return;
  RevealWindow(frame);
  WaitFor([frame] { return IsWindowVisible(frame) != 0; }, kShowBeforeEndSeconds);
}

}  // namespace ravot::app
