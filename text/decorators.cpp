// Every literal outside ASCII is a Windows-1252 character, written as its
// Unicode escape: ¦ 00A6, ¯ 00AF, º 00BA, ° 00B0, “ 201C, ´ 00B4, ª 00AA,
// ‘ 2018, ¸ 00B8, ¡ 00A1, ‚ 201A, ” 201D, „ 201E, î 00EE, ˜ 02DC, ¨ 00A8, · 00B7.
#include "text/decorators.h"

#include <initializer_list>
#include <string_view>

#include "text/replace.h"

namespace ravot {

namespace {

// Both views point at string literals in this file, which live as long as the program, so a Pass
// owns nothing.
struct Pass {
  std::wstring_view find;
  std::wstring_view replacement;
};

// The passes run in order, each on the result of the one before: a pass can
// create or destroy what a later one looks for.
std::wstring& ApplyPasses(std::wstring& text, std::initializer_list<Pass> passes) {
  // ReplaceAllText changes the caller's text in place, so no pass ever sees the original again.
  for (const Pass& pass : passes) ReplaceAllText(text, pass.find, pass.replacement);
  return text;
}

}  // namespace

// An empty replacement removes the match. Only the plain space goes: tabs and line breaks stay.
std::wstring& DeleteAllSpaces(std::wstring& text) { return ApplyPasses(text, {{L" ", L""}}); }

// One unit for one, so the length and every position stay the same.
std::wstring& BreakBars(std::wstring& text) { return ApplyPasses(text, {{L"|", L"\u00A6"}}); }

// Three overlines become four characters, so the text grows and art on the lines below may need
// realigning.
std::wstring& StyleOverlineStars(std::wstring& text) {
  return ApplyPasses(text, {{L"\u00AF\u00AF\u00AF", L"`**\u00AF"}});
}

std::wstring& StyleOverlineDegrees(std::wstring& text) {
  return ApplyPasses(text, {{L"\u00AF\u00AF\u00AF", L"\u00BA\u00B0\u00B0\u00B0'"}});
}

std::wstring& StyleOverlineTicks(std::wstring& text) {
  return ApplyPasses(text, {{L"\u00AF\u00AF\u00AF", L"`'\u00AF`\u201C"}});
}

// The doubled backslash is one character: "___" becomes the five characters _')\. in the text.
std::wstring& StyleUnderlineCurl(std::wstring& text) { return ApplyPasses(text, {{L"___", L"_')\\."}}); }

// Needs four overlines in a row; a run of three is left alone.
std::wstring& StyleOverlineVee(std::wstring& text) {
  return ApplyPasses(text, {{L"\u00AF\u00AF\u00AF\u00AF", L"\u00AF`v\u00B4\u00AF"}});
}

// Three characters become six, so each styled run takes twice the units.
std::wstring& StyleOverlineOrdinals(std::wstring& text) {
  return ApplyPasses(text, {{L"\u00AF\u00AF\u00AF", L"\u00AA\u2018\u00AA\u2018\u00AA\u2018"}});
}

std::wstring& StyleUnderlineExclamations(std::wstring& text) {
  return ApplyPasses(text, {{L"___", L"\u00B8\u00A1\u00B8\u00A1\u00B8\u00A1"}});
}

std::wstring& StyleUnderlineCommas(std::wstring& text) {
  return ApplyPasses(text, {{L"___", L"\u00B8\u201A\u00B8\u201A\u00B8\u201A"}});
}

std::wstring& StyleOverlineQuotes(std::wstring& text) {
  return ApplyPasses(text, {{L"\u00AF\u00AF\u00AF", L"\u201D\u2018\u201D\u2018\u201D\u2018"}});
}

std::wstring& StyleUnderlineLowQuotes(std::wstring& text) {
  return ApplyPasses(text, {{L"___", L"-\u201A\u201E\u201A\u00B8\u201A"}});
}

std::wstring& StyleUnderlineCircumflex(std::wstring& text) {
  return ApplyPasses(text, {{L"___", L"\u00EE,\u00EE,\u00EE,"}});
}

std::wstring& StyleOverlineDegreeTicks(std::wstring& text) {
  return ApplyPasses(text, {{L"\u00AF\u00AF\u00AF", L"\u00B0'\u00B0'\u00B0'"}});
}

// Five overlines become eight characters; a shorter run stays as it is.
std::wstring& StyleOverlineWave(std::wstring& text) {
  return ApplyPasses(text, {{L"\u00AF\u00AF\u00AF\u00AF\u00AF", L"\u00AF\\,/\u00AF'v'"}});
}

std::wstring& StyleOverlineShrug(std::wstring& text) {
  return ApplyPasses(text, {{L"\u00AF\u00AF\u00AF\u00AF\u00AF\u00AF", L"\u00AF\\(\u00AF)/\"\u00AF"}});
}

// The order of the two passes is free, since neither writes a slash: "/\" becomes "[]".
std::wstring& StyleSlashesSquare(std::wstring& text) { return ApplyPasses(text, {{L"\\", L"]"}, {L"/", L"["}}); }

std::wstring& StyleSlashesCurly(std::wstring& text) { return ApplyPasses(text, {{L"\\", L"}"}, {L"/", L"{"}}); }

std::wstring& StyleSlashesRound(std::wstring& text) { return ApplyPasses(text, {{L"\\", L")"}, {L"/", L"("}}); }

// Takes back all three slash styles at once. Brackets the text had before styling turn into
// slashes too, so the round trip is exact only for text without them.
std::wstring& RestoreBracketSlashes(std::wstring& text) {
  return ApplyPasses(text, {{L"}", L"\\"}, {L"{", L"/"}, {L"]", L"\\"}, {L"[", L"/"}, {L")", L"\\"}, {L"(", L"/"}});
}

// The bar survives the first pass, so the second still finds it: " | " becomes ";| " and then
// ";|;".
std::wstring& StyleBarSemicolons(std::wstring& text) { return ApplyPasses(text, {{L" |", L";|"}, {L"| ", L"|;"}}); }

// Three spaces become two characters, so each styled side is one narrower: "   |   " ends as
// "-=|=-".
std::wstring& StyleBarDashes(std::wstring& text) { return ApplyPasses(text, {{L"   |", L"-=|"}, {L"|   ", L"|=-"}}); }

std::wstring& StyleBarWaves(std::wstring& text) {
  return ApplyPasses(text, {{L"      |", L"--^v^|"}, {L"|      ", L"|^v^--"}});
}

// The two passes start from different bars and write back the one they found, so neither feeds the
// other.
std::wstring& StyleBarTops(std::wstring& text) {
  return ApplyPasses(text, {{L"|\u00AF\u00AF", L"|'\u02DC\u00AF"}, {L"\u00A6\u00AF\u00AF", L"\u00A6'\u02DC\u00AF"}});
}

// "/ " goes before " /", so " / " becomes " ,´".
std::wstring& StyleSlashCurves(std::wstring& text) {
  // A space serves one slash only: in "/ \" the first pass takes it, giving ",´\", and the
  // backslash stays.
  return ApplyPasses(text, {{L"/ ", L",\u00B4"}, {L"\\ ", L"`,"}, {L" /", L",\u00B4"}, {L" \\", L"`,"}});
}

std::wstring& StyleCurvesAndBars(std::wstring& text) {
  return ApplyPasses(
      text,
      {{L"|", L"\u00A6"}, {L"/ ", L",\u00B4"}, {L"\\ ", L"`,"}, {L" /", L",\u00B4"}, {L" \\", L"`,"}, {L";", L":"}});
}

std::wstring& RestoreSlashCurves(std::wstring& text) {
  return ApplyPasses(text, {{L"\u00A6", L"|"}, {L",\u00B4", L"/ "}, {L"`,", L" \\"}, {L":", L";"}});
}

// No replacement holds a character that a later pass looks for, so the order does not matter here.
// Both kinds of bar end as ":", which cannot be told apart afterwards.
std::wstring& StyleDotted(std::wstring& text) {
  return ApplyPasses(text, {{L"\u00AF", L"\u00A8\u00A8"},
                            {L"/", L".\u00B7"},
                            {L"\\", L"\u00B7."},
                            {L"|", L":"},
                            {L"_", L".."},
                            {L"\u00A6", L":"}});
}

// The bars are broken first, so the shading for "¦" also catches former "|";
// for each edge the longest run of spaces goes first.
std::wstring& ShadeArtEdges(std::wstring& text) {
  // Each replacement has as many units as its match, so columns stay aligned. With four spaces
  // before a bar, the nearest three are shaded and the first stays. Were the single space handled
  // first, ";" would stand next to the edge and the longer runs would never match.
  return ApplyPasses(text, {{L"|", L"\u00A6"},
                            {L"   \u00A6", L".:;\u00A6"},
                            {L"  \u00A6", L":;\u00A6"},
                            {L" \u00A6", L";\u00A6"},
                            {L"   /", L".:;/"},
                            {L"  /", L":;/"},
                            {L" /", L";/"},
                            {L"   \\", L".:;\\"},
                            {L"  \\", L":;\\"},
                            {L" \\", L";\\"},
                            {L"   '", L".:;'"},
                            {L"  '", L":;'"},
                            {L" '", L";'"}});
}

}  // namespace ravot
