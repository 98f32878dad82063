// The command text that asks the media control interface to play or stop one
// file. Pure code, no windows.h, so it is tested without a sound device.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace ravot {

// `word` ("play" or "stop"), a space and the path in double quotes: a path with
// spaces names one file, and no path can add words of its own to the command.
// A path holding a double quote cannot be quoted and gives no command at all.
// Both texts are the Windows-1252 bytes that go to the service: the check is made
// on what is sent, after any conversion could have produced a quote.
std::optional<std::string> MediaCommandText(std::string_view word, std::string_view path);

}  // namespace ravot
