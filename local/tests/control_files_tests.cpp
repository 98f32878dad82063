/*
 * Saves and loads text boxes, list boxes and combo boxes through real files and compares the exact
 * bytes and the items that come back. Each test gets its own hidden parent window and temporary
 * folder from the fixture, and one table of messages and functions lets the same test body run
 * over both kinds of item control. The order of yields and adds is checked by replacing a
 * control's window procedure: each add posts a marker to the parent, and the parent logs the
 * marker once a yield delivers it. Both procedures write to one global log, so a test clears it
 * before the load it measures.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "local/local.h"
#include "own/own.h"
#include "testing/temp_folder.h"

namespace ravot {
namespace {

using testkit::TempFolder;
using Items = std::vector<std::wstring>;

// What happens in the program's windows during a load, in order: "a" for every
// item added to a watched control, "y" for every yield that delivered the marker
// posted after the previous add.
std::string gEvents;
constexpr UINT kMarker = WM_APP + 1;
// The procedure the watched control had before Watch(). There is one slot for all controls, so a
// control watched earlier would be forwarded to the wrong procedure if a control of another class
// were watched while it still received messages.
WNDPROC gControlProcedure = nullptr;

// The marker is posted, not sent, so it arrives here only when somebody pumps messages. That makes
// a logged "y" proof that the loader yielded.
LRESULT CALLBACK ParentProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kMarker) {
    gEvents += 'y';
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// Logs the add before the control handles it, then posts a marker for the next yield to find. The
// message still goes on to the saved procedure, as otherwise no item would be stored.
LRESULT CALLBACK WatchedControlProcedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == LB_ADDSTRING || message == CB_ADDSTRING) {
    gEvents += 'a';
    PostMessageW(GetParent(control), kMarker, 0, 0);
  }
  return CallWindowProcW(gControlProcedure, control, message, wParam, lParam);
}

// The two kinds of item control, and the operations that save and load each.
struct ItemControl {
  const char* name;
  const wchar_t* windowClass;
  DWORD style;
  // The list box and combo box messages have different numbers but take the same arguments, so
  // helpers can send whichever the table gives.
  UINT count, textLength, text, add;
  void (*write)(const std::wstring&, HWND);
  void (*read)(const std::wstring&, HWND);
};
const ItemControl kItemControls[] = {
    {"list box", L"LISTBOX", WS_VSCROLL, LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT, LB_ADDSTRING, WriteListBoxToFile,
     ReadFileIntoListBox},
    {"combo box", L"COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL, CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT, CB_ADDSTRING,
     WriteComboBoxToFile, ReadFileIntoComboBox},
};
const ItemControl& kListBox = kItemControls[0];

// Owns the parent window and the folder of one test. Controls are made as children of the parent,
// so tests never destroy them one by one.
class ControlFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = ParentProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"RavotLocalTestParent";
    RegisterClassW(&windowClass);  // fails harmlessly when it is registered already
    parent_ = CreateWindowExW(0, windowClass.lpszClassName, L"", WS_POPUP, 0, 0, 400, 300, nullptr, nullptr,
                              windowClass.hInstance, nullptr);
    ASSERT_TRUE(parent_);
    gEvents.clear();
  }
  // Destroying the parent destroys its child controls too, watched ones included.
  void TearDown() override { DestroyWindow(parent_); }

  HWND MakeTextBox() { return MakeChild(L"EDIT", ES_MULTILINE | ES_AUTOVSCROLL); }
  HWND MakeControl(const ItemControl& kind, const Items& items = {}) {
    HWND control = MakeChild(kind.windowClass, kind.style);
    for (const auto& item : items) SendMessageW(control, kind.add, 0, reinterpret_cast<LPARAM>(item.c_str()));
    return control;
  }
  // Records every add to the control from now on (see gEvents).
  static void Watch(HWND control) {
    // SetWindowLongPtrW returns the procedure it replaces, which the new one needs for forwarding.
    // Items added before this call are not logged.
    gControlProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WatchedControlProcedure)));
  }

  // Reads the items in index order. A failed count is -1 for both kinds of control, so the loop
  // does not run and the result is empty.
  static Items ItemsOf(HWND control, const ItemControl& kind) {
    Items items;
    const auto count = SendMessageW(control, kind.count, 0, 0);
    for (int i = 0; i < count; ++i) items.push_back(OwnListItemText(control, i, kind.textLength, kind.text));
    return items;
  }
  static std::wstring TextOf(HWND textBox) { return CaptionText<wchar_t>(textBox); }

  TempFolder folder_;
  HWND parent_ = nullptr;

 private:
  // The children lack WS_VISIBLE, and so does the parent: nothing shows on the screen while the
  // tests run.
  HWND MakeChild(const wchar_t* windowClass, DWORD style) {
    return CreateWindowExW(0, windowClass, L"", WS_CHILD | style, 0, 0, 200, 200, parent_, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
  }
};

TEST_F(ControlFiles, TextBoxFileIsTheTextThenALineEnd) {
  struct {
    std::wstring text;
    std::string bytes;
    // Longer than the text by the CR LF the writer adds, which the reader keeps: saving and
    // loading "abc" gives "abc" and a line end, and a second round would add another.
    std::wstring readBack;
  } const cases[] = {
      {L"abc", "abc\r\n", L"abc\r\n"},
      {L"a\r\nb", "a\r\nb\r\n", L"a\r\nb\r\n"},
      {L"", "\r\n", L"\r\n"},
      {L"r\u00F8t \u00B7 \u20AC", "r\xF8t \xB7 \x80\r\n", L"r\u00F8t \u00B7 \u20AC\r\n"},
      {L"\u4E00", "?\r\n", L"?\r\n"},  // no place in Windows-1252
  };
  HWND source = MakeTextBox();
  // The same box takes every load in turn, so a load that appended to the old text instead of
  // replacing it would fail from the second case on.
  HWND target = MakeTextBox();
  const std::wstring file = folder_ / L"box.txt";
  for (const auto& c : cases) {
    SetWindowTextW(source, c.text.c_str());
    WriteTextBoxToFile(source, file);
    EXPECT_EQ(TempFolder::Contents(file), c.bytes);
    ReadFileIntoTextBox(target, file);
    EXPECT_EQ(TextOf(target), c.readBack);
  }
  // The box still holds the text of the last case here, so an empty result shows that the failed
  // read cleared it.
  ReadFileIntoTextBox(target, folder_ / L"missing.txt");
  EXPECT_EQ(TextOf(target), L"") << "a file that cannot be read empties the box";
}

// The third item checks the conversion both ways: the euro sign is the single byte 0x80 in the
// file and U+20AC again in the control.
TEST_F(ControlFiles, ItemsSaveOneALineAndLoadBack) {
  for (const auto& kind : kItemControls) {
    const std::wstring file = folder_ / L"items.txt";
    kind.write(file, MakeControl(kind, {L"one", L"two", L"r\u00F8t \u20AC"}));
    EXPECT_EQ(TempFolder::Contents(file), "one\r\ntwo\r\nr\xF8t \x80\r\n") << kind.name;
    HWND loaded = MakeControl(kind);
    kind.read(file, loaded);
    EXPECT_EQ(ItemsOf(loaded, kind), (Items{L"one", L"two", L"r\u00F8t \u20AC"})) << kind.name;

    // The file still holds the three lines written above, so this also shows that a write replaces
    // the old contents even when it has no line to write.
    kind.write(file, MakeControl(kind));
    EXPECT_EQ(TempFolder::Contents(file), "") << kind.name << ": an empty control empties the file";
  }
}

// Every control starts with one item, "old". It has to stay first, with the fields of the file
// after it in file order.
TEST_F(ControlFiles, LoadingSplitsFieldsAndAddsAfterTheItemsThere) {
  struct {
    const char* bytes;
    Items added;
  } const cases[] = {
      {"a, b\r\n", {L"a", L"b"}},        {"  c\r\n", {L"c"}},
      {"\"x, y, z\"\r\n", {L"x, y, z"}}, {"one\r\n\r\ntwo\r\n", {L"one", L"", L"two"}},
      {"r\xF8t\r\n", {L"r\u00F8t"}},
  };
  for (const auto& kind : kItemControls) {
    for (const auto& c : cases) {
      const std::wstring file = folder_.MakeFile(L"list.txt", c.bytes);
      HWND control = MakeControl(kind, {L"old"});
      kind.read(file, control);
      Items expected{L"old"};
      expected.insert(expected.end(), c.added.begin(), c.added.end());
      EXPECT_EQ(ItemsOf(control, kind), expected) << kind.name << ": " << c.bytes;
    }
    HWND control = MakeControl(kind, {L"old"});
    kind.read(folder_ / L"missing.txt", control);
    EXPECT_EQ(ItemsOf(control, kind), Items{L"old"}) << kind.name << ": a missing file changes nothing";
  }
}

// The first list decides how many lines are written: with no first item and a lone "y" in the
// second list, the file is empty. When reading, each field adds one item to both lists, so an
// index means the same line in each.
TEST_F(ControlFiles, PairFilesJoinTheItemsWithAnAsterisk) {
  struct {
    Items first, second;
    std::string bytes;
  } const writes[] = {
      {{L"x"}, {L"y"}, "x*y\r\n"},
      {{L"x", L"w"}, {L"y"}, "x*y\r\nw*\r\n"},  // a missing second item is written empty
      {{}, {L"y"}, ""},
  };
  const std::wstring file = folder_ / L"pairs.txt";
  for (const auto& c : writes) {
    WriteListBoxPairToFile(file, MakeControl(kListBox, c.first), MakeControl(kListBox, c.second));
    EXPECT_EQ(TempFolder::Contents(file), c.bytes);
  }

  // Blanks are trimmed from the whole field before the split, not from its parts: " c * d" becomes
  // "c * d", then "c " and " d". An empty line gives an empty item to both lists.
  struct {
    std::string bytes;
    Items first, second;
  } const reads[] = {
      {"x*y\r\nw*\r\n", {L"x", L"w"}, {L"y", L""}},
      {"x*y*z\r\n", {L"x"}, {L"y*z"}},
      {"plain\r\n", {L"plain"}, {L"plain"}},  // no asterisk: all of it goes to each
      {"a*b\r\n\r\n c * d\r\n", {L"a", L"", L"c "}, {L"b", L"", L" d"}},
  };
  for (const auto& c : reads) {
    // Rewrites the file that `file` names, and new list boxes are made for each case, so no items
    // carry over.
    folder_.MakeFile(L"pairs.txt", c.bytes);
    HWND first = MakeControl(kListBox);
    HWND second = MakeControl(kListBox);
    ReadFileIntoListBoxPair(file, first, second);
    EXPECT_EQ(ItemsOf(first, kListBox), c.first) << c.bytes;
    EXPECT_EQ(ItemsOf(second, kListBox), c.second) << c.bytes;
  }
}

// For three items the log must read "yayaya": the marker posted up front is logged by the first
// yield, and each later "y" comes from the add before it. A loader that yielded only after adding
// would start with "a". In the pair load just the first list is watched, so a line still counts as
// one add.
TEST_F(ControlFiles, LoadersYieldBeforeEveryItem) {
  const std::wstring file = folder_.MakeFile(L"three.txt", "p*1\r\nq*2\r\nr*3\r\n");
  struct {
    const char* what;
    void (*load)(const std::wstring& file, HWND watched, HWND other);
    const ItemControl& kind;
  } const loaders[] = {
      {"list box", [](const std::wstring& f, HWND watched, HWND) { ReadFileIntoListBox(f, watched); },
       kItemControls[0]},
      {"combo box", [](const std::wstring& f, HWND watched, HWND) { ReadFileIntoComboBox(f, watched); },
       kItemControls[1]},
      {"pair", [](const std::wstring& f, HWND watched, HWND other) { ReadFileIntoListBoxPair(f, watched, other); },
       kItemControls[0]},
  };
  for (const auto& loader : loaders) {
    HWND watched = MakeControl(loader.kind);
    HWND other = MakeControl(kListBox);
    Watch(watched);
    gEvents.clear();
    PostMessageW(parent_, kMarker, 0, 0);  // the first yield delivers this one
    loader.load(file, watched, other);
    EXPECT_EQ(gEvents, "yayaya") << loader.what;
    MSG pending;
    // The last add leaves a marker that no yield has delivered. It is removed without being
    // dispatched, as otherwise the next loader's first yield would log two.
    while (PeekMessageW(&pending, nullptr, 0, 0, PM_REMOVE)) {
    }
  }
}

// Each write gets a null control, the pair write once on either side. A writer that emptied the
// file before noticing would lose the line "kept".
TEST_F(ControlFiles, NoControlLeavesTheFileAlone) {
  const std::wstring file = folder_.MakeFile(L"keep.txt", "kept\r\n");
  HWND list = MakeControl(kListBox, {L"x"});
  WriteTextBoxToFile(nullptr, file);
  WriteListBoxToFile(file, nullptr);
  WriteComboBoxToFile(file, nullptr);
  WriteListBoxPairToFile(file, list, nullptr);
  WriteListBoxPairToFile(file, nullptr, list);
  EXPECT_EQ(TempFolder::Contents(file), "kept\r\n");
}

}  // namespace
}  // namespace ravot
