/*
 * Runs the league-wide maintenance tools against a fixture league on disk and checks what they
 * change and what they leave alone. Each test plants values through record files or the shared
 * State(), calls one or more tools, then reads the result back, mostly from the files, so a change
 * made in memory alone would not pass. State() is global, so tests that look at its tables reload
 * them after the tool has run. Team 4 is cut to a short roster for the whole suite, which lets a
 * test tell a tool that skips small teams from one that does not.
 */
#include "league/league_tools.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/saved_game_file.h"
#include "model/arith.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "model/record_file.h"
#include "model/settings_files.h"
#include "model/team_files.h"
#include "support/fixture_league.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;

class LeagueToolsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The running test's name goes to the fixture, so tests with different names ask for different
    // folders.
    folder_ = fixture::FixtureLeague(::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Team 4 shrinks to 20 players: too few for the coach and lineup tools.
    fs::resize_file(folder_ / PlayerFileName(4), 20 * 700);
    LoadTeamList();
  }
  void TearDown() override {
    // The error_code overload keeps a failed removal from throwing out of TearDown.
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  // Opens the file anew on each call, so the result is what is on disk at that moment and not a
  // copy held in State().
  CoachRecord Coach(long team) { return RecordFile(folder_ / kCoachFile, 2500).Read<CoachRecord>(team); }
  // A player owns seven consecutive 100-byte records and the bio is the first of them: player 1 is
  // at record 1, player 2 at 8, player 26 at 7 * 25 + 1 = 176.
  PlayerBioRecord Bio(long team, long p) {
    return RecordFile(folder_ / PlayerFileName(team), 100).Read<PlayerBioRecord>(7 * (p - 1) + 1);
  }
  // Writes the bio record alone; the player's other six records stay as they were.
  void SetBio(long team, long p, const PlayerBioRecord& bio) {
    RecordFile(folder_ / PlayerFileName(team), 100).Write(7 * (p - 1) + 1, bio);
  }
  fs::path folder_;
};

TEST_F(LeagueToolsTest, DefaultCoachesSkipSmallRosters) {
  RecordFile coaches(folder_ / kCoachFile, 2500);
  // Team 2 has a roster large enough for the tool and team 4 has 20 players. Both get the same
  // planted values, so the roster size is what decides the different results below.
  for (long team : {2L, 4L}) {
    CoachRecord c = coaches.Read<CoachRecord>(team);
    c.OffenseOptions[1] = 77;
    c.CoachPassword = "kept";
    coaches.Write(team, c);
  }
  RESETCOACHES();
  // The planted 77 gives way to the default 5 on team 2, while the password in the same record
  // survives: the tool must edit the record rather than replace it with a fresh one.
  EXPECT_EQ(Coach(2).OffenseOptions[1], 5);
  EXPECT_EQ(Coach(2).CoachPassword.str(), "kept");
  EXPECT_EQ(Coach(4).OffenseOptions[1], 77);
}

TEST_F(LeagueToolsTest, DepthChartsAreRebuiltForEveryTeam) {
  // Unlike the coach and lineup tools, this one must also rebuild the 20-player team, so team 4 is
  // expected to change here.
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
  // Both kicking marks are cleared first, so finding them set again proves that the tool assigned
  // them.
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
  // The comparison adds 1 for a player with a place in platoon 1 and 0 otherwise, so the sum
  // counts players: 11 for a full offense.
  for (long p = 1; p <= 52; ++p) placed += Bio(3, p).OffensePlatoonPositions[1] != 0;
  EXPECT_EQ(placed, 11);
  EXPECT_EQ(Bio(4, 26).KickerMark, small.KickerMark);
}

// A missing file counts as 0 bytes, so callers can add or compare sizes without testing for
// existence first.
std::uint64_t Size(const fs::path& p) {
  std::error_code ec;
  return fs::exists(p, ec) ? fs::file_size(p) : 0;
}

TEST_F(LeagueToolsTest, ResetStatsClearsTheSeasonAndKeepsTheRest) {
  // A season under way: a played game with its box file, won-lost records, statistics.
  {
    // The scores of one game end two bytes short of their second slot, as the game writes them.
    std::ofstream(folder_ / kScoresFile, std::ios::binary) << std::string(80 - 2, 'S');
    std::ofstream(folder_ / GameBoxFile(1), std::ios::binary) << "a box score of some length";
    std::ofstream(folder_ / "BUF @ MIA.VUV") << "saved game";
    // The RecordFile objects of this block are destroyed at its end, before ResetStats works on
    // the same files.
    RecordFile teams(folder_ / kTeamsFile, 420);
    TeamRecord t = teams.Read<TeamRecord>(2);
    t.Wins = 5;
    t.SeasonTotals[3] = 99;
    teams.Write(2, t);
    RecordFile misc(folder_ / kTeamMiscFile, 1000);
    TeamMiscRecord m = misc.Read<TeamMiscRecord>(2);
    m.HomeWins = 3;
    m.RunPlayTally[2] = 40;
    m.FightSong = "kept song";
    misc.Write(2, m);
    RecordFile players(folder_ / PlayerFileName(2), 100);
    PlayerStatsRecord season;
    season.RushYards = 400;
    players.Write(3, season);  // player 1's computer season
    // The schedule is edited in memory between LoadSchedule and SaveSchedule; without the save,
    // the reset would find no played game on file.
    LoadSchedule();
    auto& g = State().tables.ScheduleGames[1];
    g.GameStatus = "P";
    g.ResultScore = "21-14";
    g.GameTexts[1] = "rusher";
    // Text 4 is planted beside text 1 to show that the reset clears the texts selectively: text 1
    // must come back empty and text 4 unchanged.
    g.GameTexts[4] = "unused text";
    SaveSchedule();
  }
  // Record 2 of player 1 holds his real statistics, next to the computer season in record 3. The
  // value is taken before the reset so that it can be compared afterwards.
  const auto real_yards = RecordFile(folder_ / PlayerFileName(2), 100).Read<PlayerStatsRecord>(2).RushYards;
  ResetStats();

  // file -> how it changed
  for (std::string_view gone : {kScoresFile, kPlayoffsFile, kTickerFile, kTeamFlagsFile}) {
    EXPECT_FALSE(fs::exists(folder_ / gone)) << gone;
  }
  EXPECT_FALSE(fs::exists(folder_ / GameBoxFile(1)));
  EXPECT_TRUE(fs::exists(folder_ / "BUF @ MIA.VUV"));  // saved games are the user's to delete
  const TeamRecord t = RecordFile(folder_ / kTeamsFile, 420).Read<TeamRecord>(2);
  EXPECT_EQ(t.Wins, 0);
  EXPECT_EQ(t.SeasonTotals[3], 0);
  // A city that is still filled in shows that the counters were zeroed inside the existing record,
  // not by writing a blank one.
  EXPECT_FALSE(t.City.str().empty());
  const TeamMiscRecord m = RecordFile(folder_ / kTeamMiscFile, 1000).Read<TeamMiscRecord>(2);
  EXPECT_EQ(m.HomeWins, 0);
  EXPECT_EQ(m.RunPlayTally[2], 0);
  EXPECT_EQ(m.FightSong.str(), "kept song");
  RecordFile players(folder_ / PlayerFileName(2), 100);
  EXPECT_EQ(players.Read<PlayerStatsRecord>(3).RushYards, 0);
  EXPECT_EQ(players.Read<PlayerStatsRecord>(2).RushYards, real_yards);
  // Replaces the copy edited above with the file's content, so the checks see what the reset
  // saved.
  LoadSchedule();
  const auto& g = State().tables.ScheduleGames;
  EXPECT_EQ(g[1].GameStatus.str(), "U");
  EXPECT_EQ(g[1].ResultScore.str(), "");
  EXPECT_EQ(g[1].GameTexts[1].str(), "");
  EXPECT_EQ(g[1].GameTexts[4].str(), "unused text");
}

// Two files end in .VUV and one does not. Listing must leave the files in place, since the delete
// that follows still has to report two.
TEST_F(LeagueToolsTest, SavedGamesAreListedAndDeletedOnlyWhenAsked) {
  std::ofstream(folder_ / "BUF @ MIA.VUV") << "a";
  std::ofstream(folder_ / "Previous Play.VUV") << "b";
  std::ofstream(folder_ / "notes.txt") << "c";
  EXPECT_EQ(SavedGames().size(), 2u);
  EXPECT_EQ(DeleteSavedGames(), 2);
  EXPECT_TRUE(SavedGames().empty());
  EXPECT_TRUE(fs::exists(folder_ / "notes.txt"));
}

TEST_F(LeagueToolsTest, WeeksOffHealsAndCapsAt255) {
  // Injury games fall by the weeks off and stop at 0: 5 - 3 = 2, while 2 - 3 gives 0. For 300
  // weeks the cap of 255 still heals 254 games; a byte that wrapped would hold 300 - 256 = 44 and
  // leave 210. Zero weeks change nothing.
  const struct {
    long weeks;
    Byte injury, expected;
  } cases[] = {{3, 5, 2}, {3, 2, 0}, {300, 254, 0}, {0, 7, 7}};
  for (const auto& c : cases) {
    PlayerBioRecord bio = Bio(1, 2);
    bio.InjuryGames = c.injury;
    SetBio(1, 2, bio);
    WEEKSOFF(c.weeks);
    EXPECT_EQ(Bio(1, 2).InjuryGames, c.expected) << c.weeks << " " << int(c.injury);
  }
}

TEST_F(LeagueToolsTest, WeeksOffGivesTeamsOf1955MinimumDefensiveRatings) {
  RecordFile teams(folder_ / kTeamsFile, 420);
  TeamRecord t = teams.Read<TeamRecord>(1);
  t.BaseYear = 1955;
  teams.Write(1, t);
  // Takes the first lineman among players 1 to 46, as the fixture does not promise a fixed place;
  // 0 means none was found.
  long lineman = 0;
  for (long p = 1; p <= 46 && lineman == 0; ++p) {
    const std::string code = Trim(Bio(1, p).DefPositionCode.str());
    if (code == "DT" || code == "DE" || code == "DL") lineman = p;
  }
  // Must stop the test here: player 0 would give record 7 * (0 - 1) + 1 = -6.
  ASSERT_GT(lineman, 0);
  PlayerBioRecord bio = Bio(1, lineman);
  // Both ratings start below the minimum, so the 2 and the 1 expected below can come from the tool
  // alone.
  bio.RunDefense = 0;
  bio.PassRush = 0;
  SetBio(1, lineman, bio);
  WEEKSOFF(1);
  EXPECT_EQ(Bio(1, lineman).RunDefense, 2);
  EXPECT_EQ(Bio(1, lineman).PassRush, 1);
}

TEST_F(LeagueToolsTest, RosterResetsSetActiveUsageAndSalaries) {
  PlayerBioRecord bio = Bio(2, 5);
  bio.InactiveMark = 99;
  bio.RushingUsage = 1;
  bio.Salary = 0;
  SetBio(2, 5, bio);
  // A free agent without a salary and one with.
  {
    // Builds two agents of seven records each, with bios at records 1 and 8. Writing record 14
    // brings the file to 1400 bytes, two full player blocks.
    RecordFile agents(folder_ / kAgentsFile, 100);
    PlayerBioRecord a = Bio(3, 1);
    a.TeamByte = 255;
    a.Salary = 0;
    agents.Write(1, a);
    agents.Write(2, RecordFile(folder_ / PlayerFileName(3), 100).Read<PlayerStatsRecord>(2));
    a.Salary = 777;
    agents.Write(8, a);
    agents.WriteBytes(14, std::vector<std::uint8_t>(100, 0));
  }
  RESETACTIVE();
  RESETUSAGE();
  ResetSalary();
  EXPECT_EQ(Bio(2, 5).InactiveMark, 0);
  EXPECT_EQ(Bio(2, 5).RushingUsage, 3);
  // The exact salary is left open; the tool must just replace the zero. The agent who already has
  // 777 must keep it.
  EXPECT_GE(Bio(2, 5).Salary, 1);
  RecordFile agents(folder_ / kAgentsFile, 100);
  EXPECT_GE(agents.Read<PlayerBioRecord>(1).Salary, 1);
  EXPECT_EQ(agents.Read<PlayerBioRecord>(8).Salary, 777);
}

// The agents file is counted in 700-byte player blocks. Adding 350 before the division rounds to
// the nearest block, so a last block that is a few bytes short still counts as a player.
TEST_F(LeagueToolsTest, ReleasePlayersEmptiesEveryRosterIntoTheAgents) {
  std::uint64_t players = 0;
  for (long team : fixture::kFixtureTeams) players += Size(folder_ / PlayerFileName(team)) / 700;
  // Team 4 was cut to 20 players above.
  ReleasePlayers();
  // The last depth record is shorter than its place, as in every player file.
  EXPECT_EQ((Size(folder_ / kAgentsFile) + 350) / 700, players);
  for (long team : fixture::kFixtureTeams) {
    // LoadTeam works on the slot and team chosen in State().sel, so both are set before each call.
    State().sel.TeamSlot = 1;
    State().sel.TeamNumber = team;
    LoadTeam();
    EXPECT_EQ(State().slots.RosterSize[1], 0) << team;
  }
  RecordFile agents(folder_ / kAgentsFile, 100);
  const PlayerBioRecord first = agents.Read<PlayerBioRecord>(1);
  EXPECT_EQ(first.TeamByte, 255);
  EXPECT_EQ(first.RushingUsage, 3);
  for (long k = 1; k <= 7; ++k) EXPECT_EQ(first.OffensePlatoonPositions[k], 0);
  // The agents file has just been rewritten, so the flag must no longer say that the agents are
  // loaded.
  EXPECT_EQ(State().play.AgentsLoaded, "N");
}

TEST_F(LeagueToolsTest, EraseTeamsDeletesTheTeamsAndKeepsTheAgents) {
  // 700 bytes are one player block; the content does not matter, as the size alone is checked
  // afterwards.
  std::ofstream(folder_ / kAgentsFile) << std::string(700, 'A');
  EraseTeams();
  for (long team : fixture::kFixtureTeams) EXPECT_FALSE(fs::exists(folder_ / PlayerFileName(team))) << team;
  for (std::string_view gone : {kTeamsFile, kScoresFile, kCoachFile, kTeamMiscFile, kScheduleFile}) {
    EXPECT_FALSE(fs::exists(folder_ / gone)) << gone;
  }
  EXPECT_EQ(Size(folder_ / kAgentsFile), 700u);
  // Loading must also cope with the deleted teams file and leave all 192 names blank, not the ones
  // read in SetUp.
  LoadTeamList();
  for (long team = 1; team <= 192; ++team) EXPECT_TRUE(Trim(State().tables.TeamNames[team]).empty());
}

TEST_F(LeagueToolsTest, ResetRecordsEmptiesTheRecordBook) {
  LoadRecords();
  State().tables.LeagueRecords[5].RecordValue = 300;
  State().tables.LeagueRecords[5].RecordHolder = "Somebody";
  SaveRecords();
  RESETRECORDS();
  // Reads the book back from disk; without this the checks could pass on a table cleared in memory
  // alone.
  LoadRecords();
  EXPECT_EQ(State().tables.LeagueRecords[5].RecordValue, 0);
  EXPECT_EQ(State().tables.LeagueRecords[5].RecordHolder.str(), "");
}

}  // namespace
}  // namespace zentor
