#include "league/league_tools.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/record_file.h"
#include "model/settings_files.h"
#include "support/fixture_league.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;

class LeagueToolsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fixture::FixtureLeague(::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Team 4 shrinks to 20 players: too few for the coach and lineup tools.
    fs::resize_file(folder_ / PlayerFileName(4), 20 * 700);
    LoadTeamList();
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  CoachRecord Coach(long team) { return RecordFile(folder_ / kCoachFile, 2500).Read<CoachRecord>(team); }
  PlayerBioRecord Bio(long team, long p) {
    return RecordFile(folder_ / PlayerFileName(team), 100).Read<PlayerBioRecord>(7 * (p - 1) + 1);
  }
  void SetBio(long team, long p, const PlayerBioRecord& bio) {
    RecordFile(folder_ / PlayerFileName(team), 100).Write(7 * (p - 1) + 1, bio);
  }
  fs::path folder_;
};

TEST_F(LeagueToolsTest, DefaultCoachesSkipSmallRosters) {
  RecordFile coaches(folder_ / kCoachFile, 2500);
  for (long team : {2L, 4L}) {
    CoachRecord c = coaches.Read<CoachRecord>(team);
    c.OffenseOptions[1] = 77;
    c.CoachPassword = "kept";
    coaches.Write(team, c);
  }
  RESETCOACHES();
  EXPECT_EQ(Coach(2).OffenseOptions[1], 5);
  EXPECT_EQ(Coach(2).CoachPassword.str(), "kept");
  EXPECT_EQ(Coach(4).OffenseOptions[1], 77);
}

TEST_F(LeagueToolsTest, DepthChartsAreRebuiltForEveryTeam) {
  for (long team : {1L, 4L}) {
    RecordFile file(folder_ / PlayerFileName(team), 100);
    PlayerDepthRecord depth;
    file.Write(7, depth);  // the starting quarterback's depth record
  }
  ResetDepthCharts();
  for (long team : {1L, 4L}) {
    EXPECT_EQ(RecordFile(folder_ / PlayerFileName(team), 100).Read<PlayerDepthRecord>(7).DepthRanks[1], 10)
        << team;
  }
}

TEST_F(LeagueToolsTest, AutofillRefillsLineupsAndKeepsSnapperAndHolder) {
  PlayerBioRecord kicker = Bio(3, 26);
  kicker.KickerMark = 0;
  kicker.KickoffKickerMark = 0;
  SetBio(3, 26, kicker);
  PlayerBioRecord guard = Bio(3, 11);
  for (long k = 1; k <= 7; ++k) guard.DefensePlatoonPositions[k] = 3;  // a guard on the defensive line
  SetBio(3, 11, guard);
  PlayerBioRecord small = Bio(4, 26);

  RESETAUTOFILL();
  const PlayerBioRecord after = Bio(3, 11);
  for (long k = 1; k <= 7; ++k) EXPECT_EQ(after.DefensePlatoonPositions[k], 0) << k;
  EXPECT_EQ(Bio(3, 26).KickerMark, 1);
  EXPECT_EQ(Bio(3, 26).KickoffKickerMark, 1);
  EXPECT_EQ(Bio(3, 10).SnapperMark, 1);
  EXPECT_EQ(Bio(3, 27).HolderMark, 1);
  // Every offensive place of the basic platoon is held by someone.
  long placed = 0;
  for (long p = 1; p <= 52; ++p) placed += Bio(3, p).OffensePlatoonPositions[1] != 0;
  EXPECT_EQ(placed, 11);
  EXPECT_EQ(Bio(4, 26).KickerMark, small.KickerMark);
}

}  // namespace
}  // namespace zentor
