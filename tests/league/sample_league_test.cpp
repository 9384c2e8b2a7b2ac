// The sample league that a first start gets: complete, playable and the same every time.
#include "league/sample_league.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/end_of_game.h"
#include "model/arith.h"
#include "model/file_problems.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "model/record_file.h"
#include "model/settings_files.h"
#include "model/team_files.h"
#include "support/league_folder_test.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;

class SampleLeagueTest : public fixture::LeagueFolderTest {
 protected:
  // The same place OpenSampleLeagueWhenNoneConfigured uses below the program folder, so the tests
  // can look here for what it made or left alone.
  fs::path Sample() const { return folder_ / "SampleLeague"; }
};

TEST_F(SampleLeagueTest, HoldsTwentyFourFullTeamsInSixDivisionsWithASixteenWeekSchedule) {
  WriteSampleLeague(Sample());
  auto& s = State();
  // Writing the league also makes it the active one; the loads below take no path and depend on
  // that.
  EXPECT_EQ(s.sel.LeagueFolder, Sample().string());
  LoadDivisionNames();
  LoadTeamList();
  LoadLeagueRules();
  LoadParks();
  LoadSchedule();
  EXPECT_TRUE(TakeFileProblems().empty());
  EXPECT_EQ(s.settings.LeagueName, "Sample League");

  std::map<long, long> per_division;
  for (long team = 1; team <= 192; ++team) {
    // A team number without a name is unused; of the 192 numbers only 24 carry a team.
    if (s.tables.TeamNames[team].empty()) continue;
    ++per_division[DivisionOfTeam(team)];
    // LoadTeam takes no arguments, so slot and team number must be set first; each team replaces
    // the one before it in slot 1.
    s.sel.TeamSlot = 1;
    s.sel.TeamNumber = team;
    LoadTeam();
    const long roster = s.slots.RosterSize[1];
    EXPECT_GE(roster, 45) << team;
    EXPECT_LE(roster, 53) << team;
    const TeamRecord& r = s.slots.TeamRec[1];
    EXPECT_EQ(r.City.str(), s.tables.TeamNames[team]);
    EXPECT_GT(r.HomePark, 1) << "a stadium of its own";
    EXPECT_LE(r.HomePark, s.tables.ParkCount);
    EXPECT_EQ(s.slots.CoachRec[1].ProgramMarker, kProgramMarkerValid);
    EXPECT_GT(s.slots.PlayerStats(1, 1, 1).PassAttempts, 400) << "the starting quarterback's season";
    EXPECT_FALSE(Trim(s.tables.Parks[r.HomePark].ParkName.str()).empty());
  }
  // Comparing whole maps also catches a team that lands in a seventh division, which looking up 1
  // to 6 would miss.
  EXPECT_EQ(per_division, (std::map<long, long>{{1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}}));
  for (long d = 1; d <= 6; ++d) EXPECT_FALSE(s.tables.DivisionNames[d].empty());

  // Every team plays once a week, sixteen weeks, eight at home; each division meets itself twice.
  ASSERT_EQ(s.tables.ScheduleCount, 24 * 16 / 2);
  std::map<long, std::set<long>> weeks;
  std::map<long, long> home, division_games;
  for (long g = 1; g <= s.tables.ScheduleCount; ++g) {
    const ScheduleRecord& game = s.tables.ScheduleGames[g];
    EXPECT_EQ(game.GameStatus.str(), "U");
    // insert gives false when the week is already in the set, so a team booked twice in one week,
    // at home or away, fails here.
    EXPECT_TRUE(weeks[game.HomeTeam].insert(game.GameWeek).second);
    EXPECT_TRUE(weeks[game.VisitorTeam].insert(game.GameWeek).second);
    ++home[game.HomeTeam];
    if (DivisionOfTeam(game.HomeTeam) == DivisionOfTeam(game.VisitorTeam)) ++division_games[game.HomeTeam];
  }
  ASSERT_EQ(weeks.size(), 24u);
  for (const auto& [team, played] : weeks) {
    EXPECT_EQ(played.size(), 16u) << team;
    EXPECT_EQ(home[team], 8) << team;
    // Only the home side was counted: three rivals met twice make six divisional games, three of
    // them at home.
    EXPECT_EQ(division_games[team], 3) << team;
  }
}

TEST_F(SampleLeagueTest, IsTheSameEveryTime) {
  // Two program folders, each with a sample league of its own.
  for (const char* program : {"a", "b"}) {
    fs::create_directories(folder_ / program);
    // The sample stadiums join the program folder's list, so a second run in the same folder would
    // not start from the same state.
    State().sel.ProgramFolder = (folder_ / program).string();
    WriteSampleLeague(folder_ / program / "SampleLeague");
  }
  for (const auto& entry : fs::recursive_directory_iterator(folder_ / "a")) {
    if (!entry.is_regular_file()) continue;
    const fs::path twin = folder_ / "b" / fs::relative(entry.path(), folder_ / "a");
    EXPECT_EQ(ReadWholeFile(entry.path()), ReadWholeFile(twin)) << entry.path().filename();
  }
}

TEST_F(SampleLeagueTest, OnlyAStartWithoutALeagueGetsIt) {
  // A program folder that is a league itself keeps it.
  fixture::WriteFixtureLeague(folder_);
  EXPECT_FALSE(OpenSampleLeagueWhenNoneConfigured());
  EXPECT_FALSE(fs::exists(Sample()));
}

TEST_F(SampleLeagueTest, AKeptSampleLeagueIsOpenedAsItStands) {
  EXPECT_TRUE(OpenSampleLeagueWhenNoneConfigured());
  // The preferences are lost; the sample league with its progress is found again, not rebuilt.
  RecordFile(Sample() / "SCORES", 40).Write(1, GameScoreRecord{});
  fs::remove(folder_ / "PREFS.TXT");
  // The store still holds the league folder from the first opening; after the reset the second
  // call must find it on disk. UseFolder has to follow, because the reset clears the folders too.
  ResetLeagueState();
  fixture::UseFolder(folder_);
  EXPECT_TRUE(OpenSampleLeagueWhenNoneConfigured());
  EXPECT_EQ(State().sel.LeagueFolder, Sample().string());
  // SCORES was added after the first opening, so finding it shows that the folder was not
  // replaced.
  EXPECT_TRUE(fs::exists(Sample() / "SCORES"));
}

}  // namespace
}  // namespace zentor
