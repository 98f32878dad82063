// ravot_soak.exe --seed N --calls N [--first N] [--journal FILE]
//                [--client-window-limit MS] [--send-limit MS] [--only NAME,NAME...]
// Prints the soak's report; the exit code is 0 without a violation, 1 with
// one, 2 when the soak could not run.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include "core/text_convert.h"
#include "testing/soak/soak.h"

int main(int argc, char** argv) {
  soak::Settings settings;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    const char* value = argv[i + 1];
    if (option == "--seed")
      settings.seed = static_cast<unsigned>(std::strtoul(value, nullptr, 10));
    else if (option == "--calls")
      settings.calls = static_cast<unsigned>(std::strtoul(value, nullptr, 10));
    else if (option == "--first")
      settings.firstCall = static_cast<unsigned>(std::strtoul(value, nullptr, 10));
    else if (option == "--journal")
      settings.journal = ravot::FromUtf8(value);
    else if (option == "--client-window-limit")
      settings.clientWindowMs = std::atoi(value);
    else if (option == "--send-limit")
      settings.sendMs = std::atoi(value);
    else if (option == "--only") {
      std::string names = value;
      for (size_t from = 0; from <= names.size();) {
        const size_t comma = std::min(names.find(',', from), names.size());
        if (comma > from) settings.only.push_back(names.substr(from, comma - from));
        from = comma + 1;
      }
    } else {
      std::fprintf(stderr, "ravot_soak: unknown option %s\n", option.c_str());
      return 2;
    }
  }
  try {
    const soak::Report report = soak::RunSoak(settings);
    report.Print(stdout);
    return report.violations.empty() ? 0 : 1;
  } catch (const std::exception& e) {
    std::printf("ravot_soak: the soak could not run: %s\n", e.what());
    return 2;
  }
}
