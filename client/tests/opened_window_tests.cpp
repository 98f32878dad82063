// Windows noted before a click: only a window that was not there is taken for
// the one the click opened.
#include <gtest/gtest.h>

#include "client/client.h"
#include "testing/fixture.h"

namespace {

class OpenedWindows : public WithStandin {};

TEST_F(OpenedWindows, OnlyAWindowThatWasNotThereIsTaken) {
  HWND earlier = standin::ParseHandle(client.Command({"child", "earlier", "Member Profile"}));
  client.OpenRoom("Lobby");  // in front of it
  const ravot::WindowFinder finders[] = {
      ravot::ClientChildrenCaptioned(L"Member Profile"),
      ravot::ClientChildren([](HWND w) { return ravot::ReadWindowCaption(w) == L"Member Profile"; })};
  for (const auto& find : finders) {
    if (client.Window("later")) client.Command({"close", "later"});
    ravot::OpenedWindow opened(find);
    EXPECT_TRUE(opened.WasThere(earlier));
    EXPECT_EQ(opened.Find(), nullptr);
    client.Command({"openlater", "200", "later", "Member Profile"});
    ASSERT_TRUE(ravot::WaitFor([&] { return opened.Find() != nullptr; }, 5));
    EXPECT_EQ(opened.Find(), client.Window("later"));
    EXPECT_NE(opened.Find(), earlier);
  }
  EXPECT_EQ(ravot::OpenedWindow(ravot::ClientMessageBoxes()).Find(), nullptr);
  client.Quit();  // no client: nothing was there and nothing comes
  ravot::OpenedWindow none(ravot::ClientChildrenCaptioned(L"Member Profile"));
  EXPECT_EQ(none.Find(), nullptr);
}

}  // namespace
