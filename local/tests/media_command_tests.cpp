#include <gtest/gtest.h>

#include "local/media_command.h"

namespace ravot {
namespace {

TEST(MediaCommandText, QuotesThePathAndRefusesQuotes) {
  struct {
    const char* word;
    const char* path;
    std::optional<std::string> command;
  } const cases[] = {
      {"play", "C:\\sounds\\a.mid", "play \"C:\\sounds\\a.mid\""},
      {"stop", "C:\\my sounds\\big band.wav", "stop \"C:\\my sounds\\big band.wav\""},
      {"play", "C:\\x\\r\xF8t.wav", "play \"C:\\x\\r\xF8t.wav\""},
      // A quote would end the device name early and let the rest of the path
      // become words of the command.
      {"play", "C:\\a.wav\" notify", std::nullopt},
      {"stop", "\"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(MediaCommandText(c.word, c.path), c.command) << c.path;
}

}  // namespace
}  // namespace ravot
