// A short scripted walk through the program beside the stand-in client, for the
// README's run command on a machine without a display: the splash, an away
// message, "start", a minute banner, "stop" and "close ravot". Prints what the
// chat room heard and saves a screenshot of the idle window at work.
//
//   walkthrough.exe [SCREENSHOT.bmp]
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "app/tests/idle_program.h"
#include "core/text_convert.h"
#include "testing/driver.h"
#include "testing/screenshot.h"
#include "testing/user_input.h"

namespace {

std::string Utf8From1252(const std::string& bytes) { return ravot::ToUtf8(ravot::FromWindows1252(bytes)); }

bool Step(const char* what, bool done) {
  std::printf("%-44s %s\n", what, done ? "ok" : "FAILED");
  std::fflush(stdout);
  return done;
}

}  // namespace

int main(int argc, char** argv) {
  testkit::Driver client({"--room", "Lobby"});
  IdleProgram app;
  auto heard = [&](size_t n) { return testkit::Eventually([&] { return client.Said("Lobby").size() >= n; }); };

  bool ok = Step("start ravot idle beside the client", app.Launch()) &&
            Step("click the splash: the load banner", app.ClickSplash() && heard(1)) &&
            Step("type the away message",
                 IdleProgram::TypeInto(IdleProgram::EditOf(IdleProgram::Idle()), L"gone for coffee")) &&
            Step("press start: idling", (IdleProgram::Click(IdleProgram::Idle(), L"start"), heard(2))) &&
            Step("a minute passes: the minute banner", (IdleProgram::Tick(), heard(3)));
  if (ok) {
    const std::wstring shot =
        argc > 1 ? std::wstring(argv[1], argv[1] + std::strlen(argv[1])) : testkit::ProgramBeside(L"walkthrough.bmp");
    Sleep(300);  // the windows draw what changed
    Step("save a screenshot", testkit::Screenshot().Save(shot));
    ok = Step("press stop: idling ends", (IdleProgram::Click(IdleProgram::Idle(), L"stop"), heard(4))) &&
         Step("close ravot: the close banner and the slide",
              IdleProgram::Choose(MenuEntry::CloseRavot) && app.WaitForExit(10000) && heard(5));
  }

  std::printf("\nwhat the chat room \"Lobby\" heard:\n");
  const std::string view = client.Text("room:Lobby/view");
  std::printf("%s\n", Utf8From1252(view).c_str());
  return ok ? 0 : 1;
}
