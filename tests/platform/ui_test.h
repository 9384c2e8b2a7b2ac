// Base of the window tests: each test starts with no forms, no script and the manual clock at 0,
// and ends with every scripted answer used and no failure met by the platform's hooks.
#pragma once

#include <gtest/gtest.h>

#include "platform/testing_platform.h"

namespace zentor::platform {

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override { testing_platform::Reset(); }
  void TearDown() override {
    for (const std::string& failure : testing_platform::Failures()) ADD_FAILURE() << failure;
    EXPECT_EQ(testing_platform::StepsLeft(), 0u) << "scripted answers left unused";
    testing_platform::Reset();
  }
};

}  // namespace zentor::platform
