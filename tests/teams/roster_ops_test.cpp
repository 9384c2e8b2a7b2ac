// The roster screen's operations on a fixture team, checked in memory and in the league files:
// releases to the free-agent file, erasing, the reports, reset statistics, week off and payroll.
#include "teams/roster_ops.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/arith.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/record_file.h"
#include "model/team_files.h"
#include "support/fixture_league.h"
#include "support/league_folder_test.h"
#include "teams/team_files_on_disk.h"

namespace zentor {
namespace {

using testing_teams::PlayersOnFile;
using testing_teams::TeamOnFile;

constexpr long kTeam = 1;

// Looks through all seven platoons of eleven places, offense and defense. Special-team slots are
// not searched, so a kicker has to be checked separately.
bool InAnyLineup(long slot, long p) {
  auto& s = State().slots;
  for (long k = 1; k <= 7; ++k)
    for (long j = 1; j <= 11; ++j)
      if (s.OffenseLineups(slot, j, k) == p || s.DefenseLineups(slot, j, k) == p) return true;
  return false;
}

class RosterOpsTest : public fixture::LeagueFolderTest {
 protected:
  // The league files must be written before the teams can be loaded from them, so the order of
  // these calls matters.
  void SetUp() override {
    LeagueFolderTest::SetUp();
    fixture::WriteFixtureLeague(folder_);
    fixture::LoadFixtureTeams(folder_, kTeam, 17);
    State().sel.TeamNumber = kTeam;
    State().play.FormMode = "ROSTER";
  }
  static std::uint64_t AgentBytes() { return FileSize(LeagueFile(kAgentsFile)); }
  static PlayerBioRecord AgentBio(long record) {
    // The file is opened anew for each read, so the tests see what is on disk and not a copy in
    // memory. Record numbers start at 1.
    return RecordFile(LeagueFile(kAgentsFile), kPlayerRecordLength, false).Read<PlayerBioRecord>(record);
  }
  // A player of platoon 1's lineup.
  static long StarterOfSlot1() { return State().slots.OffenseLineups(1, 6, 1); }
};

TEST_F(RosterOpsTest, ReleasingAPlayerAppendsHisSevenRecordsAndTakesHimOutOfTheLineups) {
  auto& slots = State().slots;
  // The number is read before the release, because the release takes him out of this lineup place.
  const long qb = StarterOfSlot1();
  ASSERT_GT(qb, 0);
  const std::string name = Trim(slots.PlayerBio(qb, 1).FullName.str());
  ASSERT_EQ(AgentBytes(), 0u);
  ASSERT_TRUE(ReleasePlayer(1, qb));
  // Seven records; the last, the 95-byte depth record, ends the file.
  EXPECT_EQ(AgentBytes(), 6 * 100u + 95);
  const PlayerBioRecord agent = AgentBio(1);
  EXPECT_EQ(Trim(agent.FullName.str()), name);
  // A team number of 255 marks a released player, both in the agents file and in the place he
  // leaves in memory.
  EXPECT_EQ(agent.TeamByte, 255);
  EXPECT_EQ(agent.OffensePlatoonPositions[1], 0);
  EXPECT_EQ(slots.PlayerBio(qb, 1).TeamByte, 255);
  EXPECT_FALSE(InAnyLineup(1, qb));
  EXPECT_EQ(State().play.AgentsLoaded, "N");

  // A file whose last record is partly written is rounded up to the next record first.
  const long second = slots.OffenseLineups(1, 9, 1);
  ASSERT_TRUE(ReleasePlayer(1, second));
  // The first release ends at byte 695, which rounds up to seven records. The second player
  // therefore starts at record 8 and ends at 13 x 100 + 95 = 1395 bytes.
  EXPECT_EQ(AgentBytes(), 13 * 100u + 95);
  EXPECT_EQ(AgentBio(8).TeamByte, 255);
}

TEST_F(RosterOpsTest, ReleaseAllSendsOnlyTheTeamsPlayersAndLeavesTheTeamEmptyOnDisk) {
  auto& slots = State().slots;
  const long roster = slots.RosterSize[1];
  const long players = CountTeamPlayers(1, kTeam);
  ASSERT_GT(players, 20);
  // A released place and a vacant place within the roster add nothing to the agents.
  slots.PlayerBio(3, 1).TeamByte = 255;
  // An empty record has team number 0, unlike the 255 of a released place; both kinds must be
  // passed over.
  slots.PlayerBio(5, 1) = PlayerBioRecord{};
  const long expected = players - 2;
  EXPECT_EQ(ReleaseAllPlayers(1, kTeam), expected);
  // The last record is five bytes short, so the count has to round up to give seven records for
  // each player.
  EXPECT_EQ(RecordCountOf(AgentBytes(), 100), 7 * expected);
  for (long a = 0; a < expected; ++a) {
    // The bio is the first of a player's seven records, so the bios are at records 1, 8, 15 and so
    // on.
    const PlayerBioRecord bio = AgentBio(7 * a + 1);
    EXPECT_EQ(bio.TeamByte, 255) << a;
    EXPECT_FALSE(Trim(bio.FullName.str()).empty()) << a;
  }
  EXPECT_TRUE(PlayersOnFile(kTeam).empty());
  EXPECT_EQ(slots.RosterSize[1], 0);
  EXPECT_GE(roster, players);
}

TEST_F(RosterOpsTest, AFreeAgentFileThatCannotBeWrittenReleasesNobody) {
  auto& slots = State().slots;
  // A folder in the file's place cannot be written.
  std::filesystem::create_directories(LeagueFile(kAgentsFile));
  const long qb = StarterOfSlot1();
  const long players = CountTeamPlayers(1, kTeam);
  EXPECT_FALSE(ReleasePlayer(1, qb));
  // The player must still be on the team after a failed write; otherwise he would be lost from
  // both the roster and the agents file.
  EXPECT_EQ(slots.PlayerBio(qb, 1).TeamByte, kTeam);
  EXPECT_TRUE(InAnyLineup(1, qb));
  // A failure returns -1, which keeps it apart from a count of players released.
  EXPECT_EQ(ReleaseAllPlayers(1, kTeam), -1);
  EXPECT_EQ(CountTeamPlayers(1, kTeam), players);
  // The team's own file must be unchanged as well, not only the roster in memory.
  EXPECT_EQ(static_cast<long>(PlayersOnFile(kTeam).size()), players);
}

TEST_F(RosterOpsTest, EraseAndEraseLineupsEmptyWhatTheyName) {
  auto& slots = State().slots;
  const long p = StarterOfSlot1();
  // Figures are put into the computer season too, so that the checks below show both seasons being
  // cleared.
  slots.PlayerStats(p, 1, 2).PassAttempts = 50;
  ErasePlayer(1, p);
  const auto& bio = slots.PlayerBio(p, 1);
  // An erased place goes back to 0, the vacant value, and not to the 255 of a free agent.
  EXPECT_EQ(bio.TeamByte, 0);
  EXPECT_TRUE(bio.FullName.empty());
  EXPECT_TRUE(bio.OffPositionCode.empty());
  EXPECT_EQ(slots.PlayerStats(p, 1, 1).PassAttempts, 0);
  EXPECT_EQ(slots.PlayerStats(p, 1, 2).PassAttempts, 0);

  ASSERT_GT(slots.SpecialSlot1[1], 0);
  // The kicker's number is kept because EraseLineups empties the slot, and his own mark must be
  // checked afterwards.
  const long kicker = slots.SpecialSlot1[1];
  EraseLineups(1);
  for (long q = 1; q <= slots.RosterSize[1]; ++q) EXPECT_FALSE(InAnyLineup(1, q)) << q;
  EXPECT_EQ(slots.SpecialSlot1[1], 0);
  EXPECT_EQ(slots.ReturnerSlots(1, 1), 0);
  EXPECT_EQ(slots.PlayerBio(kicker, 1).KickerMark, 0);
  EXPECT_EQ(slots.OffensePlatoonFlags(slots.OffenseLineups(1, 6, 1), 1, 1), 0);
}

TEST_F(RosterOpsTest, WeekOffPayrollAndTheFullTeam) {
  auto& slots = State().slots;
  slots.PlayerBio(1, 1).InjuryGames = 3;
  slots.PlayerBio(2, 1).InjuryGames = 0;
  WeekOff(1);
  EXPECT_EQ(slots.PlayerBio(1, 1).InjuryGames, 2);
  // A player with no games left to miss stays at 0 and does not go below it.
  EXPECT_EQ(slots.PlayerBio(2, 1).InjuryGames, 0);

  for (long p = 1; p <= 75; ++p) slots.PlayerBio(p, 1).Salary = 0;
  slots.PlayerBio(1, 1).Salary = 40000;
  slots.PlayerBio(2, 1).Salary = 1200;
  slots.PlayerBio(3, 1).Salary = -4;
  slots.RosterSize[1] = 76;
  const Payroll pay = ComputePayroll(1, kTeam);
  // ComputePayroll corrects the roster as it adds up: a size of 76 is cut to 75, and the salaries
  // 40000 and -4 are set to 0 in the records. Only the 1200 is left to count.
  EXPECT_EQ(slots.RosterSize[1], 75);
  EXPECT_EQ(slots.PlayerBio(1, 1).Salary, 0);
  EXPECT_EQ(slots.PlayerBio(3, 1).Salary, 0);
  EXPECT_EQ(pay.salaries, 1200);
  EXPECT_EQ(pay.players, CountTeamPlayers(1, kTeam));

  for (long p = 1; p <= 74; ++p) slots.PlayerBio(p, 1).TeamByte = kTeam;
  slots.PlayerBio(75, 1).TeamByte = 0;
  // 74 and then 75 players check both sides of a full team, with the last place deciding.
  EXPECT_EQ(CountTeamPlayers(1, kTeam), 74);
  slots.PlayerBio(75, 1).TeamByte = kTeam;
  EXPECT_EQ(CountTeamPlayers(1, kTeam), 75);
}

TEST_F(RosterOpsTest, TheSalaryReportRunsDownThreeColumns) {
  auto& slots = State().slots;
  // Everyone is taken off the team first, so the report holds only the seven players set up below.
  for (long p = 1; p <= 75; ++p) slots.PlayerBio(p, 1).TeamByte = 0;
  // Salaries are kept in thousands: 1250 is printed as 1,250,000.
  const long salaries[7] = {700, 600, 500, 400, 300, 1250, 100};
  for (long p = 1; p <= 7; ++p) {
    auto& bio = slots.PlayerBio(p, 1);
    bio.TeamByte = kTeam;
    bio.ShortName = "Man" + std::to_string(p);
    bio.Salary = salaries[p - 1];
  }
  const auto lines = SalaryReportLines(1, kTeam);
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], Trim(slots.TeamRec[1].City.str()) + " Salaries");
  // Highest first: 6 (1,250), 1, 2 / 3, 4, 5 / 7 -> line 1 players 1,4,7 of the sorted list.
  EXPECT_EQ(lines[2],
            " Man6             1,250,000    Man3             500,000        Man7             100,000");
  EXPECT_EQ(lines[3], " Man1               700,000    Man4             400,000");
  EXPECT_EQ(lines[4], " Man2               600,000    Man5             300,000");
  // The seven salaries add up to 3850, again printed in thousands.
  EXPECT_EQ(lines[6], "Total Payroll     3,850,000");

  slots.PlayerBio(2, 1).InjuryGames = 2;
  const auto injuries = InjuryReportLines(1, kTeam);
  ASSERT_EQ(injuries.size(), 3u);
  // The name column takes the first 21 characters, so the games follow from there.
  EXPECT_EQ(injuries[2].substr(21), " 2 game(s)");
  slots.PlayerBio(2, 1).InjuryGames = 0;
  EXPECT_EQ(InjuryReportLines(1, kTeam)[2], "No players are injured.");
}

TEST_F(RosterOpsTest, ResetStatsBlanksTheComputerSeasonOnFileAndKeepsTheRealOne) {
  auto& s = State();
  s.slots.TeamRec[1].Wins = 5;
  s.slots.TeamRec[1].SeasonTotals[3] = 77;
  s.slots.TeamMiscRec[1].RunPlayTally[2] = 40;
  s.slots.PlayerStats(2, 1, 2).RushAttempts = 33;
  // The real season's figure is noted before the reset, to be compared with the one left
  // afterwards.
  const long real = s.slots.PlayerStats(2, 1, 1).RushAttempts;
  ASSERT_TRUE(ResetTeamStatistics());
  EXPECT_EQ(TeamOnFile(kTeam).Wins, 0);
  EXPECT_EQ(TeamOnFile(kTeam).SeasonTotals[3], 0);
  EXPECT_EQ(testing_teams::MiscOnFile(kTeam).RunPlayTally[2], 0);
  EXPECT_EQ(s.slots.PlayerStats(2, 1, 2).RushAttempts, 0);
  EXPECT_EQ(s.slots.PlayerStats(2, 1, 1).RushAttempts, real);
  // The copy in memory must be cleared along with the file, or a later save could bring the old
  // wins back.
  EXPECT_EQ(s.slots.TeamRec[1].Wins, 0);
}

}  // namespace
}  // namespace zentor
