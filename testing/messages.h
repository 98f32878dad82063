// Comparing what reached the stand-in's windows with a table of the messages
// expected, in the manner of the window system's own message tests: on failure
// both are printed side by side, with the first difference marked.
//
//   EXPECT_TRUE(testkit::MessagesAre(client.Record("room:Lobby/input"),
//                                    {{"room:Lobby/input", WM_SETTEXT, 0, 0, "hello"},
//                                     {"room:Lobby/input", WM_CHAR, 13}}));
#pragma once
#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "standin/protocol.h"

namespace testkit {

struct Expected {
  std::string tag;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;                               // not compared for messages whose lParam points at data
  std::optional<std::string> text = std::nullopt;  // the bytes of a WM_SETTEXT
};

::testing::AssertionResult MessagesAre(const std::vector<standin::Received>& actual,
                                       const std::vector<Expected>& expected);

// A message's name (WM_SETTEXT and the like) or its number.
std::string MessageName(UINT message);

}  // namespace testkit
