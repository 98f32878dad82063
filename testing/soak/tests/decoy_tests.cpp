// The decoy records what reaches its windows from another thread, and only that.
#include <gtest/gtest.h>

#include "testing/soak/decoy.h"

namespace {

// Other programs may have windows of the same class and caption, so the search goes on behind each
// match until the decoy claims one as its own.
HWND FindDecoy(const soak::Decoy& decoy, const char* cls, const char* caption) {
  for (HWND w = FindWindowExA(nullptr, nullptr, cls, caption); w; w = FindWindowExA(nullptr, w, cls, caption))
    if (decoy.IsDecoy(w)) return w;
  return nullptr;
}

TEST(Decoy, RecordsWhatAnotherThreadSendsOrPostsToItsWindows) {
  soak::Decoy decoy(1);
  HWND box = FindDecoy(decoy, "#32770", "America Online");
  ASSERT_NE(box, nullptr);
  HWND ok = FindWindowExA(box, nullptr, "Button", "OK");
  ASSERT_NE(ok, nullptr);
  EXPECT_TRUE(decoy.Take().empty());
  DWORD_PTR answer = 0;
  SendMessageTimeoutA(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("changed"), SMTO_NORMAL, 2000, &answer);
  // The post returns before the window has handled it, yet the Take that follows must already hold
  // it, after the sent message. Exactly two lines may appear: 0x000C is WM_SETTEXT, 0x0100
  // WM_KEYDOWN.
  PostMessageA(ok, WM_KEYDOWN, VK_SPACE, 0);
  const std::vector<std::string> seen = decoy.Take();
  std::string all;
  for (const auto& line : seen) all += line + "\n";
  ASSERT_EQ(seen.size(), 2u) << all;
  EXPECT_NE(seen[0].find("sent message 0x000C"), std::string::npos) << seen[0];
  EXPECT_NE(seen[1].find("posted message 0x0100"), std::string::npos) << seen[1];
}

}  // namespace
