// Files, settings, sound and window slides, exported. The controls and the
// sliding windows are the calling program's own.
#include "dll/export_support.h"
#include "local/local.h"

using ravot::dll::Act;
using ravot::dll::Answer;
using ravot::dll::AnswerText;

extern "C" {

// Four texts of one type follow each other, so the compiler cannot notice two that changed places.
// The order section, key, value, file name is the same here, in the call below and in
// ravot::StoreProfileValue.
RAVOT_API(void)
StoreProfileValue(const wchar_t* section, const wchar_t* key, const wchar_t* value, const wchar_t* fileName) {
  Act(ravot::StoreProfileValue, section, key, value, fileName);
}
RAVOT_API(int)
FetchProfileValue(const wchar_t* section, const wchar_t* key, const wchar_t* fileName, wchar_t* buffer, int size) {
  // AnswerText wants the buffer and size first, although the exported function takes them last;
  // what follows the callee is its own argument list. A stored value has at most 749 characters,
  // so a buffer of 750 holds any of them with the NUL.
  return AnswerText(buffer, size, ravot::FetchProfileValue, section, key, fileName);
}

RAVOT_API(BOOL) TestFilePresent(const wchar_t* path) { return Answer(FALSE, ravot::TestFilePresent, path); }
// The fallback 0 is also the answer for a path that is not present. Other answers are sums of bits
// to be tested with a mask: 3 is read-only and hidden.
RAVOT_API(int) QueryFileAttributes(const wchar_t* path) { return Answer(0, ravot::QueryFileAttributes, path); }
RAVOT_API(void) MarkFileHidden(const wchar_t* path) { Act(ravot::MarkFileHidden, path); }
RAVOT_API(void) ResetFileAttributes(const wchar_t* path) { Act(ravot::ResetFileAttributes, path); }
RAVOT_API(void) MarkFileReadOnly(const wchar_t* path) { Act(ravot::MarkFileReadOnly, path); }

RAVOT_API(void) WriteTextBoxToFile(HWND textBox, const wchar_t* path) {
  // The handle is captured and the path alone goes through Act, which makes the std::wstring that
  // the lambda receives. The text box functions take the control first, the list functions below
  // take the path first.
  Act([=](const std::wstring& p) { ravot::WriteTextBoxToFile(textBox, p); }, path);
}
RAVOT_API(void) ReadFileIntoTextBox(HWND textBox, const wchar_t* path) {
  Act([=](const std::wstring& p) { ravot::ReadFileIntoTextBox(textBox, p); }, path);
}
RAVOT_API(void) ReadFileIntoListBox(const wchar_t* path, HWND listBox) {
  Act([=](const std::wstring& p) { ravot::ReadFileIntoListBox(p, listBox); }, path);
}
RAVOT_API(void) ReadFileIntoComboBox(const wchar_t* path, HWND comboBox) {
  Act([=](const std::wstring& p) { ravot::ReadFileIntoComboBox(p, comboBox); }, path);
}
RAVOT_API(void) WriteListBoxToFile(const wchar_t* path, HWND listBox) {
  Act([=](const std::wstring& p) { ravot::WriteListBoxToFile(p, listBox); }, path);
}
RAVOT_API(void) WriteComboBoxToFile(const wchar_t* path, HWND comboBox) {
  Act([=](const std::wstring& p) { ravot::WriteComboBoxToFile(p, comboBox); }, path);
}
RAVOT_API(void) WriteListBoxPairToFile(const wchar_t* path, HWND firstListBox, HWND secondListBox) {
  // The two handles have one type, and their order decides the file: items "a" and "b" at the same
  // index give the line "a*b", and exchanged handles would give "b*a" without any error.
  Act([=](const std::wstring& p) { ravot::WriteListBoxPairToFile(p, firstListBox, secondListBox); }, path);
}
RAVOT_API(void) ReadFileIntoListBoxPair(const wchar_t* path, HWND firstListBox, HWND secondListBox) {
  Act([=](const std::wstring& p) { ravot::ReadFileIntoListBoxPair(p, firstListBox, secondListBox); }, path);
}

RAVOT_API(void) StartSoundFile(const wchar_t* path) { Act(ravot::StartSoundFile, path); }
RAVOT_API(void) StartMediaFile(const wchar_t* path) { Act(ravot::StartMediaFile, path); }
// The path is all that ties this call to StartMediaFile, as no handle is given out when the
// playing starts: pass the same path again.
RAVOT_API(void) HaltMediaFile(const wchar_t* path) { Act(ravot::HaltMediaFile, path); }

// The slide yields to the calling thread's windows between its steps, so their handlers can run
// before this call returns.
RAVOT_API(void) SlideWindowDown(HWND window) {
  Act([=] { ravot::SlideWindowDown(window); });
}
RAVOT_API(void) SlideWindowUp(HWND window) {
  Act([=] { ravot::SlideWindowUp(window); });
}
RAVOT_API(void) SlideWindowLeft(HWND window) {
  Act([=] { ravot::SlideWindowLeft(window); });
}
RAVOT_API(void) SlideWindowRight(HWND window) {
  Act([=] { ravot::SlideWindowRight(window); });
}

}  // extern "C"
