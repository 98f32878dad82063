// The chaos's state and its draws (see standin/chaos_draws.h).
#include "standin/chaos_draws.h"

#include "standin/protocol.h"

namespace standin::chaos {

Chaos& TheChaos() {
  static Chaos c;
  return c;
}

int Below(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(TheChaos().random); }
bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(TheChaos().random) < p; }

void Met(const std::string& kind) { ++TheChaos().met[kind]; }

// A command of the stand-in's; one it could not do shows in the report, for
// it is a fault of the chaos.
std::string Run(const Words& words) {
  const std::string answer = RunCommand(words);
  if (answer.rfind(kErrorPrefix, 0) == 0) Met("chaos-failed:" + words.front());
  return answer;
}

std::string Name() { return Pick(kScreenNames); }

// A mail as the client lists it: a date, the sender, the subject (which may
// hold tabs and NULs); now and then one without a sender, and repeats.
std::string MakeMail() {
  static const char* const subjects[] = {"Hello",
                                         "Plans for Saturday",
                                         "Re: hello",
                                         "Fwd: news",
                                         "Tabs\tin\tit",
                                         "",
                                         "A subject that goes on for quite a while, longer than a line"};
  const int n = ++TheChaos().mailsMade;
  std::string subject = Chance(0.1) ? std::string("Hi\0there", 8) : std::string(Pick(subjects));
  if (Chance(0.3)) subject += " " + std::to_string(n % 7);
  const std::string sender = Chance(0.1) ? std::string() : Name();
  return "12/0" + std::to_string(1 + n % 9) + "\t" + sender + "\t" + subject;
}

}  // namespace standin::chaos
