/*
 * Builds the command in one string, after first refusing a path that holds a quote.
 */
#include "local/media_command.h"

namespace ravot {

std::optional<std::string> MediaCommandText(std::string_view word, std::string_view path) {
  if (path.find('"') != std::string_view::npos) return std::nullopt;
  std::string command;
  // The 3 counts the space and two quotes: play and a.wav give 4 + 5 + 3 = 12.
  command.reserve(word.size() + path.size() + 3);
  command.append(word).append(" \"").append(path).append("\"");
  return command;
}

}  // namespace ravot
