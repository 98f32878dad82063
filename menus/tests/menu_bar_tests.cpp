// The client's menu bar, run by position and by text. The client's menus can be
// read only within its own process under Wine, so here the stand-in runs on a
// thread of the test's process.
#include <gtest/gtest.h>

#include <memory>

#include "core/text_convert.h"
#include "menus/menus.h"
#include "standin/menus.h"
#include "testing/fixture.h"

namespace {

class MenuBar : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    SharedStandin().Quit();  // one client at a time: its frame would be found first
    client_ =
        std::make_unique<testkit::Driver>(std::vector<std::string>{"--no-room"}, testkit::StandinPlace::OwnThread);
  }
  static void TearDownTestSuite() { client_.reset(); }
  void SetUp() override { client_->Reset(); }

  // Whether the WM_COMMAND messages that reached the main window since the
  // last look carry these identifiers, in this order (and lParam 0).
  ::testing::AssertionResult CommandsAre(const std::vector<WPARAM>& ids) {
    std::vector<testkit::Expected> expected;
    for (WPARAM id : ids) expected.push_back({"frame", WM_COMMAND, id});
    auto result = testkit::MessagesAre(client_->Record("frame", {WM_COMMAND}), expected);
    client_->ClearRecord();
    return result;
  }

  static std::unique_ptr<testkit::Driver> client_;
};

std::unique_ptr<testkit::Driver> MenuBar::client_;

constexpr WPARAM kNoItem = 0xFFFFFFFF;

TEST_F(MenuBar, ByPositionSendsWhateverIdentifierThePositionHolds) {
  struct Case {
    int menu, item;
    WPARAM id;
  };
  const Case cases[] = {
      {0, 0, standin::kFileNew},
      {0, 1, standin::kFileOpen},
      {1, 1, standin::kEditPaste},
      {3, 0, standin::kHelpAbout},
      {0, 2, 0},        // a separator
      {0, 3, kNoItem},  // an item that opens a submenu
      {0, 99, kNoItem},
      {9, 0, kNoItem},  // no such item, no such menu
      {-1, 0, kNoItem},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "menu " << c.menu << ", item " << c.item);
    ravot::RunClientMenuItem(c.menu, c.item);
    EXPECT_TRUE(CommandsAre({c.id}));
  }
}

TEST_F(MenuBar, ByTextFindsTheFirstItemWhoseStoredTextHoldsIt) {
  struct Case {
    const wchar_t* search;
    std::vector<WPARAM> ids;  // empty: nothing is sent
  };
  const Case cases[] = {
      {L"", {standin::kFileNew}},     // the empty text is in every item
      {L"   ", {standin::kFileNew}},  // the spaces behind the first item's text
      {L"NEW", {standin::kFileNew}},
      {L"&open", {standin::kFileOpen}},     // the text as stored: the "&" ...
      {L"\tctrl+o", {standin::kFileOpen}},  // ... and the shortcut behind its tab
      {L"ctrl+", {standin::kFileNew}},      // in several items: the first wins
      {L"sign off", {}},                    // the "&" stands between the words
      {L"off", {standin::kFileSignOff}},
      {L"recent", {}},                // an item that opens a submenu never matches
      {L"lobby log", {}},             // nor one inside a submenu ...
      {L"log", {standin::kChatLog}},  // ... so a later menu's item is the first
      {L"paste", {standin::kEditPaste}},
      {L"caf\u00e9 c", {standin::kFileCafe}},  // the stored "Caf\xC9" lowered
      {L" tai", {standin::kFileLong}},
      {L"tail end", {}},  // beyond the 99 characters read
      {L"no such item", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "search \"" << ravot::ToUtf8(c.search) << "\"");
    ravot::RunClientMenuItemByText(c.search);
    EXPECT_TRUE(CommandsAre(c.ids));
  }
}

}  // namespace
