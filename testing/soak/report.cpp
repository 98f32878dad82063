/*
 * Turns what a soak gathered into text. While the calls run, each broken rule is added to the
 * report's list and echoed to stderr; at the end the printing method writes the whole report to
 * the stream it is given. Printing changes no field, so the counts, worst cases and per-operation
 * sums must be filled in beforehand. Sections without data still print a line, except the worst
 * overrun and the ordinary timer gap, which are left out.
 */
#include "testing/soak/report.h"

namespace soak {

// The seed must be set before the first violation, since it is copied into the text here: seed 7,
// call 12 gives "seed 7 call 12 ...".
void Report::Violation(const CallRef& at, const std::string& what) {
  violations.push_back("seed " + std::to_string(seed) + " call " + std::to_string(at.number) + " " + at.call + ": " +
                       what);
  // Told at once as well, so that a long soak shows what it found while it runs.
  std::fprintf(stderr, "violation: %s\n", violations.back().c_str());
  std::fflush(stderr);
}

namespace {

// Callers test seen first; an unset Worst would print call 0 with no name.
void Where(std::FILE* out, const Worst& w) {
  std::fprintf(out, " in call %u %s", w.where.number, w.where.call.c_str());
}

void Counted(std::FILE* out, const char* title, const std::map<std::string, int>& counts) {
  int total = 0;
  for (const auto& [name, n] : counts) total += n;
  std::fprintf(out, "%s (%d):\n", title, total);
  if (counts.empty()) std::fprintf(out, "  none\n");
  for (const auto& [name, n] : counts) std::fprintf(out, "  %-32s %6d\n", name.c_str(), n);
}

}  // namespace

void Report::Print(std::FILE* out) const {
  std::fprintf(out, "ravot soak: seed %u, %u calls from call %u\n", seed, calls, firstCall);
  std::fprintf(out, "limits: client window %d ms, send %d ms, popup menu %d ms\n", clientWindowMs, sendMs, popupMenuMs);
  // The test for zero calls avoids a division by zero; 50 s over 1000 calls prints 50.0 ms.
  std::fprintf(out, "time: %.0f s, %.1f ms a call\n", seconds, calls ? 1000 * seconds / calls : 0.0);
  Counted(out, "calls by operation", callsByOperation);
  Counted(out, "misbehaviours met, by kind", misbehaviours);
  Counted(out, "the client started again by the soak, by why", clientStarts);
  Counted(out, "the soak's decoys shown", decoysShown);
  // The sign is printed because the worst overrun may be negative: -0.200 over a bound of 1.500 is
  // a call that took 1.3 s.
  if (overrun.seen) {
    std::fprintf(out, "worst overrun: %+.3f s over a bound of %.3f s", overrun.value, overrun.bound);
    Where(out, overrun);
    std::fprintf(out, "\n");
  }
  if (gap.seen) {
    std::fprintf(out, "timer gaps: largest %.3f s", gap.value);
    Where(out, gap);
    std::fprintf(out, "\n");
  }
  if (menuGap.seen) {
    std::fprintf(out, "timer gaps in calls that wait for a popup menu: largest %.3f s", menuGap.value);
    Where(out, menuGap);
    std::fprintf(out, "\n");
  } else {
    std::fprintf(out, "timer gaps in calls that wait for a popup menu: no such call\n");
  }
  std::fprintf(out, "handles: %d after the first %u calls (next handle 0x%llX), %d at the end (next handle 0x%llX)\n",
               start.handles, warmUpCalls, start.nextHandle, end.handles, end.nextHandle);
  std::string types;
  std::map<std::string, int> all = start.handlesByType;
  // Adds types that appear only at the end; emplace leaves existing entries alone. The zeros are
  // never printed, as the loop below looks both counts up again.
  for (const auto& [type, n] : end.handlesByType) all.emplace(type, 0);
  for (const auto& [type, n] : all) {
    const auto before = start.handlesByType.find(type), after = end.handlesByType.find(type);
    const int a = before == start.handlesByType.end() ? 0 : before->second;
    const int b = after == end.handlesByType.end() ? 0 : after->second;
    // Counts of 5 and 7 give " Event 5 to 7,", equal counts of 3 just " Event 3,".
    types += " " + type + " " + std::to_string(a) + (a == b ? "" : " to " + std::to_string(b)) + ",";
  }
  if (!types.empty()) types.pop_back();
  std::fprintf(out, "handles by type:%s\n", types.c_str());
  std::fprintf(out, "GDI objects: %d after the first %u calls, %d at the end\n", start.gdiObjects, warmUpCalls,
               end.gdiObjects);
  std::fprintf(out, "what stayed after the calls of an operation (where it is not nothing):\n");
  bool any = false;
  for (const auto& [name, n] : callsByOperation) {
    const auto gdi = gdiByOperation.find(name);
    const auto handles = handlesByOperation.find(name);
    const long long g = gdi == gdiByOperation.end() ? 0 : gdi->second;
    const long long h = handles == handlesByOperation.end() ? 0 : handles->second;
    // These are net sums, so an operation that gained two handles in one call and lost two in
    // another is skipped.
    if (g == 0 && h == 0) continue;
    any = true;
    std::fprintf(out, "  %-32s %+6lld GDI objects, %+6lld open handles\n", name.c_str(), g, h);
  }
  if (!any) std::fprintf(out, "  nothing\n");
  std::fprintf(out, "violations: %zu\n", violations.size());
  for (const std::string& v : violations) std::fprintf(out, "  %s\n", v.c_str());
  std::fflush(out);
}

}  // namespace soak
