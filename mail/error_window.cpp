// The client's Error window: the recipients it refused for a mail, one line
// each under two heading lines.
#include "mail/mail.h"
#include "mail/writing_windows.h"
#include "text/lines.h"

namespace ravot {

namespace {

constexpr int kHeadingLines = 2;

// The Error window's text; empty when no Error window is open.
std::wstring ReadErrorText() {
  return ReadWindowText(mail_writing::FindErrorView(mail_writing::FindErrorWindow(FindClientMdiArea())));
}

// Refused recipients listed in a text; a text with no line past the headings
// lists none (never fewer than none).
int CountListed(const std::wstring& text) {
  const int lines = CountTextLines(text) - kHeadingLines;
  return lines > 0 ? lines : 0;
}

}  // namespace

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
