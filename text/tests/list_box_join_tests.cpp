/*
 * Checks, on list boxes that the tests create, how the items are joined into one text and which
 * inputs give an empty one.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include "testing/own_control.h"
#include "text/text.h"

namespace ravot {
namespace {

using testkit::OwnListBox;

TEST(JoinListBoxItems, JoinsEveryItemInParentheses) {
  const OwnListBox list({L"a", L"b", L"\u00F8 c"});
  // Asserts stop the test here, since comparing the joined text means little unless the window
  // exists and holds all three items.
  ASSERT_NE(list.get(), nullptr);
  ASSERT_EQ(SendMessageW(list.get(), LB_GETCOUNT, 0, 0), 3);
  EXPECT_EQ(JoinListBoxItems(list.get()), L"(a), (b), (\u00F8 c)");
}

TEST(JoinListBoxItems, EmptyFirstItemGivesEmptyTextWhateverFollows) {
  // LB_ADDSTRING on an unsorted list box appends, so "" stays first.
  const OwnListBox list({L"", L"b", L"c"});
  EXPECT_EQ(JoinListBoxItems(list.get()), L"");
  // An empty item further on does not end the joining; it leaves an empty pair of parentheses.
  const OwnListBox withEmptyMiddle({L"a", L"", L"c"});
  EXPECT_EQ(JoinListBoxItems(withEmptyMiddle.get()), L"(a), (), (c)");
}

TEST(JoinListBoxItems, EmptyListBoxOrNoWindowGivesEmptyText) {
  const OwnListBox empty;
  EXPECT_EQ(JoinListBoxItems(empty.get()), L"");
  EXPECT_EQ(JoinListBoxItems(nullptr), L"");
}

}  // namespace
}  // namespace ravot
