// The stand-in's random misbehaviour for a soak (see standin/chaos.h). Every
// draw comes from the seed and the call's number, so that the same soak meets
// the same misbehaviour, also after the client was started again. What it does
// it does through the stand-in's own commands, as a test would, inside the
// client's own steps (its timers).
#include "standin/chaos.h"

#include <windows.h>

#include <cstdio>

#include "standin/chaos_draws.h"
#include "standin/chaos_events.h"
#include "standin/chaos_misbehaviour.h"
#include "standin/chaos_world.h"
#include "standin/commands.h"
#include "standin/modules.h"
#include "standin/protocol.h"
#include "standin/registry.h"

namespace standin::chaos {

namespace {

std::string Step(unsigned call) {
  Chaos& s = TheChaos();
  std::seed_seq seeds{s.seed, call, 0x50A4u};
  s.random.seed(seeds);
  KeepWorld();
  for (const auto& [tag, window] : TrackedWindows()) s.tagsSeen.insert(tag);
  if (Chance(0.5))
    for (int n = 1 + Below(3); n > 0; --n) ArmMisbehaviour();
  if (Chance(0.35)) DrawEvent();
  if (Chance(0.08)) DrawEvent();
  return Sizes();
}

std::string Report() {
  Chaos& s = TheChaos();
  for (const auto& [id, event] : s.events) KillTimer(nullptr, id);
  s.events.clear();
  for (const std::string& tag : s.armed) Run({"misbehave", tag, "none"});
  s.armed.clear();
  for (const char* room : kRooms) Run({"churn", room, "0"});
  Run({"mailarrives", "0", "", "reads"});

  std::string out;
  for (const auto& line : SplitWords(Run({"misbehaved"}), '\n'))
    if (!line.empty()) out += "met " + line + "\n";
  for (const auto& [kind, n] : s.met) out += "met " + kind + " " + std::to_string(n) + "\n";
  s.met.clear();
  for (const auto& line : SplitWords(Run({"deletions"}), '\n'))
    if (!line.empty()) out += "deleted " + line + "\n";
  for (const std::string& tree : s.changed) out += "changed " + tree + "\n";
  s.changed.clear();
  std::string got;
  for (const Received& r : RecordSince(s.reportedSeq)) {
    char m[8];
    std::snprintf(m, sizeof m, "%X", r.message);
    got += (got.empty() ? "" : ",") + std::string(m);
    s.reportedSeq = r.seq;
  }
  return out + "got " + got + "\n";
}

std::string ChaosCommand(const Words& args) {
  Chaos& s = TheChaos();
  const std::string verb = Arg(args, 0);
  if (verb == "start") {
    s = Chaos{};
    s.on = true;
    s.seed = static_cast<unsigned>(std::stoul(Arg(args, 1)));
    s.sendMs = NumberArg(args, 2);
    s.random.seed(s.seed);
    StartWorld();
    const auto record = RecordSince(0);
    s.reportedSeq = record.empty() ? 0 : record.back().seq;
    return "ok";
  }
  if (!s.on) throw CommandError("chaos has not started");
  if (verb == "step") return Step(static_cast<unsigned>(NumberArg(args, 1)));
  if (verb == "report") return Report();
  throw CommandError("chaos start, step or report");
}

}  // namespace

}  // namespace standin::chaos

namespace standin {

void InstallChaos() {
  AddCommand("chaos", chaos::ChaosCommand);
  AddResetStep([] {
    for (const auto& [id, event] : chaos::TheChaos().events) KillTimer(nullptr, id);
    chaos::TheChaos() = chaos::Chaos{};
  });
}

}  // namespace standin
