// The commands of the control channel, gathered from the stand-in's modules.
// Each module adds its commands, options and reset steps when it is installed
// (standin/modules.cpp), so a new kind of client window brings its own.
#pragma once
#include <windows.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace standin {

using Words = std::vector<std::string>;

// A command gets its words after the verb and answers with text. Throwing
// CommandError (or any std::exception) answers "error " and the reason.
using Command = std::function<std::string(const Words& args)>;
struct CommandError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

void AddCommand(const std::string& verb, Command command);
// "option NAME VALUE" sets a behaviour; an unknown name is an error.
void AddOption(const std::string& name, std::function<void(const std::string& value)> set);
// Run by "reset" after the windows are closed, to bring back the start's behaviour.
void AddResetStep(std::function<void()> step);

// The control window's side: runs one request (its words) and gives the answer.
std::string RunCommand(const Words& words);
void RunResetSteps();

// Helpers for the commands: the i-th argument (empty when missing), a number
// argument, and a window by tag that must exist.
std::string Arg(const Words& args, size_t i);
int NumberArg(const Words& args, size_t i);
HWND TaggedWindow(const std::string& tag);

}  // namespace standin
