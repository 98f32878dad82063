// The client's Error window: the recipients it refused for a mail, one line
// each under two heading lines.
#include "client/client.h"
#include "mail/mail.h"
#include "text/lines.h"

namespace ravot {

namespace {

constexpr wchar_t kErrorCaption[] = L"Error";
constexpr int kHeadingLines = 2;

// The Error window's text; empty when no Error window is open (the front-most
// one is read).
std::wstring ReadErrorText() {
  return ReadWindowText(mail_writing::FindErrorView(FindCaptionedClientChild(kErrorCaption)));
}

// Refused recipients listed in a text; a text with no line past the headings
// lists none (never fewer than none).
int CountListed(const std::wstring& text) {
  const int lines = CountTextLines(text) - kHeadingLines;
  return lines > 0 ? lines : 0;
}

}  // namespace

WindowFinder mail_writing::ErrorWindows() { return ClientChildrenCaptioned(kErrorCaption); }

HWND mail_writing::FindErrorView(HWND errorWindow) { return FindChild(errorWindow, "_AOL_View"); }

int CountMailErrors() { return CountListed(ReadErrorText()); }

std::wstring ReadMailErrorName(int lineNumber) {
  const std::wstring text = ReadErrorText();
  if (lineNumber < 1 || lineNumber > CountListed(text)) return {};
  const std::wstring line = ExtractTextLine(text, lineNumber + kHeadingLines);
  // The name runs up to the space before the first hyphen.
  const size_t hyphen = line.find(L'-');
  if (hyphen == std::wstring::npos || hyphen == 0) return {};
  return line.substr(0, hyphen - 1);
}

}  // namespace ravot
