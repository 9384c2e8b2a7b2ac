// A test that works in its own empty league folder: the store is reset, the program and league
// folders point at a fresh temporary folder named after the test, and the folder goes away
// afterwards.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/file_problems.h"
#include "model/league_state.h"
#include "support/fixture_league.h"

namespace zentor::fixture {

class LeagueFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetLeagueState();
    TakeFileProblems();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = TempFolder(std::string(info->test_suite_name()) + "_" + info->name());
    UseFolder(folder_);
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  std::filesystem::path folder_;
};

}  // namespace zentor::fixture
