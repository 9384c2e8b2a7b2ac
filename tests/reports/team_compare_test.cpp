// The team comparison charts on a few hand-made team records.
#include "reports/team_compare.h"

#include <gtest/gtest.h>

#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/record_file.h"
#include "support/league_folder_test.h"

namespace zentor {
namespace {

namespace k = season_total;

class TeamCompareTest : public fixture::LeagueFolderTest {
 protected:
  // Team n with its wins and its own (and allowed) rushing and passing totals.
  void Team(long n, const char* city, long wins, long rush_yards, long rush_att, long allowed_yards,
            long allowed_att) {
    auto& st = State();
    st.tables.TeamNames[n] = city;
    st.rep.TeamIncluded[n] = 1;
    TeamRecord r;
    r.City = city;
    r.Wins = static_cast<Byte>(wins);
    r.SeasonTotals[k::kOwnRushYards] = static_cast<Integer>(rush_yards);
    r.SeasonTotals[k::kOwnRushAttempts] = static_cast<Integer>(rush_att);
    r.SeasonTotals[k::kOppRushYards] = static_cast<Integer>(allowed_yards);
    r.SeasonTotals[k::kOppRushAttempts] = static_cast<Integer>(allowed_att);
    RecordFile(LeagueFile(kTeamsFile), kTeamRecordLength).Write(n, r);
  }
  void SetUp() override {
    LeagueFolderTest::SetUp();
    State().settings.LeagueName = "Test League";
    Team(1, "Alpha", 3, 500, 100, 400, 100);    // 5.0 a play, allows 4.0
    Team(2, "Bravo", 2, 600, 100, 300, 100);    // 6.0, allows 3.0
    Team(3, "Charlie", 1, 400, 100, 500, 100);  // 4.0, allows 5.0
    Team(4, "Idle", 0, 900, 100, 100, 100);     // no games: left out
    Team(9, "Outside", 4, 990, 100, 100, 100);
    State().rep.TeamIncluded[9] = 0;  // an excluded division
  }
};

TEST_F(TeamCompareTest, OnlyIncludedTeamsThatHavePlayedTakePart) {
  const auto teams = LoadCompareTeams();
  ASSERT_EQ(teams.size(), 3u);
  const auto lines = MainChartLines(teams, false);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "  1 Bravo         300.0    0.0  300.0   6.0");
  EXPECT_EQ(lines[2].substr(0, 16), "  3 Charlie     ");
}

TEST_F(TeamCompareTest, OnDefenceTheFewestYardsAllowedGoFirst) {
  const auto teams = LoadCompareTeams();
  const auto lines = MainChartLines(teams, true);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].substr(4, 5), "Bravo");
  EXPECT_EQ(lines[2].substr(4, 7), "Charlie");
  // Rushing yards allowed go fewest first; a whole-number category is five wide.
  const auto rushing = CategoryChartLines(teams, 6, true);
  EXPECT_EQ(rushing[0], "  1 Bravo          300");
}

TEST_F(TeamCompareTest, SacksOnDefenceGoMostFirst) {
  RecordFile file(LeagueFile(kTeamsFile), kTeamRecordLength);
  for (long n : {1L, 2L, 3L}) {
    TeamRecord r = file.Read<TeamRecord>(n);
    r.SeasonTotals[k::kOppTimesSacked] = static_cast<Integer>(10 * n);
    file.Write(n, r);
  }
  const auto lines = CategoryChartLines(LoadCompareTeams(), 22, true);
  EXPECT_EQ(lines[0].substr(4, 7), "Charlie");
}

TEST_F(TeamCompareTest, TheMainNumberLimitsTheChartAndZeroGivesNone) {
  const auto teams = LoadCompareTeams();
  const auto none = BuildCompareCharts(teams, false, 0, 0);
  ASSERT_EQ(none.size(), 4u);
  EXPECT_EQ(none[0], "Test League Team Comparison Charts - OFFENSE");
  EXPECT_EQ(none[2], std::string(18, ' ') + std::string(kCompareColumnHeading) + std::string(20, ' ') +
                         std::string(kCompareColumnHeading));
  const auto all = BuildCompareCharts(teams, false, 300, 2);
  // Three teams in two columns: two lines, the third team beside the first.
  EXPECT_EQ(all[3].substr(0, 9), "  1 Bravo");
  EXPECT_EQ(all[3].substr(45, 9), "  3 Charl");
  EXPECT_EQ(all[4].substr(0, 9), "  2 Alpha");
  EXPECT_EQ(all[5], "");
  // Nine groups of three charts, two teams each and an empty line.
  EXPECT_EQ(all.size(), 6u + 9u * (1u + 3u + 1u));
  EXPECT_EQ(all[6], "  Total Yards" + std::string(16, ' ') + "Total Yards/Game" + std::string(13, ' ') +
                        "Points" + std::string(17, ' '));
}

TEST_F(TeamCompareTest, TheTeamRatingHasNoFloorOnItsCompletionPart) {
  // 5 of 20: the completion part is below 0; the rating is still at least 0.
  EXPECT_GE(TeamPassRate(20, 5, 4, 0, 40), 0.0);
  EXPECT_DOUBLE_EQ(TeamPassRate(20, 5, 0, 0, 260), 75.0);
  EXPECT_EQ(TeamPassRate(0, 0, 0, 0, 0), 0.0);
}

}  // namespace
}  // namespace zentor
