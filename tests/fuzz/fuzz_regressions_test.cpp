// Every input the fuzzers once crashed on, kept under fuzz/regressions/<target>/, runs through
// its target again and must run clean; so must the seeds made from the fixture league.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz/harness.h"
#include "model/league_state.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;

fs::path Regressions() {
  return fs::path(ZENTOR_SOURCE_DIR) / "fuzz" / "regressions";
}

TEST(FuzzRegressions, KeptCrashInputsRunClean) {
  long inputs = 0;
  for (const auto& target : fuzz::Targets()) {
    const fs::path folder = Regressions() / std::string(target.name);
    if (!fs::is_directory(folder)) continue;
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (!entry.is_regular_file()) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      const fuzz::Bytes bytes(std::istreambuf_iterator<char>(in), {});
      SCOPED_TRACE(entry.path().filename().string());
      target.run(bytes);
      ++inputs;
    }
  }
  ResetLeagueState();
  RecordProperty("inputs", static_cast<int>(inputs));
}

TEST(FuzzRegressions, SeedsRunClean) {
  for (const auto& target : fuzz::Targets()) {
    const auto seeds = fuzz::Seeds(target.name);
    EXPECT_FALSE(seeds.empty()) << target.name;
    for (const auto& seed : seeds) target.run(seed);
  }
  ResetLeagueState();
}

}  // namespace
}  // namespace zentor
