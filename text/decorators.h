// Text art decorators: each is a fixed sequence of ReplaceAllText passes that
// turns text drawn with bars, slashes, underlines and overlines into a styled
// variant, or a styled variant back. Every one takes its text in-out: the
// caller's text holds the result, which is also returned.
#pragma once
#include <string>

namespace ravot {

std::wstring& DeleteAllSpaces(std::wstring& text);
std::wstring& BreakBars(std::wstring& text);
std::wstring& StyleOverlineStars(std::wstring& text);
std::wstring& StyleOverlineDegrees(std::wstring& text);
std::wstring& StyleOverlineTicks(std::wstring& text);
std::wstring& StyleUnderlineCurl(std::wstring& text);
std::wstring& StyleOverlineVee(std::wstring& text);
std::wstring& StyleOverlineOrdinals(std::wstring& text);
std::wstring& StyleUnderlineExclamations(std::wstring& text);
std::wstring& StyleUnderlineCommas(std::wstring& text);
std::wstring& StyleOverlineQuotes(std::wstring& text);
std::wstring& StyleUnderlineLowQuotes(std::wstring& text);
std::wstring& StyleUnderlineCircumflex(std::wstring& text);
std::wstring& StyleOverlineDegreeTicks(std::wstring& text);
std::wstring& StyleOverlineWave(std::wstring& text);
std::wstring& StyleOverlineShrug(std::wstring& text);
std::wstring& StyleSlashesSquare(std::wstring& text);
std::wstring& StyleSlashesCurly(std::wstring& text);
std::wstring& StyleSlashesRound(std::wstring& text);
std::wstring& RestoreBracketSlashes(std::wstring& text);
std::wstring& StyleBarSemicolons(std::wstring& text);
std::wstring& StyleBarDashes(std::wstring& text);
std::wstring& StyleBarWaves(std::wstring& text);
std::wstring& StyleBarTops(std::wstring& text);
std::wstring& StyleSlashCurves(std::wstring& text);
std::wstring& StyleCurvesAndBars(std::wstring& text);
std::wstring& RestoreSlashCurves(std::wstring& text);
std::wstring& StyleDotted(std::wstring& text);
std::wstring& ShadeArtEdges(std::wstring& text);

}  // namespace ravot
