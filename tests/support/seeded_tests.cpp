// Every test starts from a generator seeded by its own name, so a test that forgets to seed
// is still repeatable, and one that fails fails every time.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "model/random.h"

namespace {

class SeedEachTest : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo& info) override {
    std::string name = std::string(info.test_suite_name()) + "." + info.name();
    zentor::testing_random::Seed(static_cast<std::uint32_t>(std::hash<std::string>{}(name)));
  }
  void OnTestEnd(const ::testing::TestInfo&) override { zentor::testing_random::Release(); }
};

const bool registered = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new SeedEachTest);
  return true;
}();

}  // namespace
