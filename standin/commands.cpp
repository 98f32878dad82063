/*
 * Holds the tables of commands, options and reset steps that modules fill, and runs a request
 * against them. RunCommand looks up the first word and turns a std::exception thrown on the way
 * into an error answer, so commands can throw from helpers such as NumberArg and TaggedWindow.
 */
#include "standin/commands.h"

#include <map>

#include "standin/protocol.h"
#include "standin/registry.h"

namespace standin {

namespace {

std::map<std::string, Command>& Commands() {
  static std::map<std::string, Command> commands;
  return commands;
}

std::map<std::string, std::function<void(const std::string&)>>& Options() {
  static std::map<std::string, std::function<void(const std::string&)>> options;
  return options;
}

std::vector<std::function<void()>>& ResetSteps() {
  static std::vector<std::function<void()>> steps;
  return steps;
}

}  // namespace

// Adding a verb again replaces its command.
void AddCommand(const std::string& verb, Command command) { Commands()[verb] = std::move(command); }

void AddOption(const std::string& name, std::function<void(const std::string&)> set) {
  Options()[name] = std::move(set);
}

// Steps run in the order added; one added twice runs twice.
void AddResetStep(std::function<void()> step) { ResetSteps().push_back(std::move(step)); }

void RunResetSteps() {
  for (const auto& step : ResetSteps()) step();
}

std::string Arg(const Words& args, size_t i) { return i < args.size() ? args[i] : std::string(); }

// Base 0 lets the prefix choose: "0x10" gives 16, "010" gives 8. The whole word must be used, so
// "12ab" stops after 2 of 4 characters and throws, as do empty and overflowing words.
int NumberArg(const Words& args, size_t i) {
  const std::string word = Arg(args, i);
  try {
    size_t used = 0;
    const int n = std::stoi(word, &used, 0);
    if (used == word.size()) return n;
  } catch (const std::exception&) {
  }
  throw CommandError("not a number: \"" + word + "\"");
}

HWND TaggedWindow(const std::string& tag) {
  HWND window = WindowByTag(tag);
  if (!window) throw CommandError("no window tagged \"" + tag + "\"");
  return window;
}

std::string RunCommand(const Words& words) {
  if (words.empty()) return std::string(kErrorPrefix) + "empty command";
  try {
    // Taken before the table, so a command added as "option" is never reached. A missing value
    // reaches the setter as an empty string.
    if (words[0] == "option") {
      auto it = Options().find(Arg(words, 1));
      if (it == Options().end()) return std::string(kErrorPrefix) + "unknown option \"" + Arg(words, 1) + "\"";
      it->second(Arg(words, 2));
      return "ok";
    }
    auto it = Commands().find(words[0]);
    if (it == Commands().end()) return std::string(kErrorPrefix) + "unknown command \"" + words[0] + "\"";
    return it->second(Words(words.begin() + 1, words.end()));
  } catch (const std::exception& e) {
    return std::string(kErrorPrefix) + e.what();
  }
}

}  // namespace standin
