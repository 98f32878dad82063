#include "testing/without_client.h"

#include <gtest/gtest.h>

#include "core/clock.h"

namespace testkit {

void ExpectEachReturnsAtOnceWithoutClient(Driver& client, std::initializer_list<WithoutClient> rows) {
  client.Quit();
  // The rows mean nothing while any client's main window is there.
  ASSERT_EQ(FindWindowA("AOL Frame25", nullptr), nullptr);
  for (const WithoutClient& row : rows) {
    SCOPED_TRACE(row.what);
    const double start = ravot::MonotonicSeconds();
    row.run();
    EXPECT_LT(ravot::MonotonicSeconds() - start, kWithoutClientSeconds);
  }
}

}  // namespace testkit
