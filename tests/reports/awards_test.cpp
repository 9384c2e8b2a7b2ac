// The season awards: scores worked out by hand, and the report of the seeded fixture season.
#include "reports/awards.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "model/league_state.h"
#include "reports/golden_text.h"
#include "reports/report_kinds.h"
#include "reports/team_report_season.h"

namespace zentor {
namespace {

namespace k = season_total;

class AwardsTest : public ::testing::Test {
 protected:
  // Slot 1 holds team 7. The abbreviation is set because the award labels join it to the player's
  // short name, as in "Boot ABC".
  void SetUp() override {
    ResetLeagueState();
    auto& st = State();
    st.sel.TeamSlot = 1;
    st.sel.TeamNumber = 7;
    st.slots.TeamRec[1].Abbreviation = "ABC";
  }
  // Puts a player of the selected team at place p and returns his record for the test to fill in.
  // The roster size only grows, so adding a lower place later does not cut off a higher one.
  PlayerBioRecord& Player(long p, const char* name) {
    auto& st = State();
    if (st.slots.RosterSize[1] < p) st.slots.RosterSize[1] = static_cast<Byte>(p);
    PlayerBioRecord& b = st.slots.PlayerBio(p, 1);
    b.TeamByte = 7;
    b.ShortName = name;
    return b;
  }
};

TEST_F(AwardsTest, CoachScores) {
  TeamRecord& t = State().slots.TeamRec[1];
  t.Wins = 10;
  t.Losses = 6;
  t.SeasonTotals[k::kPointsFor] = 400;
  t.SeasonTotals[k::kPointsAgainst] = 300;
  EXPECT_EQ(CoachScore(), 1622);
  // The reference still points at slot 1, so this empties the record in place. A blank season
  // scores 950, not zero.
  t = TeamRecord{};
  EXPECT_EQ(CoachScore(), 950);
}

TEST_F(AwardsTest, RankedPlacesKeepTheFirstOfEqualScores) {
  AwardList list(3);
  list.Enter(50, "first");
  list.Enter(50, "second");
  list.Enter(70, "best");
  // By now the three places hold 70, 50 and 50, so neither 0 nor 10 finds room. Asking for place 4
  // then gives an empty label, not an error.
  list.Enter(0, "nobody");
  list.Enter(10, "fourth");
  ASSERT_EQ(list.entries.size(), 3u);
  EXPECT_EQ(list.At(1).label, "best");
  EXPECT_EQ(list.At(2).label, "first");
  EXPECT_EQ(list.At(3).label, "second");
  EXPECT_EQ(list.At(4).label, "");
}

TEST_F(AwardsTest, AKickerPunterAndAnUnratedDefender) {
  PlayerBioRecord& kp = Player(1, "Boot");
  kp.SpecPositionCode = "K-P";
  PlayerStatsRecord& s = State().slots.PlayerStats(1, 1, 2);
  s.FieldGoalsMade = 8;
  s.FieldGoalAttempts = 10;
  s.ExtraPointsMade = 20;
  s.Punts = 9;
  s.PuntYards = 400;
  Player(2, "Nobody").DefPositionCode = "CB";
  AwardLists lists;
  RateAwardCandidates(lists);
  // 1000 + 80 + 60 = 1140, + 100 x 8 / 12 = 1207; then + 40 and + 10 x 400 / 10.
  EXPECT_EQ(lists[kKickers].At(1).score, 1207);
  EXPECT_EQ(lists[kKickers].At(1).label, "Boot ABC");
  // The punting points are added on top of the kicking score, giving 1647, while the kickers' list
  // keeps the 1207 entered for kicking alone.
  EXPECT_EQ(lists[kPunters].At(1).score, 1207 + 40 + 400);
  // A position code alone is not enough: the cornerback has no figures, so he enters neither his
  // own list nor the all-defense one.
  EXPECT_TRUE(lists[kCornerbacks].entries.empty());
  EXPECT_TRUE(lists[kAllDefense].entries.empty());
}

TEST_F(AwardsTest, ATwoPositionLinemanGoesWhereHeRanksBetter) {
  AwardLists lists;
  // Six guards are entered before the rating runs, while the tackles' list stays empty, so the
  // same player would rank differently in the two.
  for (long s : {3000L, 2900L, 2800L, 2700L, 2600L, 2500L}) lists[kGuards].Enter(s, "guard");
  // The guards are full above him; among the tackles he leads.
  PlayerBioRecord& b = Player(1, "Swing");
  b.OffPositionCode = "G-T";
  b.RunBlock = 5;
  b.PassBlock = 5;
  RateAwardCandidates(lists);
  EXPECT_EQ(lists[kTackles].At(1).label, "Swing ABC");
  EXPECT_EQ(lists[kGuards].At(6).label, "guard");
}

TEST(AwardsSeason, TheReportOfTheSeededSeasonMatchesItsGolden) {
  testing_team_report::OpenPlayedSeason();
  for (long t = 1; t <= 192; ++t) State().rep.TeamIncluded[t] = 1;
  const auto lines = BuildAwards();
  EXPECT_EQ(State().play.ReportKind, AwardsReportKind);
  testing_golden::CompareWithGolden(lines, "awards.txt");
  // Eight teams: the coach column stops after eight places.
  const std::string& ninth = lines[lines.size() - 12];
  // The row is counted back from the end of the report, so its place number is checked first. A
  // changed closing section would otherwise have the width test read another row.
  EXPECT_EQ(ninth.substr(0, 4), "  9 ");
  EXPECT_LT(ninth.size(), 50u);
}

}  // namespace
}  // namespace zentor
