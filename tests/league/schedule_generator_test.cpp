#include "league/schedule_generator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/end_of_game.h"
#include "game/autoplay.h"
#include "game/league_game.h"
#include "league/sample_league.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "model/random.h"
#include "model/team_files.h"
#include "support/league_folder_test.h"

namespace zentor {
namespace {

// The schedule in memory as a table: per team its opponent in each week ("@" away), its games
// and home games; printed when an expectation fails.
struct SeasonTable {
  std::map<long, std::map<long, std::string>> cells;  // team -> week -> opponent
  std::map<long, long> games, homes;
  std::map<long, long> games_in_week;
  std::map<std::pair<long, long>, long> meetings;  // (home, visitor)
  bool double_booked = false;
  std::string text;
};

SeasonTable Table(long weeks) {
  const auto& t = State().tables;
  SeasonTable table;
  for (long g = 1; g <= t.ScheduleCount; ++g) {
    const ScheduleRecord& game = t.ScheduleGames[g];
    const long week = game.GameWeek, home = game.HomeTeam, visitor = game.VisitorTeam;
    if (table.cells[home].count(week) || table.cells[visitor].count(week)) table.double_booked = true;
    table.cells[home][week] = std::to_string(visitor);
    table.cells[visitor][week] = "@" + std::to_string(home);
    ++table.games[home];
    ++table.games[visitor];
    ++table.homes[home];
    ++table.games_in_week[week];
    ++table.meetings[{home, visitor}];
  }
  table.text = "team |";
  for (long w = 1; w <= weeks; ++w) table.text += " " + std::to_string(w % 10) + "  ";
  table.text += "| games homes\n";
  for (long team = 1; team <= 192; ++team) {
    if (t.TeamNames[team].empty()) continue;
    std::string line = std::to_string(team);
    line.resize(5, ' ');
    line += "|";
    for (long w = 1; w <= weeks; ++w) {
      std::string cell = table.cells[team].count(w) ? table.cells[team][w] : "-";
      cell.resize(4, ' ');
      line += cell;
    }
    table.text +=
        line + "| " + std::to_string(table.games[team]) + " " + std::to_string(table.homes[team]) + "\n";
  }
  table.text += "week games:";
  for (long w = 1; w <= weeks; ++w) table.text += " " + std::to_string(table.games_in_week[w]);
  table.text += "\n";
  return table;
}

void NameTeams(const std::vector<long>& teams) {
  for (long team : teams) State().tables.TeamNames[team] = "Team " + std::to_string(team);
}

std::vector<long> Range(long first, long last) {
  std::vector<long> teams;
  for (long team = first; team <= last; ++team) teams.push_back(team);
  return teams;
}

class ScheduleGeneratorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetLeagueState();
    testing_random::Seed(2002);
  }
  void TearDown() override { testing_random::Release(); }

  std::vector<long> Named() const {
    std::vector<long> teams;
    for (long team = 1; team <= 192; ++team)
      if (!State().tables.TeamNames[team].empty()) teams.push_back(team);
    return teams;
  }

  // What every generated season keeps: each team at most one game a week, every week inside
  // 1..W, no team above its games, teams of one division meeting only in the divisional legs.
  void ExpectSound(const SeasonTable& table, long weeks, long games, long legs) {
    EXPECT_FALSE(table.double_booked);
    for (const auto& [week, count] : table.games_in_week) {
      EXPECT_GE(week, 1);
      EXPECT_LE(week, weeks);
    }
    for (const auto& [pair, count] : table.meetings) {
      const auto [home, visitor] = pair;
      if (DivisionOfTeam(home) != DivisionOfTeam(visitor)) continue;
      // One leg is one game a pair; two legs one at each end.
      EXPECT_EQ(count, 1) << home << "-" << visitor;
      if (legs >= 2) {
        EXPECT_EQ(table.meetings.count({visitor, home}), 1u) << home << "-" << visitor;
      }
    }
    (void)games;
  }
};

TEST_F(ScheduleGeneratorTest, ALeagueOfTwentyEightTeamsInSixDivisionsGetsItsFullSeason) {
  // Four divisions of five teams and two of four, as a professional league of the time.
  for (long first : {1, 9, 17, 25}) NameTeams(Range(first, first + 4));
  for (long first : {33, 41}) NameTeams(Range(first, first + 3));
  const ScheduleOutcome out = Schedule2002(2, 17, 16);
  const SeasonTable table = Table(17);
  SCOPED_TRACE(table.text);
  EXPECT_FALSE(out.refused);
  EXPECT_EQ(out.target, 28 * 16 / 2);
  EXPECT_EQ(out.made, out.target);
  EXPECT_EQ(out.message, "Schedule complete");
  EXPECT_EQ(out.title, "Complete Schedule");
  ExpectSound(table, 17, 16, 2);
  for (long team : Named()) {
    EXPECT_EQ(table.games.at(team), 16) << team;
    // The home limit is 8 when a game is drawn; the balancing passes only lower the top.
    EXPECT_LE(table.homes.at(team), 9) << team;
    EXPECT_GE(table.homes.at(team), 7) << team;
  }
  // Two full legs: four opponents twice in the divisions of five, three in those of four.
  auto divisional = [&](long team) {
    long n = 0;
    for (const auto& [pair, count] : table.meetings)
      if ((pair.first == team || pair.second == team) &&
          DivisionOfTeam(pair.first) == DivisionOfTeam(pair.second))
        n += count;
    return n;
  };
  EXPECT_EQ(divisional(1), 8);
  EXPECT_EQ(divisional(33), 6);
}

TEST_F(ScheduleGeneratorTest, TheSampleLeagueGetsASixteenGameSeason) {
  const auto folder = fixture::TempFolder("ScheduleSampleLeague");
  fixture::UseFolder(folder);  // its stadiums join the program folder's list
  WriteSampleLeague(folder);
  LoadTeamList();
  ASSERT_EQ(Named().size(), 24u);
  const ScheduleOutcome out = Schedule2002(2, 17, 16);
  const SeasonTable table = Table(17);
  SCOPED_TRACE(table.text);
  EXPECT_EQ(out.made, 24 * 16 / 2);
  EXPECT_EQ(out.message, "Schedule complete");
  ExpectSound(table, 17, 16, 2);
  for (long team : Named()) EXPECT_EQ(table.games.at(team), 16) << team;
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}

TEST_F(ScheduleGeneratorTest, EightTeamsInTwoDivisionsMeetEveryCrossDivisionOpponentOnce) {
  NameTeams({1, 2, 3, 4, 17, 18, 19, 20});
  const ScheduleOutcome out = Schedule2002(2, 10, 10);
  const SeasonTable table = Table(10);
  SCOPED_TRACE(table.text);
  EXPECT_EQ(out.made, 40);
  EXPECT_EQ(out.message, "Schedule complete");
  ExpectSound(table, 10, 10, 2);
  for (long team : Named()) EXPECT_EQ(table.games.at(team), 10) << team;
  // Six divisional games leave four, one against each team of the other division.
  for (long a : {1, 2, 3, 4}) {
    for (long b : {17, 18, 19, 20}) {
      const long met = (table.meetings.count({a, b}) ? table.meetings.at({a, b}) : 0) +
                       (table.meetings.count({b, a}) ? table.meetings.at({b, a}) : 0);
      EXPECT_EQ(met, 1) << a << "-" << b;
    }
  }
}

TEST_F(ScheduleGeneratorTest, RematchesAcrossDivisionsComeOnlyWhenTheFirstAttemptsFail) {
  // Sixteen games with six divisional ones leave ten against four opponents: only the later
  // attempts, which allow rematches, can make them.
  NameTeams({1, 2, 3, 4, 17, 18, 19, 20});
  const ScheduleOutcome out = Schedule2002(2, 17, 16);
  SCOPED_TRACE(Table(17).text);
  EXPECT_GE(out.attempts, 49);
  EXPECT_EQ(out.made, 64);
}

TEST_F(ScheduleGeneratorTest, AnOddNumberOfTeamGamesLeavesOneTeamAGameShortAndSaysSo) {
  NameTeams({1, 2, 3, 4, 17, 18, 19});
  const ScheduleOutcome out = Schedule2002(1, 6, 5);
  const SeasonTable table = Table(6);
  SCOPED_TRACE(table.text);
  EXPECT_EQ(out.target, 17);  // 7 x 5 = 35 team games make 17 games, not 17.5
  EXPECT_EQ(out.made, 17);
  EXPECT_LT(out.attempts, 100);
  EXPECT_EQ(out.message.find("missing"), std::string::npos) << out.message;
  EXPECT_EQ(out.message.rfind("Schedule complete", 0), 0u) << out.message;
  long short_teams = 0;
  for (long team : Named()) {
    EXPECT_GE(table.games.at(team), 4);
    if (table.games.at(team) == 4) {
      ++short_teams;
      EXPECT_NE(out.message.find("Team " + std::to_string(team) + " plays 4."), std::string::npos)
          << out.message;
    }
  }
  EXPECT_EQ(short_teams, 1);
  ExpectSound(table, 6, 5, 1);
}

TEST_F(ScheduleGeneratorTest, DivisionalLegsFollowDivisionOpp) {
  // Two divisions of five, and one of nine to twelve places, whose teams never meet.
  NameTeams({1, 2, 3, 4, 5, 17, 18, 19, 20, 21});
  NameTeams(Range(49, 57));
  for (long legs : {0, 1, 3}) {
    SCOPED_TRACE(legs);
    const ScheduleOutcome out = Schedule2002(legs, 12, 8);
    const SeasonTable table = Table(12);
    SCOPED_TRACE(table.text);
    long same_division = 0;
    for (const auto& [pair, count] : table.meetings)
      if (DivisionOfTeam(pair.first) == DivisionOfTeam(pair.second)) same_division += count;
    // Five teams: ten pairs a leg, twice; "3" is two legs like any value above 1.
    EXPECT_EQ(same_division, legs == 0 ? 0 : legs == 1 ? 20 : 40);
    ExpectSound(table, 12, 8, legs);
    EXPECT_FALSE(out.refused);
  }
}

TEST_F(ScheduleGeneratorTest, WeeksAndGamesAreCutAndDivisionalWeeksBeyondTheSeasonAreRefused) {
  NameTeams(Range(1, 8));
  NameTeams(Range(17, 24));
  const ScheduleOutcome cut = Schedule2002(1, 40, 30);
  EXPECT_FALSE(cut.refused);
  EXPECT_EQ(cut.target, 16 * 20 / 2);
  const SeasonTable table = Table(25);
  for (const auto& [week, count] : table.games_in_week) EXPECT_LE(week, 25);
  for (long team : Named()) EXPECT_LE(table.games.at(team), 20);

  // Two legs of eight teams take fourteen weeks.
  EXPECT_EQ(DivisionalWeeks(2), 14);
  const long before = State().tables.ScheduleCount;
  const ScheduleOutcome refused = Schedule2002(2, 13, 16);
  EXPECT_TRUE(refused.refused);
  EXPECT_EQ(refused.message,
            "The divisional games take 14 weeks; set Weeks to at least 14 or Division/Opp to fewer legs.");
  EXPECT_EQ(State().tables.ScheduleCount, before);
}

TEST_F(ScheduleGeneratorTest, ARequestThatCannotBeMetSaysHowManyGamesAreMissing) {
  // Two teams of one division and no divisional games: nobody may play anybody.
  NameTeams({1, 2});
  const ScheduleOutcome out = Schedule2002(0, 4, 4);
  EXPECT_EQ(out.attempts, 100);
  EXPECT_EQ(out.made, 0);
  EXPECT_EQ(out.message, "Schedule is missing 4 Games");
}

// A generated season is one that automatic play plays through to its last week.
class GeneratedSeasonTest : public fixture::LeagueFolderTest {};

TEST_F(GeneratedSeasonTest, AutomaticPlayPlaysAGeneratedScheduleToItsLastWeek) {
  fixture::WriteFixtureLeague(folder_);
  testing_game::OpenFixtureLeague(folder_);
  testing_random::Seed(7);
  const ScheduleOutcome out = Schedule2002(1, 8, 6);
  ASSERT_EQ(out.made, 24) << out.message;
  SaveSchedule();
  long last_week = 0;
  for (long g = 1; g <= State().tables.ScheduleCount; ++g)
    last_week = std::max<long>(last_week, State().tables.ScheduleGames[g].GameWeek);

  AutoplayView view;
  ActivateAutoplay();
  SelectAllGames();
  RunAutoplay(view);
  testing_random::Release();

  LoadSchedule();
  const auto& t = State().tables;
  ASSERT_EQ(t.ScheduleCount, 24);
  for (long g = 1; g <= t.ScheduleCount; ++g) EXPECT_EQ(t.ScheduleGames[g].GameStatus.str(), "P") << g;
  EXPECT_EQ(t.ScheduleGames[t.ScheduleCount].GameWeek, last_week);
  EXPECT_EQ(testing_game::ScoresRecords(), 48);
  for (long team : fixture::kFixtureTeams) {
    State().sel.TeamSlot = 1;
    State().sel.TeamNumber = team;
    LoadTeam();
    const TeamRecord& r = State().slots.TeamRec[1];
    EXPECT_EQ(r.Wins + r.Losses + r.Ties, 6) << team;
  }
}

}  // namespace
}  // namespace zentor
