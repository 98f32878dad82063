/*
 * Reads the start options and runs the client on the calling thread. Modules, window classes and
 * the frame are set up before the first rooms open, and the control window is made after those
 * rooms. The message loop then runs until the client quits.
 */
#include "standin/standin.h"

#include <windows.h>

#include <cstring>

#include "standin/control.h"
#include "standin/fonts.h"
#include "standin/message_boxes.h"
#include "standin/modules.h"
#include "standin/protocol.h"
#include "standin/registry.h"
#include "standin/rooms.h"
#include "standin/state.h"
#include "standin/frame.h"

namespace standin {

StartOptions ParseArguments(int argc, char** argv) {
  StartOptions options;
  bool roomsGiven = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--no-room") == 0) {
      options.rooms.clear();
      roomsGiven = true;
    } else if (std::strcmp(argv[i], "--room") == 0 && i + 1 < argc) {
      // Only the first --room drops the default: "--room A --room B" opens A and B, without Lobby.
      if (!roomsGiven) options.rooms.clear();
      roomsGiven = true;
      options.rooms.push_back(argv[++i]);
    }
  }
  return options;
}

int RunStandin(const StartOptions& options) {
  InstallModules();
  WatchRetrievedMessages();
  RegisterClientClasses();
  LoadWindowButtonFont();
  InstallMessageBoxTracking();
  CreateFrame();
  for (const auto& room : options.rooms) OpenRoom(Utf8To1252(room), {Client().screenName});
  CreateControlWindow();
  SetWindowTextA(Client().frame, kFrameCaption);

  MSG msg;
  // GetMessageA gives 0 for WM_QUIT and -1 for an error; both end the loop.
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    // The MDI shortcuts have to be tried before the message is translated and dispatched as an
    // ordinary key.
    if (TranslateMDISysAccel(Client().mdi, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return 0;
}

}  // namespace standin
