// standin-client.exe: our stand-in for the chat client, for tests and demos.
#include "standin/standin.h"

int main(int argc, char** argv) { return standin::RunStandin(standin::ParseArguments(argc, argv)); }
