// Shown games of the fixture league told in full: which phrase groups reach the text, and what
// every narrative line looks like.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "model/league_table_files.h"
#include "model/random.h"
#include "presentation/shown_games.h"
#include "support/fixture_league.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;

// The groups the narrative may use, as the phrase table's use list gives them.
std::set<long> NarrativeGroups() {
  std::set<long> groups;
  const auto add = [&](long first, long last) {
    for (long g = first; g <= last; ++g) groups.insert(g);
  };
  for (long g : {1,   2,   3,   4,   5,   16,  18,  22,  23,  34,  92,  93,  96,  97,  98, 99,
                 100, 101, 137, 149, 157, 159, 160, 161, 162, 163, 184, 185, 186, 188, 189})
    groups.insert(g);
  add(7, 15);
  add(17, 19);
  add(24, 30);
  add(36, 54);
  add(57, 60);
  add(68, 90);
  add(102, 126);
  add(128, 135);
  add(139, 147);
  add(151, 153);
  add(164, 178);
  add(180, 182);
  return groups;
}

class ShownSeasonTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { folder_ = new fs::path(fixture::FixtureLeague("narrative_season")); }
  static void TearDownTestSuite() {
    std::error_code ec;
    fs::remove_all(*folder_, ec);
    delete folder_;
  }
  void SetUp() override {
    fixture::WriteFixtureLeague(*folder_);
    testing_game::OpenFixtureLeague(*folder_);
    LoadPlayByPlayText();
  }
  void TearDown() override { testing_random::Release(); }

  // The narrative lines of every shown play of one week of games each way.
  static std::vector<std::string> PlayWeeks(unsigned seed) {
    testing_random::Seed(seed);
    testing_narrative::RecordingPresentation recorder;
    for (auto [visitor, home] : {std::pair{1L, 17L}, {2L, 18L}, {3L, 19L}, {4L, 20L}, {17L, 2L}, {18L, 1L}}) {
      testing_narrative::PlayShownGame(visitor, home);
    }
    EXPECT_GT(recorder.builds, 600);
    return recorder.narrative;
  }

  static fs::path* folder_;
};

fs::path* ShownSeasonTest::folder_ = nullptr;

TEST_F(ShownSeasonTest, OnlyTheNarrativesOwnPhraseGroupsReachItsLines) {
  // Every variant of a group carries the group's number, so each line tells the groups in it.
  LeagueTables& t = State().tables;
  for (long g = 1; g <= 200; ++g) {
    t.PbpDescriptions[g] = "[" + std::to_string(g) + "]";
    for (long v = 1; v <= 20; ++v) t.PlayByPlayText(g, v) = "[" + std::to_string(g) + "]";
  }
  std::set<long> reached;
  for (const std::string& line : PlayWeeks(29)) {
    for (std::size_t at = line.find('['); at != std::string::npos; at = line.find('[', at + 1))
      reached.insert(std::stol(line.substr(at + 1)));
  }
  const std::set<long> allowed = NarrativeGroups();
  for (long g : reached) EXPECT_TRUE(allowed.count(g)) << "group " << g << " is not the narrative's";
  EXPECT_GT(reached.size(), 100u);
}

TEST_F(ShownSeasonTest, EveryNarrativeLineIsWholeText) {
  const std::vector<std::string> lines = PlayWeeks(31);
  ASSERT_GT(lines.size(), 3000u);
  // A line ending in a joining word lost the name or number that should follow it.
  const std::set<std::string> joiners = {"by", "to", "for", "of", "and", "from", "the", "with", "at"};
  for (const std::string& line : lines) {
    ASSERT_FALSE(line.empty());
    EXPECT_EQ(line.find("  "), std::string::npos) << line;
    EXPECT_EQ(line.find_first_of("{}%$[]"), std::string::npos) << line;
    const std::size_t blank = line.rfind(' ');
    const std::string last = blank == std::string::npos ? line : line.substr(blank + 1);
    EXPECT_FALSE(joiners.count(last)) << line;
  }
}

}  // namespace
}  // namespace zentor
