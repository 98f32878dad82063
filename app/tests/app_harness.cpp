#include "app/tests/app_harness.h"

#include <gtest/gtest.h>

using testkit::Eventually;

void App::SetUp() {
  WithStandin::SetUp();
  client.OpenRoom("Lobby");
  ASSERT_TRUE(Launch());
}

void App::ToIdleWindow() {
  ASSERT_TRUE(ClickSplash());
  ASSERT_EQ(SaidWhen(1), std::vector<std::string>{expected::kLoad});
}

std::vector<std::string> App::SaidWhen(size_t n, double seconds) {
  Eventually([&] { return Said().size() >= n; }, seconds);
  return Said();
}

std::vector<double> App::EnterTimes() {
  std::vector<double> times;
  for (const auto& r : client.Record("room:Lobby/input", {WM_CHAR}))
    if (r.wParam == 13) times.push_back(r.time);
  return times;
}
