// Feeds arbitrary texts, find texts and replacements to the replacement engine,
// every decorator and every pure transform, and checks what must hold: the
// caller's text equals the result, the one-pass operations agree with the
// literal step-by-step versions, the line helpers agree with each other, and a
// well-formed UTF-16 text (its surrogates all in pairs) gives a well-formed
// result. Texts hold UTF-16 units, surrogates among them, as on Windows.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "text/reference/literal_text.h"
#include "text/characters.h"
#include "text/text.h"

namespace {

using namespace ravot;

// The literal versions are quadratic: compare against them on shorter texts only.
constexpr size_t kReferenceLength = 300;
// Line numbers checked one by one against the literal ExtractTextLine.
constexpr int kLinesCompared = 40;

// Aborting makes the fuzzer stop and keep the input that broke the property. Unlike assert, the
// check stays in builds that define NDEBUG.
void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "property broken: %s\n", what);
  std::abort();
}

using text_detail::IsWellFormed;

// Bytes below 64 pick the characters the text effects look for, so their
// patterns form often; the others are read as Windows-1252.
wchar_t Decode(uint8_t byte) {
  // The two adjacent literals form one array. A character that a new effect looks for belongs
  // here, or its patterns will seldom form.
  static constexpr wchar_t kTelling[] =
      L" |\u00A6/\\_\u00AF'`,;:.()[]{}<>\u00AB\u00BB\u2039\u203A\u00B4\u2018\u2019\u02C6\u00B8\u201E\"\r\n\t"
      L"aAbB\u00C0\u00E0\u0160\u0161\u0178\u00FF\u00D7\u00F7\u0152\u0153xX";
  // Indexed by byte minus 0x80, the one range where Windows-1252 and Unicode differ. The five
  // bytes without a character there (0x81, 0x8D, 0x8F, 0x90, 0x9D) keep their own value.
  static constexpr wchar_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  // Leaves out the terminating null, which would otherwise be picked as a character.
  constexpr size_t kTellingCount = sizeof(kTelling) / sizeof(kTelling[0]) - 1;
  // The table holds 51 characters, so the remainder wraps: byte 50 gives the last one and byte 51
  // a space again.
  if (byte < 64) return kTelling[byte % kTellingCount];
  if (byte >= 0x80 && byte < 0xA0) return kHigh[byte - 0x80];
  // Bytes 64 to 127 and 160 to 255 have the same number in Unicode as in Windows-1252.
  return static_cast<wchar_t>(byte);
}

// A few bytes below 64 stand for characters beyond the first 65536, as their
// surrogate pairs, and for lone surrogates.
constexpr const wchar_t* kSurrogates[] = {L"\xD83D\xDE00", L"\xD800\xDC00", L"\xDBFF\xDFFF", L"\xD83D", L"\xDE00"};
// Five entries make this 59, so bytes 59 to 63 select one each. A longer table takes more bytes
// away from the telling characters.
constexpr uint8_t kFirstSurrogateByte = 64 - sizeof(kSurrogates) / sizeof(kSurrogates[0]);

// Turns fuzzer bytes into a text. One byte may add two units, so the result can be longer than the
// input, and two lone halves side by side can form a pair: bytes 62 and 63 together give the same
// units as byte 59.
std::wstring DecodeText(const std::string& bytes) {
  std::wstring text;
  text.reserve(bytes.size());
  for (char b : bytes) {
    // Where char is signed, bytes from 0x80 up would be negative without this cast and miss their
    // ranges.
    const auto byte = static_cast<uint8_t>(b);
    // Tested before Decode is called, because Decode would take these bytes for telling
    // characters.
    if (byte >= kFirstSurrogateByte && byte < 64)
      text += kSurrogates[byte - kFirstSurrogateByte];
    else
      text += Decode(byte);
  }
  return text;
}

// True for paired halves as well as lone ones, unlike the test for a well-formed text, which
// accepts pairs.
bool HasSurrogates(const std::wstring& text) {
  return std::any_of(text.begin(), text.end(), [](wchar_t c) { return c >= 0xD800 && c <= 0xDFFF; });
}

// The characters of a text, a surrogate pair as one.
std::vector<std::wstring> Characters(const std::wstring& text) {
  std::vector<std::wstring> characters;
  text_detail::ForEachCharacter(text, [&](std::wstring_view c) { characters.emplace_back(c); });
  return characters;
}

// Works on a copy, so the untouched input is still there for the comparisons and for the literal
// version.
void CheckReplace(const std::wstring& text, const std::wstring& find, const std::wstring& replacement) {
  std::wstring ours = text;
  const std::wstring& result = ReplaceAllText(ours, find, replacement);
  // Compares addresses: a returned copy with the right contents would still break the in-out
  // promise.
  Require(&result == &ours, "ReplaceAllText returns the caller's text");
  if (find.empty()) Require(ours == text, "an empty find text changes nothing");
  // All three texts must be well-formed. A find text that is a lone high half could match inside a
  // pair and leave the low half behind.
  if (IsWellFormed(text) && IsWellFormed(find) && IsWellFormed(replacement))
    Require(IsWellFormed(ours), "ReplaceAllText keeps a text well-formed");
  if (text.size() <= kReferenceLength) {
    std::wstring reference = text;
    literal::ReplaceAllText(reference, find, replacement);
    Require(ours == reference, "ReplaceAllText agrees with the literal version");
  }
}

// Checks the exchange of two texts against the literal version and, for single units, against its
// own inverse.
void CheckExchange(const std::wstring& text, const std::wstring& first, const std::wstring& second) {
  std::wstring ours = text;
  Require(&ExchangeTexts(ours, first, second) == &ours, "ExchangeTexts returns the caller's text");
  if (IsWellFormed(text) && IsWellFormed(first) && IsWellFormed(second))
    Require(IsWellFormed(ours), "ExchangeTexts keeps a text well-formed");
  if (text.size() <= kReferenceLength) {
    std::wstring reference = text;
    literal::ExchangeTexts(reference, first, second);
    Require(ours == reference, "ExchangeTexts agrees with the literal version");
  }
  // Uses only the first unit of each text. Swapping two different single units undoes itself ("/|"
  // gives "|/", then "/|" again), while longer texts can overlap or form new matches.
  if (!first.empty() && !second.empty() && first[0] != second[0]) {
    std::wstring twice = text;
    const std::wstring a(1, first[0]), b(1, second[0]);
    // The inner call returns `twice` itself, so the outer one exchanges the same string a second
    // time.
    ExchangeTexts(ExchangeTexts(twice, a, b), a, b);
    Require(twice == text, "exchanging two characters twice gives the text back");
  }
}

// True when none of the given characters occurs, and so for an empty text too.
bool Lacks(const std::wstring& text, std::wstring_view characters) {
  return text.find_first_of(characters) == std::wstring::npos;
}

void CheckDecorators(const std::wstring& text) {
  using Decorator = std::wstring& (*)(std::wstring&);
  // The list is kept by hand: a new decorator is fuzzed only once it is added here.
  static constexpr Decorator kAll[] = {DeleteAllSpaces,
                                       BreakBars,
                                       StyleOverlineStars,
                                       StyleOverlineDegrees,
                                       StyleOverlineTicks,
                                       StyleUnderlineCurl,
                                       StyleOverlineVee,
                                       StyleOverlineOrdinals,
                                       StyleUnderlineExclamations,
                                       StyleUnderlineCommas,
                                       StyleOverlineQuotes,
                                       StyleUnderlineLowQuotes,
                                       StyleUnderlineCircumflex,
                                       StyleOverlineDegreeTicks,
                                       StyleOverlineWave,
                                       StyleOverlineShrug,
                                       StyleSlashesSquare,
                                       StyleSlashesCurly,
                                       StyleSlashesRound,
                                       RestoreBracketSlashes,
                                       StyleBarSemicolons,
                                       StyleBarDashes,
                                       StyleBarWaves,
                                       StyleBarTops,
                                       StyleSlashCurves,
                                       StyleCurvesAndBars,
                                       RestoreSlashCurves,
                                       StyleDotted,
                                       ShadeArtEdges};
  for (Decorator decorate : kAll) {
    // Each decorator starts from a fresh copy, so a failure belongs to that one decorator and not
    // to a chain of them.
    std::wstring decorated = text;
    Require(&decorate(decorated) == &decorated, "a decorator returns the caller's text");
    if (IsWellFormed(text)) Require(IsWellFormed(decorated), "a decorator keeps a text well-formed");
  }
  // Decorators that replace every one of some characters leave none behind.
  std::wstring t = text;
  // The decorator changes `t` itself, which is why it is set back to the input before each of the
  // following checks.
  Require(Lacks(DeleteAllSpaces(t), L" "), "DeleteAllSpaces leaves no space");
  t = text;
  Require(Lacks(BreakBars(t), L"|"), "BreakBars leaves no bar");
  t = text;
  Require(Lacks(StyleSlashesSquare(t), L"/\\"), "StyleSlashesSquare leaves no slash");
  t = text;
  Require(Lacks(RestoreBracketSlashes(t), L"()[]{}"), "RestoreBracketSlashes leaves no bracket");
  t = text;
  // This also guards the order of the passes: it would fail if a replacement brought back a
  // character whose own pass had already run.
  Require(Lacks(StyleDotted(t), L"\u00AF/\\|_\u00A6"), "StyleDotted leaves none of its characters");
  t = text;
  // Slashes are not asked about, because one without a space beside it stays, as in "a/b".
  Require(Lacks(StyleCurvesAndBars(t), L"|;"), "StyleCurvesAndBars leaves no bar and no semicolon");
}

// Checks the line helpers against a plain count of carriage returns, against each other and
// against the literal version.
void CheckLines(const std::wstring& text) {
  const int count = CountTextLines(text);
  const long returns = std::count(text.begin(), text.end(), L'\r');
  // "a\rb\r" has two returns and so three lines, the last one empty. An empty text is the
  // exception, with none.
  Require(count == (text.empty() ? 0 : returns + 1), "CountTextLines counts carriage returns plus one");
  Require(ExtractTextLine(text, count + 1).empty(), "no line beyond the last");
  bool refused = false;
  // Only std::invalid_argument counts as a refusal; any other exception leaves the function and
  // ends the run.
  try {
    ExtractTextLine(text, 0);
  } catch (const std::invalid_argument&) {
    refused = true;
  }
  Require(refused, "line 0 is refused");
  // The line feeds stay in this case: "a\nb" has no carriage return and comes back whole.
  if (count == 1) Require(ExtractTextLine(text, 1) == text, "a one-line text is its own line");
  // A one-line text is left out because it keeps its line feeds. The length limit is there because
  // each call searches from the start, making the loop quadratic.
  if (count >= 2 && text.size() <= kReferenceLength) {
    // The lines, joined by carriage returns, are the text without its line feeds.
    std::wstring joined;
    // The separator goes before every line but the first, so empty lines at either end still
    // count. For "a\r\nb" this gives "a\rb", the text with its feed erased.
    for (int n = 1; n <= count; ++n) joined += (n > 1 ? L"\r" : L"") + ExtractTextLine(text, n);
    std::wstring withoutFeeds = text;
    std::erase(withoutFeeds, L'\n');
    Require(joined == withoutFeeds, "the lines make up the text");
  }
  // The cap bounds the work on long texts, which this loop does not skip.
  for (int n = 1; n <= std::min(count, kLinesCompared); ++n) {
    const std::wstring line = ExtractTextLine(text, n);
    Require(line == literal::ExtractTextLine(text, n), "ExtractTextLine agrees with the literal version");
    if (IsWellFormed(text)) Require(IsWellFormed(line), "ExtractTextLine keeps a text well-formed");
  }
}

// Checks the pure transforms in three steps: against properties that hold for any text, then for
// well-formed texts, and last against the literal versions where these count characters the same
// way.
void CheckTransforms(const std::wstring& text) {
  const bool wellFormed = IsWellFormed(text);
  // The reference for the checks below: positions and lengths in characters are taken from this
  // list, not from the units of the text.
  const std::vector<std::wstring> characters = Characters(text);
  const std::wstring reversed = ReverseCharacterOrder(text);
  Require(reversed.size() == text.size(), "ReverseCharacterOrder keeps the length");
  // Lone surrogates reversed side by side may form a pair; pairs never break.
  if (wellFormed) Require(ReverseCharacterOrder(reversed) == text, "reversing twice gives the text back");
  const std::wstring doubled = RepeatEachCharacter(text);
  Require(doubled.size() == 2 * text.size(), "RepeatEachCharacter doubles the length");
  std::wstring eachTwice;
  // A pair is repeated as a whole, high low high low. Doubling unit by unit would give the same
  // length but broken pairs.
  for (const std::wstring& c : characters) eachTwice += c + c;
  Require(doubled == eachTwice, "RepeatEachCharacter writes each character twice");
  const int length = static_cast<int>(characters.size());
  // Covers below the range, first, middle, last and one past the end. For an empty text every
  // position is outside.
  for (int position : {0, 1, length / 2, length, length + 1}) {
    const std::wstring picked = PickCharacterAt(text, position);
    const bool inside = position >= 1 && position <= length;
    // The list is indexed only when the position is inside, so 0 never reaches index -1.
    Require(picked == (inside ? characters[position - 1] : std::wstring()), "PickCharacterAt counts characters");
  }

  const size_t colon = text.find(L':');
  const std::wstring before = ExtractTextBeforeColon(text);
  // Comparing with the colon put back shows both that the contents match and that the cut is at
  // the first colon: for "a:b:c" it compares "a:".
  Require(colon == std::wstring::npos ? before.empty() : text.compare(0, colon + 1, before + L":") == 0,
          "ExtractTextBeforeColon");
  const size_t tab = text.find(L'\t');
  const std::wstring after = ExtractTextAfterTab(text);
  Require(tab == std::wstring::npos ? after.empty() : text.substr(tab + 1) == after, "ExtractTextAfterTab");

  // These three operations change their argument, so each gets its own copy; the mirror and the
  // repeat below return new texts.
  std::wstring indented = text, unindented = text, flipped = text;
  Require(&IndentEachLine(indented) == &indented, "IndentEachLine returns the caller's text");
  Require(&UnindentEachLine(unindented) == &unindented, "UnindentEachLine returns the caller's text");
  Require(&FlipTextUpsideDown(flipped) == &flipped, "FlipTextUpsideDown returns the caller's text");
  const std::wstring mirrored = MirrorTextSideways(text);
  const std::wstring repeated = RepeatEachCharacterPerLine(text);

  // Both round trips give the lines of the text joined by CR LF.
  std::wstring roundTrip = indented;
  // Needs a well-formed text because mirroring can bring lone halves together into a pair, which
  // the second mirroring would then keep as one. The unindenting works on its own copy, since
  // `indented` is still needed below.
  if (wellFormed)
    Require(UnindentEachLine(roundTrip) == MirrorTextSideways(mirrored), "indent and unindent, mirror twice");
  const long returns = std::count(text.begin(), text.end(), L'\r');
  // Compared with the returns plus one and not with the line count of the input: an empty text has
  // no lines, but its indented form must have one.
  Require(CountTextLines(indented) == returns + 1, "IndentEachLine keeps the number of lines");

  if (wellFormed) {
    const std::wstring* const results[] = {&reversed, &doubled, &indented, &unindented, &flipped, &mirrored, &repeated};
    for (const std::wstring* result : results) Require(IsWellFormed(*result), "a transform keeps a text well-formed");
    Require(IsWellFormed(before) && IsWellFormed(after), "the splitters keep a text well-formed");
  }

  // The literal versions count UTF-16 units as characters: they agree where
  // every character is one unit.
  if (text.size() > kReferenceLength || HasSurrogates(text)) return;
  Require(repeated == literal::RepeatEachCharacterPerLine(text), "RepeatEachCharacterPerLine agrees");
  Require(mirrored == literal::MirrorTextSideways(text), "MirrorTextSideways agrees");
  // The literal versions work in place too, so the reference is set back to the input before each
  // one.
  std::wstring reference = text;
  Require(unindented == literal::UnindentEachLine(reference), "UnindentEachLine agrees");
  reference = text;
  Require(flipped == literal::FlipTextUpsideDown(reference), "FlipTextUpsideDown agrees");
  // The literal indent keeps L + N - 1 characters, which is every line only
  // when each line break is one CR and one LF; there the two agree.
  if (std::count(text.begin(), text.end(), L'\n') == returns) {
    reference = text;
    Require(indented == literal::IndentEachLine(reference), "IndentEachLine agrees on CR LF texts");
  }
}

}  // namespace

// Runs every check on one input. The find and replacement texts come first, at most 12 bytes each,
// so that they are short enough to match often; the text takes all the bytes left and must
// therefore be read last.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  const std::wstring find = DecodeText(input.ConsumeRandomLengthString(12));
  const std::wstring replacement = DecodeText(input.ConsumeRandomLengthString(12));
  const std::wstring text = DecodeText(input.ConsumeRemainingBytesAsString());
  CheckReplace(text, find, replacement);
  // The same two short texts now serve as the pair to exchange.
  CheckExchange(text, find, replacement);
  CheckDecorators(text);
  CheckLines(text);
  CheckTransforms(text);
  return 0;
}
