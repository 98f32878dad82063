// One stand-in client for the whole test program (a Wine process start costs
// about a second); each test starts from a reset one.
#pragma once
#include <gtest/gtest.h>

#include "testing/driver.h"
#include "testing/messages.h"

inline testkit::Driver& SharedStandin() {
  static testkit::Driver driver;
  return driver;
}

class WithStandin : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!client.Running()) client.Start();
    client.Reset();
  }
  testkit::Driver& client = SharedStandin();
};
