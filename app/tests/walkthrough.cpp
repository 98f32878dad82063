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
#include "testing/driver.h"
#include "testing/screenshot.h"
#include "testing/user_input.h"

namespace {

std::string Utf8From1252(const std::string& bytes) {
  std::wstring wide(bytes.size(), L'\0');
  wide.resize(static_cast<size_t>(
      MultiByteToWideChar(1252, 0, bytes.data(), static_cast<int>(bytes.size()), wide.data(), static_cast<int>(wide.size()))));
  std::string utf8(wide.size() * 3, '\0');
  utf8.resize(static_cast<size_t>(WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(),
                                                      static_cast<int>(utf8.size()), nullptr, nullptr)));
  return utf8;
}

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
            Step("type the away message", IdleProgram::TypeInto(IdleProgram::EditOf(IdleProgram::Idle()), L"gone for coffee")) &&
            Step("press start: idling", (IdleProgram::Click(IdleProgram::Idle(), L"start"), heard(2))) &&
            Step("a minute passes: the minute banner", (IdleProgram::Tick(), heard(3)));
  if (ok) {
    const std::wstring shot = argc > 1 ? std::wstring(argv[1], argv[1] + std::strlen(argv[1])) : testkit::ProgramBeside(L"walkthrough.bmp");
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
