/*
 * Tests the moves between team locations: trading a player, relocating a team and importing one
 * from another league's folder. The fixture tests write a league to a temporary folder, make the
 * move and then compare memory with what the files hold, through PlayersOnFile, fresh loads or raw
 * bytes. The moves work on the shared league state, so the trade and import tests also check that
 * the selected team or the active folder is the same afterwards. Refused moves must leave the
 * files they could have touched byte for byte as they were.
 */
#include "teams/team_moves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "model/arith.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "model/record_file.h"
#include "model/settings_files.h"
#include "model/team_files.h"
#include "support/fixture_league.h"
#include "support/league_folder_test.h"
#include "teams/team_files_on_disk.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;

using testing_teams::PlayersOnFile;

// Returns 0 when the name is absent, which cannot be mistaken for a place because places count
// from 1. Of two equal names the lowest place wins, as the map is ordered by place.
long PlaceOf(const std::map<long, std::string>& players, const std::string& name) {
  for (const auto& [place, n] : players) {
    if (n == name) return place;
  }
  return 0;
}

std::vector<std::uint8_t> FileBytes(const fs::path& path) {
  return ReadWholeFile(path);
}

// Loads `team` into `slot` as the roster screen has it.
void Load(long team, long slot) {
  // LoadTeam takes no arguments and works from the selection, so slot and team are set first. The
  // selection stays on this slot afterwards, and a caller that goes on with another team has to
  // set it back.
  auto& sel = State().sel;
  sel.TeamSlot = slot;
  sel.TeamNumber = team;
  sel.SlotTeam[slot] = team;
  LoadTeam();
  ResetTeamGameStats();
}

// Lineups hold roster places and not names, so the same p means a different player in each slot.
bool InAnyLineup(long slot, long p) {
  auto& s = State().slots;
  for (long k = 1; k <= 7; ++k) {
    for (long j = 1; j <= 11; ++j) {
      if (s.OffenseLineups(slot, j, k) == p || s.DefenseLineups(slot, j, k) == p) return true;
    }
  }
  return false;
}

class TeamMovesTest : public fixture::LeagueFolderTest {
 protected:
  void SetUp() override {
    LeagueFolderTest::SetUp();
    fixture::WriteFixtureLeague(folder_);
    fixture::LoadFixtureTeams(folder_, 1, 17);
  }
};

TEST(DivisionLocationsTest, FollowTheDivisionRule) {
  const struct {
    long division, first, count;
  } cases[] = {{1, 1, 8},  {2, 17, 8},  {3, 33, 8},   {4, 9, 8},    {5, 25, 8},
               {6, 41, 8}, {7, 49, 12}, {10, 85, 12}, {18, 181, 12}};
  // Divisions 1 to 3 start at 1, 17 and 33, and 4 to 6 fill the gaps at 9, 25 and 41, eight
  // locations each. From 7 on there are twelve, starting at 49 + 12 * (division - 7): division 10
  // gives 49 + 36 = 85, and division 18 gives 181 and so ends at 192, the last location.
  for (const auto& c : cases) {
    const std::vector<long> locations = DivisionLocations(c.division);
    ASSERT_EQ(static_cast<long>(locations.size()), c.count) << c.division;
    for (long i = 0; i < c.count; ++i) EXPECT_EQ(locations[static_cast<std::size_t>(i)], c.first + i);
  }
  EXPECT_TRUE(DivisionLocations(0).empty());
  EXPECT_TRUE(DivisionLocations(19).empty());
}

TEST_F(TeamMovesTest, AVacantPlaceIsTheLowestEmptyOneElseTheNextAfterTheRoster) {
  auto& s = State().slots;
  const long roster = s.RosterSize[1];
  EXPECT_EQ(VacantPlace(1), roster + 1);
  // Both 255 and 0 in TeamByte mark an empty place. With 9 and 4 empty the lower one is chosen,
  // though it was emptied later.
  s.PlayerBio(9, 1).TeamByte = 255;
  s.PlayerBio(4, 1).TeamByte = 0;
  EXPECT_EQ(VacantPlace(1), 4);
  s.PlayerBio(4, 1).TeamByte = 1;
  EXPECT_EQ(VacantPlace(1), 9);
  s.PlayerBio(9, 1).TeamByte = 1;
  s.RosterSize[1] = 75;
  // A place counts as taken by its TeamByte, so raising RosterSize is not enough to fill the team.
  // With no place left the result is 0.
  for (long p = roster + 1; p <= 75; ++p) s.PlayerBio(p, 1).TeamByte = 1;
  EXPECT_EQ(VacantPlace(1), 0);
}

TEST_F(TeamMovesTest, ATradedPlayerIsOnTheDestinationOnlyEvenWhenTheRosterIsNeverSaved) {
  auto& s = State();
  const long p = 5;
  const std::string name = Trim(s.slots.PlayerBio(p, 1).FullName.str());
  // A copy and not a reference, because the trade and the later load work on the same slots.
  const PlayerStatsRecord real = s.slots.PlayerStats(p, 1, 1);
  // He must start in a lineup, or finding him in none after the trade would prove nothing.
  ASSERT_TRUE(InAnyLineup(1, p));
  // The first place after team 17's players, which holds as long as its file has no gaps.
  const long vacant = static_cast<long>(PlayersOnFile(17).size()) + 1;

  ASSERT_EQ(TradePlayer(p, 17), TradeOutcome::kTraded);
  EXPECT_EQ(s.sel.TeamSlot, 1);
  EXPECT_EQ(s.sel.TeamNumber, 1);
  EXPECT_EQ(s.teams.TradePlayerNo, p);
  // In memory he has left every assignment of his old team.
  EXPECT_EQ(s.slots.PlayerBio(p, 1).TeamByte, 255);
  EXPECT_FALSE(InAnyLineup(1, p));
  for (long k = 1; k <= 7; ++k) EXPECT_EQ(s.slots.OffensePlatoonFlags(p, 1, k), 0);

  // The roster screen is left without saving: the files alone must hold him once.
  EXPECT_EQ(PlaceOf(PlayersOnFile(1), name), 0);
  EXPECT_EQ(PlaceOf(PlayersOnFile(17), name), vacant);
  // Replaces the copy of team 17 loaded before the trade, so the checks below see what the trade
  // wrote to disk.
  Load(17, 2);
  EXPECT_EQ(s.slots.PlayerBio(vacant, 2).TeamByte, 17);
  EXPECT_EQ(Trim(s.slots.PlayerBio(vacant, 2).FullName.str()), name);
  EXPECT_EQ(s.slots.PlayerStats(vacant, 2, 1).RushYards, real.RushYards);
  EXPECT_EQ(s.slots.PlayerStats(vacant, 2, 1).Tackles, real.Tackles);
  EXPECT_FALSE(InAnyLineup(2, vacant));

  // A roster save afterwards keeps it so.
  s.sel.TeamSlot = 1;
  s.sel.TeamNumber = 1;
  // SaveTeam works from the selection, which Load left on slot 2 and team 17. Without setting it
  // back, the old team would not be the one saved.
  SaveTeam();
  EXPECT_EQ(PlaceOf(PlayersOnFile(1), name), 0);
  EXPECT_EQ(PlaceOf(PlayersOnFile(17), name), vacant);
}

TEST_F(TeamMovesTest, ATradeToAFullTeamChangesNeitherTeam) {
  auto& s = State();
  // Team 18 is filled to 75 players.
  Load(18, 2);
  // The added places are copies of player 1, whose TeamByte makes them count as taken; the number
  // in the name keeps the names distinct.
  for (long p = s.slots.RosterSize[2] + 1; p <= 75; ++p) {
    s.slots.PlayerBio(p, 2) = s.slots.PlayerBio(1, 2);
    s.slots.PlayerBio(p, 2).FullName = "Extra, Player " + NumText(p);
    s.slots.PlayerStats(p, 2, 1) = s.slots.PlayerStats(1, 2, 1);
  }
  s.slots.RosterSize[2] = 75;
  // Team 18 must be on disk, because the next line puts team 17 back into slot 2 and the trade can
  // then find team 18 full only from its files.
  SaveTeam();
  fixture::LoadFixtureTeams(folder_, 1, 17);
  const auto lineups = s.slots.OffenseLineups;
  const auto source = FileBytes(PlayerFilePath(1));
  const auto destination = FileBytes(PlayerFilePath(18));

  EXPECT_EQ(TradePlayer(5, 18), TradeOutcome::kTeamFull);
  EXPECT_EQ(s.sel.TeamSlot, 1);
  EXPECT_EQ(s.sel.TeamNumber, 1);
  EXPECT_EQ(s.slots.PlayerBio(5, 1).TeamByte, 1);
  EXPECT_TRUE(std::equal(lineups.begin(), lineups.end(), s.slots.OffenseLineups.begin()));
  EXPECT_EQ(FileBytes(PlayerFilePath(1)), source);
  EXPECT_EQ(FileBytes(PlayerFilePath(18)), destination);
}

TEST_F(TeamMovesTest, ATradeToATeamStillInTheOlderLayoutConvertsItsFileFirst) {
  auto& s = State();
  // Team 19's player file rewritten with three records a player, as an older league has it.
  const auto image = FileBytes(PlayerFilePath(19));
  std::vector<std::uint8_t> old;
  // A player takes 700 bytes in the newer layout, seven records of 100. The older layout keeps the
  // first three, so 300 bytes of each block are copied.
  for (std::size_t at = 0; at + 700 <= image.size(); at += 700)
    old.insert(old.end(), image.begin() + at, image.begin() + at + 300);
  ASSERT_TRUE(WriteFileAtomically(PlayerFilePath(19), old));
  RecordFile teams(LeagueFile(kTeamsFile), kTeamRecordLength);
  auto rec = teams.Read<TeamRecord>(19);
  // Readers choose the layout by FormatYear and not by the file's length, so the team record has
  // to change together with the player file.
  rec.FormatYear = 2003;
  teams.Write(19, rec);
  const std::size_t before = PlayersOnFile(19).size();
  // Guards the setup: the rewritten file must still read as a full roster before the trade is
  // tried.
  ASSERT_GT(before, 40u);

  const std::string name = Trim(s.slots.PlayerBio(6, 1).FullName.str());
  ASSERT_EQ(TradePlayer(6, 19), TradeOutcome::kTraded);
  EXPECT_EQ(RecordFile(LeagueFile(kTeamsFile), kTeamRecordLength).Read<TeamRecord>(19).FormatYear, 2004);
  EXPECT_EQ(FileBytes(PlayerFilePath(19)).size() % 700, 0u);
  const auto players = PlayersOnFile(19);
  EXPECT_EQ(players.size(), before + 1);
  EXPECT_EQ(PlaceOf(players, name), static_cast<long>(before) + 1);
  EXPECT_EQ(PlaceOf(PlayersOnFile(1), name), 0);
}

TEST_F(TeamMovesTest, RelocationMovesTheTeamItsListEntryAndItsScheduleGames) {
  auto& s = State();
  const auto players = PlayersOnFile(2);
  LoadSchedule();
  long games_of_two = 0;
  for (long g = 1; g <= s.tables.ScheduleCount; ++g) {
    games_of_two += s.tables.ScheduleGames[g].HomeTeam == 2 || s.tables.ScheduleGames[g].VisitorTeam == 2;
  }
  // With no games for team 2, the comparison of the two counts at the end would pass as 0 equal to
  // 0.
  ASSERT_GT(games_of_two, 0);

  ASSERT_TRUE(RelocateTeam(2, 100));
  EXPECT_EQ(s.teams.MovedTeamNumber, 2);
  EXPECT_EQ(s.sel.TeamNumber, 2);
  // The list, and the schedule further down, are loaded again so that the checks see the files and
  // not what the move left in memory.
  LoadTeamList();
  EXPECT_EQ(s.tables.TeamNames[100], "Lakeview");
  EXPECT_EQ(s.tables.TeamNames[2], "");
  EXPECT_EQ(PlayersOnFile(100), players);
  EXPECT_EQ(Trim(RecordFile(LeagueFile(kTeamsFile), kTeamRecordLength).Read<TeamRecord>(100).City.str()),
            "Lakeview");
  LoadSchedule();
  long games_of_hundred = 0;
  for (long g = 1; g <= s.tables.ScheduleCount; ++g) {
    const auto& game = s.tables.ScheduleGames[g];
    EXPECT_NE(game.HomeTeam, 2);
    EXPECT_NE(game.VisitorTeam, 2);
    EXPECT_EQ(game.GameStatus.str(), "U");
    games_of_hundred += game.HomeTeam == 100 || game.VisitorTeam == 100;
  }
  EXPECT_EQ(games_of_hundred, games_of_two);
  // The old location's files stay.
  EXPECT_EQ(PlayersOnFile(2), players);
}

TEST_F(TeamMovesTest, ARefusedRelocationChangesNothing) {
  const auto list = FileBytes(LeagueFile(kTeamListFile));
  const auto schedule = FileBytes(LeagueFile(kScheduleFile));
  // In order: a target that already holds a team, a source without one, a target past the last
  // location 192, a source below 1, and a team moved onto itself.
  const struct { long from, to; } cases[] = {{2, 3}, {5, 100}, {2, 193}, {0, 100}, {2, 2}};
  for (const auto& c : cases) EXPECT_FALSE(RelocateTeam(c.from, c.to)) << c.from << " to " << c.to;
  EXPECT_EQ(FileBytes(LeagueFile(kTeamListFile)), list);
  EXPECT_EQ(FileBytes(LeagueFile(kScheduleFile)), schedule);
  EXPECT_FALSE(fs::exists(PlayerFilePath(100)));
}

class TeamImportTest : public fixture::LeagueFolderTest {
 protected:
  // A second league whose team 3 is called "Distant Shore", then the active fixture league.
  void SetUp() override {
    LeagueFolderTest::SetUp();
    other_ = fixture::TempFolder("teams_import_other");
    fixture::WriteFixtureLeague(other_);
    auto& s = State();
    // The load and save calls take no folder and work on the active league, here the second one.
    // The new name goes into both the team list and the team's own record, which are stored in
    // separate files.
    LoadTeamList();
    s.tables.TeamNames[3] = "Distant Shore";
    SaveTeamList();
    s.sel.TeamSlot = 1;
    s.sel.TeamNumber = 3;
    LoadTeam();
    s.slots.TeamRec[1].City = "Distant Shore";
    SaveTeam();
    // Written last, so that folder_ is the active league when a test begins.
    fixture::WriteFixtureLeague(folder_);
    fixture::LoadFixtureTeams(folder_, 1, 17);
  }
  void TearDown() override {
    std::error_code ec;
    // With an error code remove_all does not throw on a file system error, so the base class still
    // gets to clean up.
    fs::remove_all(other_, ec);
    LeagueFolderTest::TearDown();
  }
  // Compares names and sizes only: it shows files added, removed or resized, but not one rewritten
  // at the same length.
  static std::map<std::string, std::uintmax_t> Listing(const fs::path& folder) {
    std::map<std::string, std::uintmax_t> files;
    for (const auto& entry : fs::directory_iterator(folder))
      files[entry.path().filename().string()] = entry.file_size();
    return files;
  }
  fs::path other_;
};

TEST_F(TeamImportTest, TheOtherLeaguesTeamListIsReadWithoutWritingThere) {
  const auto teams = TeamsOfFolder(other_);
  ASSERT_EQ(teams.size(), 8u);
  EXPECT_EQ(teams[2], (std::pair<long, std::string>{3, "Distant Shore"}));
  // Locations without a team are left out, so the fifth entry is already team 17.
  EXPECT_EQ(teams[4].first, 17);
  const fs::path empty = fixture::TempFolder("teams_import_empty");
  EXPECT_TRUE(TeamsOfFolder(empty).empty());
  EXPECT_TRUE(fs::is_empty(empty));
  fs::remove_all(empty);
}

TEST_F(TeamImportTest, AnImportedTeamTakesItsNewLocationWithAllItsPlayers) {
  auto& s = State();
  const auto listing = Listing(other_);
  State().sel.LeagueFolder = other_.string();
  // PlayersOnFile builds its paths from the active league folder, so that is pointed at the other
  // league for this one read and set back before the import.
  const auto players = PlayersOnFile(3);
  State().sel.LeagueFolder = folder_.string();

  ASSERT_TRUE(ImportTeam(other_, 3, 120, "Distant Shore"));
  EXPECT_EQ(s.sel.LeagueFolder, folder_.string());
  EXPECT_EQ(PlayersOnFile(120), players);
  EXPECT_EQ(Trim(RecordFile(LeagueFile(kTeamsFile), kTeamRecordLength).Read<TeamRecord>(120).City.str()),
            "Distant Shore");
  LoadTeamList();
  EXPECT_EQ(s.tables.TeamNames[120], "Distant Shore");
  // The source number counts only in the other league; team 3 of the active league keeps its own
  // name.
  EXPECT_EQ(s.tables.TeamNames[3], "Pinecrest");
  EXPECT_EQ(Listing(other_), listing);
}

TEST_F(TeamImportTest, AnImportOutsideTheLocationsOrOntoATeamIsRefused) {
  const auto list = FileBytes(LeagueFile(kTeamListFile));
  // Target 1 already holds a team, and 0 and 193 lie just outside the locations 1 to 192. The last
  // three use the free target 120, so it is the source that gets them refused.
  const struct { long source, target; } cases[] = {{3, 1}, {3, 0}, {3, 193}, {0, 120}, {193, 120}, {-4, 120}};
  for (const auto& c : cases) {
    EXPECT_FALSE(ImportTeam(other_, c.source, c.target, "Distant Shore")) << c.source << " to " << c.target;
  }
  EXPECT_EQ(FileBytes(LeagueFile(kTeamListFile)), list);
  EXPECT_FALSE(fs::exists(PlayerFilePath(120)));
}

}  // namespace
}  // namespace zentor
