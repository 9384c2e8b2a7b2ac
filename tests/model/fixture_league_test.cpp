// The fixture league the engine's tests and the benchmarks stand on: it must open cleanly and
// hold plausible teams.
#include "support/fixture_league.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "coach/lineups.h"
#include "model/file_problems.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "model/record_file.h"
#include "model/settings_files.h"
#include "model/team_files.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;

// The league folder is written once for the suite and shared through the static folder_, while
// SetUp gives each test a fresh league state. The tests load from the folder and write nothing to
// it, which is what lets them share it in any order.
class FixtureLeagueTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { folder_ = fixture::FixtureLeague("fixture_league_test"); }
  static void TearDownTestSuite() {
    // The error_code overload reports a failed removal through ec instead of throwing out of the
    // teardown.
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  void SetUp() override {
    ResetLeagueState();
    // Takes away problems left from earlier work, so that the check at the end of the loading test
    // counts only what its own loads reported.
    TakeFileProblems();
    fixture::UseFolder(folder_);
  }
  static fs::path folder_;
};
fs::path FixtureLeagueTest::folder_;

TEST_F(FixtureLeagueTest, OpensWithEveryTeamLoading) {
  LoadPreferences();
  EXPECT_EQ(State().sel.LeagueFolder, folder_.string());
  LoadDivisionNames();
  LoadTeamList();
  LoadLeagueRules();
  LoadParks();
  LoadSchedule();
  LoadRecords();
  LoadPlayoffs();
  auto& st = State();
  EXPECT_EQ(st.tables.DivisionNames[1], "Harbor Division");
  EXPECT_EQ(st.settings.LeagueName, "Fixture League");
  // 28 games have 56 team places, which is seven for each of eight teams, as the count per team
  // below confirms.
  EXPECT_EQ(st.tables.ScheduleCount, 28);

  long listed = 0;
  for (long n = 1; n <= 192; ++n) listed += !st.tables.TeamNames[n].empty();
  EXPECT_EQ(listed, 8);
  std::map<long, long> games_per_team;
  for (long g = 1; g <= st.tables.ScheduleCount; ++g) {
    const auto& game = st.tables.ScheduleGames[g];
    EXPECT_EQ(game.GameStatus.str(), "U");
    ++games_per_team[game.HomeTeam];
    ++games_per_team[game.VisitorTeam];
  }
  // A team missing from the schedule reads as 0 from the map and fails here.
  for (long team : fixture::kFixtureTeams) EXPECT_EQ(games_per_team[team], 7) << team;

  for (long team : fixture::kFixtureTeams) {
    // LoadTeam takes both the slot and the team from sel, so they are set first. Each team goes
    // through slot 1 and replaces the one before it.
    st.sel.TeamSlot = 1;
    st.sel.TeamNumber = team;
    LoadTeam();
    auto& s = st.slots;
    const long roster = s.RosterSize[1];
    EXPECT_GE(roster, 45) << team;
    EXPECT_LE(roster, 53) << team;
    std::map<std::string, long> codes;
    for (long p = 1; p <= roster; ++p) {
      const auto& bio = s.PlayerBio(p, 1);
      EXPECT_EQ(bio.TeamByte, team);
      // The key joins all three codes, so "QB//" counts only players with no defensive or special
      // code, and "//K" only those with nothing but the kicking code.
      ++codes[bio.OffPositionCode.str() + "/" + bio.DefPositionCode.str() + "/" + bio.SpecPositionCode.str()];
    }
    EXPECT_GE(codes["QB//"], 2);
    EXPECT_GE(codes["WR//"], 4);
    EXPECT_GE(codes["//K"], 1);
    EXPECT_GE(codes["//P"], 1);
    // The starters' real-life lines.
    const auto& qb = s.PlayerStats(1, 1, 1);
    // PlayerStats takes the player, the slot and the statistics set. The player numbers here are
    // fixed places in the fixture's rosters, such as 26 for the kicker and 27 for the punter, so
    // reordering a roster breaks these checks.
    EXPECT_GT(qb.PassAttempts, 400);
    EXPECT_GT(qb.PassCompletions, qb.PassAttempts / 2);
    EXPECT_GT(s.PlayerStats(3, 1, 1).RushAttempts, 200);
    EXPECT_GT(s.PlayerStats(6, 1, 1).Receptions, 60);
    EXPECT_GT(s.PlayerStats(15, 1, 1).Sacks, 0);
    EXPECT_GT(s.PlayerStats(19, 1, 1).Tackles, 60);
    EXPECT_GT(s.PlayerStats(26, 1, 1).FieldGoalAttempts, 20);
    EXPECT_GT(s.PlayerStats(27, 1, 1).Punts, 50);
    EXPECT_EQ(s.PlayerDepthRec(1, 1).DepthRanks[1], 10);
    EXPECT_EQ(s.CoachRec[1].ProgramMarker, 56);
  }
  EXPECT_TRUE(TakeFileProblems().empty());
}

TEST_F(FixtureLeagueTest, TwoTeamsLoadIntoTheSlotsWithFullLineups) {
  fixture::LoadFixtureTeams(folder_, 2, 18);
  auto& st = State();
  auto& s = st.slots;
  // The teams fill the slots in argument order, team 2 in slot 1 and team 18 in slot 2.
  EXPECT_EQ(st.sel.SlotTeam[1], 2);
  EXPECT_EQ(st.sel.SlotTeam[2], 18);
  for (long slot = 1; slot <= 2; ++slot) {
    for (long k = 1; k <= 7; ++k) {
      for (long j = 1; j <= 11; ++j) {
        // Lineups hold player numbers that start at 1, so a 0 would be a place nobody fills.
        EXPECT_GT(s.OffenseLineups(slot, j, k), 0) << slot << " " << j << " " << k;
        EXPECT_GT(s.DefenseLineups(slot, j, k), 0) << slot << " " << j << " " << k;
      }
    }
    EXPECT_EQ(s.OffenseLineups(slot, 6, 1), 1);
    EXPECT_EQ(s.SpecialSlot1[slot], 26);
    EXPECT_EQ(s.SpecialSlot2[slot], 27);
    EXPECT_EQ(s.SpecialSlot4[slot], 26);
    EXPECT_EQ(s.ReturnerSlots(slot, 1), 4);
  }

  // The automatic lineups find every place they need on these rosters.
  for (long slot = 1; slot <= 2; ++slot) {
    // FillTeamLineups works on the slot named in sel.TeamSlot, so it has to be set before each
    // call.
    st.sel.TeamSlot = slot;
    FillTeamLineups();
    for (long j = 1; j <= 11; ++j) EXPECT_GT(s.OffenseLineups(slot, j, 4), 0) << j;
    for (long i = 1; i <= 2; ++i) EXPECT_GT(s.SpecialPlayers(slot, i), 0);
    EXPECT_GT(s.SpecialSlot5[slot], 0);
    EXPECT_GT(s.SpecialSlot6[slot], 0);
  }
}

// Two separately written folders must agree byte for byte in these files, so that results measured
// on the fixture can be compared between runs.
TEST(FixtureLeague, IsTheSameEveryTimeItIsWritten) {
  const fs::path a = fixture::FixtureLeague("fixture_same_a");
  const fs::path b = fixture::FixtureLeague("fixture_same_b");
  for (const auto& name : {std::string(kTeamsFile), std::string(kCoachFile), PlayerFileName(20)}) {
    EXPECT_EQ(ReadWholeFile(a / name), ReadWholeFile(b / name)) << name;
  }
  std::error_code ec;
  fs::remove_all(a, ec);
  fs::remove_all(b, ec);
}

}  // namespace
}  // namespace zentor
