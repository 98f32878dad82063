// Runs the stand-in client on the calling thread until it is told to quit.
// standin-client.exe calls it from main; a test may run it on a thread of its own
// process, where the client's menus can be read (they cannot across processes).
#pragma once
#include <string>
#include <vector>

namespace standin {

struct StartOptions {
  std::vector<std::string> rooms = {"Lobby"};  // rooms open at the start (UTF-8 names)
};

StartOptions ParseArguments(int argc, char** argv);
int RunStandin(const StartOptions& options);

}  // namespace standin
