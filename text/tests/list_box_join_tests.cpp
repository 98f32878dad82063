#include <gtest/gtest.h>
#include <windows.h>

#include <initializer_list>

#include "text/text.h"

namespace ravot {
namespace {

// A real LISTBOX of this process, hidden, filled with the given items.
class OwnListBox {
 public:
  explicit OwnListBox(std::initializer_list<const wchar_t*> items) {
    parent_ = CreateWindowExW(0, L"STATIC", L"list box test", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    list_ = CreateWindowExW(0, L"LISTBOX", L"", WS_CHILD | WS_VISIBLE, 0, 0, 200, 200, parent_, nullptr,
                            GetModuleHandleW(nullptr), nullptr);
    for (const wchar_t* item : items) SendMessageW(list_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
  }
  ~OwnListBox() { DestroyWindow(parent_); }
  OwnListBox(const OwnListBox&) = delete;
  OwnListBox& operator=(const OwnListBox&) = delete;
  HWND get() const { return list_; }

 private:
  HWND parent_ = nullptr;
  HWND list_ = nullptr;
};

TEST(JoinListBoxItems, JoinsEveryItemInParentheses) {
  OwnListBox list({L"a", L"b", L"\u00F8 c"});
  ASSERT_NE(list.get(), nullptr);
  ASSERT_EQ(SendMessageW(list.get(), LB_GETCOUNT, 0, 0), 3);
  EXPECT_EQ(JoinListBoxItems(list.get()), L"(a), (b), (\u00F8 c)");
}

TEST(JoinListBoxItems, EmptyFirstItemGivesEmptyTextWhateverFollows) {
  // LB_ADDSTRING on an unsorted list box appends, so "" stays first.
  OwnListBox list({L"", L"b", L"c"});
  EXPECT_EQ(JoinListBoxItems(list.get()), L"");
  OwnListBox withEmptyMiddle({L"a", L"", L"c"});
  EXPECT_EQ(JoinListBoxItems(withEmptyMiddle.get()), L"(a), (), (c)");
}

TEST(JoinListBoxItems, EmptyListBoxOrNoWindowGivesEmptyText) {
  OwnListBox empty({});
  EXPECT_EQ(JoinListBoxItems(empty.get()), L"");
  EXPECT_EQ(JoinListBoxItems(nullptr), L"");
}

}  // namespace
}  // namespace ravot
