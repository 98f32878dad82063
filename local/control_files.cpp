// Saving the program's own text, list and combo boxes to files and loading them
// back. The controls are the program's Unicode windows; the files hold
// Windows-1252 text.
#include <windows.h>

#include "core/wait.h"
#include "core/text_convert.h"
#include "local/file_io.h"
#include "local/list_fields.h"
#include "local/local.h"
#include "own/own.h"

namespace ravot {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// A list box and a combo box offer the same three things under different messages.
struct ItemMessages {
  UINT count, textLength, text, add;
};
constexpr ItemMessages kListBoxItems{LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT, LB_ADDSTRING};
constexpr ItemMessages kComboBoxItems{CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT, CB_ADDSTRING};

// A handle that names no window: every operation then leaves the file alone, so
// a missing control never empties a file the caller meant to keep.
bool IsControl(HWND control) { return control && IsWindow(control); }

int ItemCount(HWND control, const ItemMessages& items) {
  const LRESULT count = SendToOwnWindow(control, items.count);
  return count > 0 ? static_cast<int>(count) : 0;
}

// The item's text; an empty text for an index the control does not have.
std::wstring ItemText(HWND control, const ItemMessages& items, int index) {
  return OwnListItemText(control, index, items.textLength, items.text);
}

void AddItem(HWND control, const ItemMessages& items, std::string_view field) {
  const std::wstring text = FromWindows1252(field);
  SendToOwnWindow(control, items.add, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void WriteItemsToFile(const std::wstring& path, HWND control, const ItemMessages& items) {
  if (!IsControl(control)) return;
  std::string bytes;
  const int count = ItemCount(control, items);
  for (int index = 0; index < count; ++index)
    bytes.append(ToWindows1252(ItemText(control, items, index))).append(kLineEnd);
  WriteWholeFile(path, bytes);
}

// Calls add(field) for every field of the file, yielding to the program's
// windows before each one. The file is read whole and closed first, so a
// handler that runs during a yield finds it closed. A file that cannot be read
// adds nothing: the controls stay as they were.
template <class Add>
void ForEachListField(const std::wstring& path, Add&& add) {
  const std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes) return;
  ListFieldReader reader(*bytes);
  while (!reader.AtEnd()) {
    const std::string field = reader.Next();
    YieldToWindows();
    add(field);
  }
}

void ReadFileIntoItems(const std::wstring& path, HWND control, const ItemMessages& items) {
  if (!IsControl(control)) return;
  ForEachListField(path, [&](std::string_view field) { AddItem(control, items, field); });
}

}  // namespace

void WriteTextBoxToFile(HWND textBox, const std::wstring& path) {
  if (!IsControl(textBox)) return;
  WriteWholeFile(path, ToWindows1252(CaptionText<wchar_t>(textBox)).append(kLineEnd));
}

void ReadFileIntoTextBox(HWND textBox, const std::wstring& path) {
  if (!IsControl(textBox)) return;
  // A file that cannot be opened or read reads as an empty text: the box is emptied.
  const std::wstring text = FromWindows1252(ReadWholeFile(path).value_or(std::string()));
  SetOwnWindowText(textBox, text);
}

void ReadFileIntoListBox(const std::wstring& path, HWND listBox) { ReadFileIntoItems(path, listBox, kListBoxItems); }

void ReadFileIntoComboBox(const std::wstring& path, HWND comboBox) {
  ReadFileIntoItems(path, comboBox, kComboBoxItems);
}

void WriteListBoxToFile(const std::wstring& path, HWND listBox) { WriteItemsToFile(path, listBox, kListBoxItems); }

void WriteComboBoxToFile(const std::wstring& path, HWND comboBox) { WriteItemsToFile(path, comboBox, kComboBoxItems); }

void WriteListBoxPairToFile(const std::wstring& path, HWND firstListBox, HWND secondListBox) {
  if (!IsControl(firstListBox) || !IsControl(secondListBox)) return;
  std::string bytes;
  const int count = ItemCount(firstListBox, kListBoxItems);
  for (int index = 0; index < count; ++index) {
    // The second list box may hold fewer items: a missing one is written as an empty text.
    bytes.append(ToWindows1252(ItemText(firstListBox, kListBoxItems, index)))
        .append("*")
        .append(ToWindows1252(ItemText(secondListBox, kListBoxItems, index)))
        .append(kLineEnd);
  }
  WriteWholeFile(path, bytes);
}

void ReadFileIntoListBoxPair(const std::wstring& path, HWND firstListBox, HWND secondListBox) {
  if (!IsControl(firstListBox) || !IsControl(secondListBox)) return;
  ForEachListField(path, [&](std::string_view field) {
    const auto [first, second] = SplitPairField(field);
    AddItem(firstListBox, kListBoxItems, first);
    AddItem(secondListBox, kListBoxItems, second);
  });
}

}  // namespace ravot
