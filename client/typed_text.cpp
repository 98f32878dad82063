// Saying a line through a box that a person may be typing in, and giving them
// their text back (client.h, SayThroughBox).
#include <vector>

#include "client/client.h"

namespace ravot {

namespace {

// The forms in which our line sits in the box once its characters were typed:
// with a typed printable character (the keyword box's space) before or after
// it, for the caret stood at one end or the other, and the line alone. The
// longest first. An empty line alone is no form: nothing would then tell our
// text from the person's.
std::vector<std::wstring> OurForms(const std::wstring& line, std::initializer_list<WPARAM> characters) {
  std::vector<std::wstring> forms;
  for (WPARAM c : characters) {
    if (c < L' ') continue;
    const std::wstring typed(1, static_cast<wchar_t>(c));
    forms.push_back(typed + line);
    forms.push_back(line + typed);
  }
  if (!line.empty()) forms.push_back(line);
  return forms;
}

// What a box held after our line was sent: what the person typed into it
// since, and whether our line was still there (the client has not taken it).
struct AfterSend {
  std::wstring typedSince;
  bool holdsLine = false;
};

AfterSend Without(const std::wstring& held, const std::vector<std::wstring>& forms) {
  for (const std::wstring& form : forms) {
    const size_t at = held.find(form);
    if (at != std::wstring::npos) return {held.substr(0, at) + held.substr(at + form.size()), true};
  }
  return {held, false};
}

// The person's text with what they typed since in place of their selection,
// the caret behind it, as if they had typed it into their own text; their
// selection as it was when they typed nothing.
void PutBack(HWND box, const TypedText& typed, const std::wstring& since) {
  std::wstring text = typed.text;
  size_t start = typed.selectionStart, end = typed.selectionEnd;
  if (!since.empty()) {
    text = typed.text.substr(0, start) + since + typed.text.substr(end);
    start = end = start + since.size();
  }
  if (TryWriteWindowText(box, text)) SendToClient(box, EM_SETSEL, start, static_cast<LPARAM>(end));
}

// The keys, then the click, each answered before the next.
bool SendWhatBoxHolds(HWND box, std::initializer_list<WPARAM> characters, HWND sendIcon) {
  for (WPARAM character : characters)
    if (!SendToClient(box, WM_CHAR, character)) return false;
  return !sendIcon || TryClickWindow(sendIcon);
}

}  // namespace

bool SayThroughBox(HWND box, const std::wstring& line, std::initializer_list<WPARAM> characters, HWND sendIcon) {
  const std::optional<TypedText> typed = TryReadTypedText(box);
  if (!typed) return false;
  if (typed->text.empty()) return TryWriteWindowText(box, line) && SendWhatBoxHolds(box, characters, sendIcon);
  if (!TryWriteWindowText(box, line)) {
    // Nothing was sent, and the client handles what it is sent in order: if it
    // takes our line in later, the person's text comes in behind it.
    PutBack(box, *typed, {});
    return false;
  }
  SendWhatBoxHolds(box, characters, sendIcon);

  // The person's text goes back only once the client is seen to have taken
  // our line, or to hold it still after the wait: writing into the box before
  // the client sends what it holds would send their text.
  const std::vector<std::wstring> forms = OurForms(line, characters);
  std::optional<AfterSend> after;  // what the last answered look saw
  auto taken = [&] {
    if (const auto held = TryReadTypedText(box)) after = Without(held->text, forms);
    return after && !after->holdsLine;
  };
  if (!taken()) WaitFor(taken, limits::kLineTakenSeconds);
  if (!after) return false;
  PutBack(box, *typed, after->typedSince);
  return !after->holdsLine;
}

}  // namespace ravot
