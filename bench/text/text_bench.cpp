// Times ReplaceAllText and the line-by-line effects against the literal
// versions (text/reference/literal_text.h) in one run, checks that both give
// the same results, and prints the ratios and how each grows with the size of
// the text.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "text/reference/literal_text.h"
#include "text/text.h"

namespace {

using namespace ravot;
using Clock = std::chrono::steady_clock;

// Best of several runs for the quick ones, one run for the slow references.
double SecondsFor(const std::function<void()>& work, int runs) {
  // Starts above anything a clock could give, so the first run always replaces it. With runs at 0
  // this figure would come back as the result.
  double best = 1e300;
  for (int i = 0; i < runs; ++i) {
    const auto start = Clock::now();
    work();
    best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
  }
  return best;
}

// Compares the whole text exactly and ends the process with exit code 1 at the first difference,
// so no figures are printed for a measurement whose results disagree.
void RequireSame(const std::wstring& ours, const std::wstring& reference, const char* what) {
  if (ours == reference) return;
  std::fprintf(stderr, "%s: results differ from the literal version\n", what);
  std::exit(1);
}

// Nine characters and then one occurrence of "Xy" (found as "xy"): one every 10 characters.
std::wstring TextWithOccurrences(size_t characters) {
  std::wstring text;
  text.reserve(characters);
  while (text.size() < characters) text += L"a/b|c_dXy";
  // Whole copies overshoot: 100,000 characters take 11,112 copies of nine, 100,008 in all, and the
  // last eight are cut off again.
  text.resize(characters);
  return text;
}

std::wstring TextOfLines(int lines) {
  std::wstring text;
  for (int i = 0; i < lines; ++i) text += L"line " + std::to_wstring(i) + L" of (some) art / \\ \u00AF\u00AF _, \r\n";
  // Drops the final "\r\n", so the text ends in its last line and not in an empty one after it.
  // This needs at least one line: on an empty text the size minus 2 would wrap around.
  text.resize(text.size() - 2);
  return text;
}

struct Sizes {
  double ours;
  double reference;  // < 0: not measured
};

void PrintRow(const char* what, const char* size, Sizes s) {
  // A negative reference has no ratio to show; dividing it by our time would print a meaningless
  // negative figure.
  if (s.reference < 0)
    std::printf("  %-28s %-12s ours %9.3f ms   literal        (skipped)\n", what, size, s.ours * 1e3);
  else
    std::printf("  %-28s %-12s ours %9.3f ms   literal %10.1f ms   literal/ours %8.0f\n", what, size, s.ours * 1e3,
                s.reference * 1e3, s.reference / s.ours);
}

Sizes MeasureReplace(size_t characters, bool withReference) {
  const std::wstring text = TextWithOccurrences(characters);
  std::wstring ours;
  const double oursSeconds = SecondsFor(
      [&] {
        // Each run begins from a fresh copy, for after the first run no "xy" would be left to
        // replace. The copy is timed too, here and for the literal version alike.
        ours = text;
        ReplaceAllText(ours, L"xy", L"--");
      },
      20);
  // Leaves before the comparison as well: a size measured without the reference is timed but not
  // checked.
  if (!withReference) return {oursSeconds, -1};
  std::wstring reference;
  const double referenceSeconds = SecondsFor(
      [&] {
        reference = text;
        literal::ReplaceAllText(reference, L"xy", L"--");
      },
      1);
  RequireSame(ours, reference, "ReplaceAllText");
  return {oursSeconds, referenceSeconds};
}

// Both members take the text by value, so an effect may change its argument freely while the
// caller's text stays as it was for the next run. That copy is part of both times.
struct LineEffect {
  const char* name;
  std::function<std::wstring(std::wstring)> ours;
  std::function<std::wstring(std::wstring)> reference;
};

Sizes MeasureLines(const LineEffect& effect, int lines) {
  const std::wstring text = TextOfLines(lines);
  std::wstring ours, reference;
  const double oursSeconds = SecondsFor([&] { ours = effect.ours(text); }, 20);
  const double referenceSeconds = SecondsFor([&] { reference = effect.reference(text); }, 1);
  // Looks at the output of the last timed run on each side, once both clocks have stopped, so
  // comparing costs neither of them anything.
  RequireSame(ours, reference, effect.name);
  return {oursSeconds, referenceSeconds};
}

}  // namespace

// The option is recognised only as the first argument.
int main(int argc, char** argv) {
  // The literal replacement on 1 MB takes minutes; ask for it with --full.
  const bool full = argc > 1 && std::string(argv[1]) == "--full";

  std::printf("ReplaceAllText, one occurrence every 10 characters (\"xy\" -> \"--\"):\n");
  const Sizes small = MeasureReplace(100'000, true);
  const Sizes large = MeasureReplace(1'000'000, full);
  PrintRow("ReplaceAllText", "100 KB", small);
  PrintRow("ReplaceAllText", "1 MB", large);
  // The text grows tenfold, so a ratio near 10 means time in proportion to its length, and one
  // near 100 means time that grows with its square.
  std::printf("  growth 100 KB -> 1 MB: ours x%.1f", large.ours / small.ours);
  // Skipped when the large reference was not measured, as its -1 would give a negative growth.
  if (large.reference >= 0) std::printf(", literal x%.1f", large.reference / small.reference);
  std::printf("\n\nLine-by-line effects (lines of about 40 characters):\n");

  const LineEffect effects[] = {
      {"RepeatEachCharacterPerLine", [](std::wstring t) { return RepeatEachCharacterPerLine(t); },
       [](std::wstring t) { return literal::RepeatEachCharacterPerLine(t); }},
      {"IndentEachLine", [](std::wstring t) { return IndentEachLine(t); },
       [](std::wstring t) { return literal::IndentEachLine(t); }},
      {"UnindentEachLine", [](std::wstring t) { return UnindentEachLine(t); },
       [](std::wstring t) { return literal::UnindentEachLine(t); }},
      {"MirrorTextSideways", [](std::wstring t) { return MirrorTextSideways(t); },
       [](std::wstring t) { return literal::MirrorTextSideways(t); }},
      {"FlipTextUpsideDown", [](std::wstring t) { return FlipTextUpsideDown(t); },
       [](std::wstring t) { return literal::FlipTextUpsideDown(t); }},
  };
  // Both sizes of an effect are measured and compared before either row is printed; a mismatch
  // ends the program there, leaving the later effects unmeasured.
  for (const LineEffect& effect : effects) {
    const Sizes thousand = MeasureLines(effect, 1'000);
    const Sizes tenThousand = MeasureLines(effect, 10'000);
    PrintRow(effect.name, "1,000 lines", thousand);
    PrintRow(effect.name, "10,000 lines", tenThousand);
    std::printf("  growth 1,000 -> 10,000 lines: ours x%.1f, literal x%.1f\n", tenThousand.ours / thousand.ours,
                tenThousand.reference / thousand.reference);
  }
  return 0;
}
