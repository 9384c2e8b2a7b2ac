// The main screen's standings and leaders against texts worked out by hand, and each league
// report of the Reports menu against its golden text.
#include "league/league_reports.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "league/season_results.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "model/record_file.h"
#include "model/settings_files.h"
#include "model/team_files.h"
#include "reports/report_file.h"
#include "reports/report_kinds.h"
#include "support/fixture_league.h"
#include "support/league_folder_test.h"

namespace zentor {
namespace {

using testing_league::SetFixtureSeason;
using testing_league::SetTeamSeason;

// Gives every test a newly written fixture league with its preferences, names and rules loaded.
// Tests then set seasons in State or change records on disk, run a builder, and check either the
// news lines kept in State or the lines that the builder returns.
class LeagueReportsTest : public fixture::LeagueFolderTest {
 protected:
  void SetUp() override {
    LeagueFolderTest::SetUp();
    fixture::WriteFixtureLeague(folder_);
    LoadPreferences();
    LoadDivisionNames();
    LoadTeamList();
    LoadLeagueRules();
  }

  // News lines are stored from index 1, so index 0 is skipped and the next `count` entries are
  // taken.
  static std::vector<std::string> News(const Vb<std::string, 0, 300>& lines, long count) {
    return std::vector<std::string>(lines.begin() + 1, lines.begin() + 1 + count);
  }

  // Joins the lines with a line feed after each and compares them with the kept text. The report
  // file holds only the latest report, so call this before another builder runs.
  void CompareWithGolden(const std::vector<std::string>& lines, const std::string& name) {
    // What the viewer will read is what the builder returned.
    EXPECT_EQ(ReadReportFile(), lines);
    const std::string path = std::string(ZENTOR_FIXTURES) + "/league/" + name;
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    // With the variable set, the golden file is rewritten first and the comparison below then
    // reads the new text back. The stream is a temporary, closed at the end of the statement, so
    // the read sees the whole file.
    if (std::getenv("ZENTOR_REGENERATE_GOLDEN")) std::ofstream(path, std::ios::binary) << text;
    std::ifstream in(path, std::ios::binary);
    // A failed ASSERT returns from this helper only; the calling test goes on.
    ASSERT_TRUE(in) << path;
    std::stringstream kept;
    kept << in.rdbuf();
    EXPECT_EQ(text, kept.str()) << name;
  }

  // A team's miscellany record, changed in place.
  template <class Change>
  void ChangeMisc(long team, Change change) {
    // Reads, changes and writes back one whole record, so fields the change does not touch keep
    // their stored values.
    RecordFile file(LeagueFile(kTeamMiscFile), kTeamMiscRecordLength);
    TeamMiscRecord m = file.Read<TeamMiscRecord>(team);
    change(m);
    file.Write(team, m);
  }
  // A team loaded into slot 1, changed and saved.
  template <class Change>
  void ChangeTeam(long team, Change change) {
    // LoadTeam and SaveTeam both go by the slot and team number in State().sel, so these are set
    // first. They stay set afterwards: slot 1 still holds the changed team when this returns.
    auto& s = State();
    s.sel.TeamSlot = 1;
    s.sel.TeamNumber = team;
    LoadTeam();
    change(s.slots);
    SaveTeam();
  }
};

TEST_F(LeagueReportsTest, MainScreenStandingsListEachDivisionInWinningOrder) {
  SetFixtureSeason();
  // Harbor City and Lakeview are both 5-2 and stand in team-number order. Stonebridge's tie counts
  // half, (3 + 0.5) / 7 = .500, which puts it ahead of Ironton's 3 / 7. Division names are cut to
  // ten characters, and a team without games comes last.
  BuildMainMenuStandings();
  const auto& rep = State().rep;
  EXPECT_EQ(News(rep.StandingsNewsLines, rep.StandingsNewsCount), (std::vector<std::string>{
                                                                      "",
                                                                      " Harbor Div   W  L  T Pts Opp",
                                                                      "Red Rock      6  1  0 200  90",
                                                                      "Harbor City   5  2  0 180 120",
                                                                      "Lakeview      5  2  0 150 140",
                                                                      "Pinecrest     2  5  0 100 170",
                                                                      "",
                                                                      " Ridge Divi   W  L  T Pts Opp",
                                                                      "Fairport      4  3  0 160 150",
                                                                      "Stonebridge   3  3  1 130 130",
                                                                      "Ironton       3  4  0 120 150",
                                                                      "Elmwood       0  0  0   0   0",
                                                                  }));
}

TEST_F(LeagueReportsTest, StandingsOrderCases) {
  // Each row sets two teams of one division against each other. In the last, 5-5-2 is worth (5 +
  // 1) / 12 = .500 and 6-5-0 is 6 / 11 = .545, so team 2 leads. In the 1971 row the two ties drop
  // out and both teams are 5 / 10, which leaves the lower number first.
  const struct {
    const char* what;
    long rules_year;
    long w1, l1, t1;  // team 1
    long w2, l2, t2;  // team 2
    bool two_first;
  } cases[] = {
      {"no games: team-number order", 1998, 0, 0, 0, 0, 0, 0, false},
      {"equal percentage: more wins first", 1998, 2, 2, 0, 4, 4, 0, true},
      {"equal record: lower number first", 1998, 3, 1, 0, 3, 1, 0, false},
      {"a tie counts half from 1972", 1998, 5, 5, 0, 5, 5, 2, false},
      {"a tie is no game up to 1971", 1971, 5, 5, 0, 5, 5, 2, false},
      {"a tie is half a win from 1972", 1972, 5, 5, 2, 6, 5, 0, true},
  };
  for (const auto& c : cases) {
    State().settings.RulesYear = c.rules_year;
    // Both seasons are set afresh in each round, so nothing carries over from the row before.
    SetTeamSeason(1, c.w1, c.l1, c.t1, {});
    SetTeamSeason(2, c.w2, c.l2, c.t2, {});
    const StandingsOrder o = ComputeStandingsOrder();
    long first = 0;
    // Walks the whole order from the top and stops at the first of the two teams; the fixture's
    // other teams may stand anywhere around them.
    for (long p = 1; p <= 192 && first == 0; ++p)
      if (o.team[p] == 1 || o.team[p] == 2) first = o.team[p];
    EXPECT_EQ(first, c.two_first ? 2 : 1) << c.what;
    if (std::string(c.what).rfind("no games", 0) == 0) {
      // A team that has not played gets a tiny key instead of zero, which keeps it well above the
      // -99 of an unused number.
      EXPECT_DOUBLE_EQ(o.key[1], 0.001);
    }
  }
  // A 5-5-2 team and a 5-5-0 team stand level before 1972.
  State().settings.RulesYear = 1971;
  SetTeamSeason(1, 5, 5, 2, {});
  SetTeamSeason(2, 5, 5, 0, {});
  const StandingsOrder o = ComputeStandingsOrder();
  EXPECT_DOUBLE_EQ(o.key[1], o.key[2]);
  // Empty numbers sort last and have no division.
  EXPECT_EQ(o.key[5], -99);
  // Number 5 has no team, so it belongs to no division and adds nothing to the counts of 4 below.
  EXPECT_EQ(o.division[5], 0);
  EXPECT_EQ(o.division_teams[1], 4);
  EXPECT_EQ(o.division_teams[2], 4);
}

TEST_F(LeagueReportsTest, LeadersRankOffencesHighestAndDefencesLowest) {
  SetFixtureSeason();
  // Rank goes by total yards a game, not points: Fairport's 330.0 beats Harbor City's 314.3
  // although it scores less. Points are averaged too, 200 / 7 = 28.6 for Red Rock. On defence the
  // fewest yards lead. Five of the seven teams that have played show no yards against them and
  // take ranks 1 to 5, so Harbor City starts at 6.
  BuildLeaders();
  const auto& rep = State().rep;
  const std::string empty;
  EXPECT_EQ(News(rep.LeaderNewsLines, rep.LeaderNewsCount),
            (std::vector<std::string>{
                "    Offense          Pts    Run   Pass  Total   To  Play",
                "  1 Red Rock        28.6  120.0  235.0  355.0    9   5.3",
                "  2 Fairport        22.9   90.0  240.0  330.0   14   5.1",
                "  3 Harbor City     25.7  114.3  200.0  314.3   12   5.0",
                empty,
                empty,
                empty,
                empty,
                empty,
                empty,
                empty,
                empty,
                "    Defense          Pts    Run   Pass  Total   To  Play",
                // Teams with games but no yards against them rank lowest and show as empty rows.
                empty,
                empty,
                empty,
                empty,
                empty,
                "  6 Harbor City     17.1  100.0  186.0  286.0   11   4.6",
                "  7 Red Rock        12.9  108.6  212.0  320.6   15   4.9",
                empty,
                empty,
                empty,
            }));
}

TEST_F(LeagueReportsTest, LeadersFollowTheChosenOrderAndCapTotalYards) {
  SetFixtureSeason();
  // Points a game: Red Rock 28.6, Harbor City 25.7, Fairport 22.9.
  State().settings.PrefsRec.OpeningLeaderSort = 2;
  // Ordering by points puts Harbor City's 25.7 above Fairport's 22.9, the reverse of the order by
  // yards. Index 1 is the heading, so the first rank is at index 2, and 16 characters cover just
  // rank and name.
  BuildLeaders();
  const auto& rep = State().rep;
  EXPECT_EQ(rep.LeaderNewsLines[2].substr(0, 16), "  1 Red Rock    ");
  EXPECT_EQ(rep.LeaderNewsLines[3].substr(0, 16), "  2 Harbor City ");
  EXPECT_EQ(rep.LeaderNewsLines[4].substr(0, 16), "  3 Fairport    ");
  // More than 999 yards a game shows as 999.0.
  SetTeamSeason(4, 1, 0, 0, {30, 40, 600, 40, 500, 0, 0, 0});
  BuildLeaders();
  // The cap touches only the total shown: 600 + 500 = 1100 becomes 999.0, while the average per
  // play still uses the full yards, 1100 / (40 + 40) = 13.75, shown as 13.8.
  EXPECT_EQ(rep.LeaderNewsLines[2], "  1 Red Rock        30.0  600.0  500.0  999.0    0  13.8");
}

TEST_F(LeagueReportsTest, NoGamesLeavesHeadingsAndEmptyRows) {
  BuildMainMenuStandings();
  BuildLeaders();
  const auto& rep = State().rep;
  // Two divisions of a blank line, a heading and four teams make 2 * 6 = 12 lines. The leaders
  // always fill 23: a heading, ten ranks and a blank line, then a heading and ten ranks.
  EXPECT_EQ(rep.StandingsNewsCount, 12);
  EXPECT_EQ(rep.StandingsNewsLines[3], "Harbor City   0  0  0   0   0");
  EXPECT_EQ(rep.LeaderNewsCount, 23);
  for (long i = 2; i <= 11; ++i) EXPECT_EQ(rep.LeaderNewsLines[i], "") << i;
}

TEST_F(LeagueReportsTest, FullStandings) {
  SetFixtureSeason();
  // These edits go to the miscellany file, while the season's own wins and losses come from
  // SetFixtureSeason. The figures sit on either side of the limit: 7 conference wins against 6 in
  // the season are dropped, 5 against 5 are kept.
  ChangeMisc(4, [](TeamMiscRecord& m) {
    m.HomeWins = 3;
    m.DivisionWins = 2;
    m.DivisionLosses = 1;
    m.ConferenceWins = 7;  // more than the season's 6: shown as none
    m.ConferenceLosses = 1;
    m.NetWins = 1;
  });
  ChangeMisc(1, [](TeamMiscRecord& m) {
    m.ConferenceWins = 5;  // equal to the season's: kept
    m.ConferenceLosses = 2;
  });
  ChangeMisc(18, [](TeamMiscRecord& m) { m.NetWins = 25; });  // out of reason: none
  CompareWithGolden(BuildStandings(), "standings.txt");
  EXPECT_EQ(State().play.ReportKind, kStandingsReportKind);
}

TEST_F(LeagueReportsTest, FullStandingsShowTheInternetColumnOnlyWithInternetGames) {
  SetFixtureSeason();
  // Eleven Internet ties on their own do not bring the column in.
  ChangeMisc(18, [](TeamMiscRecord& m) { m.NetTies = 11; });
  const auto lines = BuildStandings();
  EXPECT_EQ(lines[3].find("Internet"), std::string::npos);
  // A 10-0-2 team: .917 from 1972 on, 1.000 before.
  SetTeamSeason(1, 10, 0, 2, {240}, {100});
  // The tied games weigh differently by year: (10 + 1) / 12 = .917 with the 1998 rules, but 10 /
  // 10 = 1.000 in 1970, when ties are left out. The report is built again after the year changes,
  // and its first team row is at index 4.
  EXPECT_NE(BuildStandings()[4].find("10  0  2  .917"), std::string::npos);
  State().settings.RulesYear = 1970;
  EXPECT_NE(BuildStandings()[4].find("10  0  2 1.000"), std::string::npos);
}

TEST_F(LeagueReportsTest, RecordBook) {
  // Loaded first so that the entries not set here keep their stored values. Entry 2 carries the
  // date of a single day and entry 102 a whole season, so both kinds of date text reach the
  // report.
  LoadRecords();
  auto& book = State().tables.LeagueRecords;
  book[2].RecordValue = 243;
  book[2].RecordHolder = "Reed";
  book[2].TeamAbbreviation = "HAR";
  book[2].RecordDate = "09/13/2026";
  book[102].RecordValue = 1843;
  book[102].RecordHolder = "Sutton";
  book[102].TeamAbbreviation = "IRO";
  book[102].RecordDate = "1998 Season";
  SaveRecords();
  CompareWithGolden(BuildRecords(), "records.txt");
}

TEST_F(LeagueReportsTest, PowerRankings) {
  SetFixtureSeason();
  // Set after SetFixtureSeason, so this 10-3-1 record with 300 points for and 200 against is the
  // one that gets ranked.
  SetTeamSeason(20, 10, 3, 1, {300}, {200});
  // A college team adds twice its schedule strength less 16.
  ChangeTeam(3, [](TeamSlots& s) {
    s.TeamRec[1].TeamType = "C";
    s.TeamRec[1].CollegeLevel = 10;
  });
  CompareWithGolden(BuildPowerRankings(), "power_rankings.txt");
}

TEST_F(LeagueReportsTest, InjuryReport) {
  // PlayerBio takes the roster place first and then the slot, which is 1 because ChangeTeam loads
  // there. The injuries cover one team with two injured players and another with one, of different
  // lengths.
  ChangeTeam(1, [](TeamSlots& s) {
    s.PlayerBio(3, 1).InjuryGames = 2;
    s.PlayerBio(20, 1).InjuryGames = 12;
  });
  ChangeTeam(19, [](TeamSlots& s) { s.PlayerBio(1, 1).InjuryGames = 1; });
  CompareWithGolden(BuildInjuryReport(), "injuries.txt");
}

TEST_F(LeagueReportsTest, SalaryCapReport) {
  // Marks the report file beforehand: without a salary cap the builder must return no lines and
  // also leave the previous report in place.
  WriteReportFile({"kept"});
  EXPECT_TRUE(BuildSalaryCapReport().empty());  // no cap in the fixture league
  EXPECT_EQ(ReadReportFile(), std::vector<std::string>{"kept"});

  auto& set = State().settings;
  set.SalaryCapSwitch = "YES";
  set.SalaryCapAmount = 105000;
  const auto lines = BuildSalaryCapReport();
  // Compared before the next build, which would replace the report file that the comparison reads.
  CompareWithGolden(lines, "salary_cap.txt");
  // A team exactly at the cap is not over it.
  std::string digits;
  // Takes the payroll back out of the report line by keeping only its digits, so 98,500,000 would
  // become 98500000. The cap is held in thousands, hence the division by 1000 below, giving 98500.
  for (char c : lines[2].substr(17)) {
    if (c >= '0' && c <= '9') digits += c;
  }
  set.SalaryCapAmount = std::stol(digits) / 1000;
  // The first two columns carry the mark for a team over the cap, so blanks mean that a payroll
  // equal to the cap is accepted.
  EXPECT_EQ(BuildSalaryCapReport()[2].substr(0, 2), "  ");
}

TEST_F(LeagueReportsTest, LeagueDirectory) {
  // Team 1 has every field filled, while team 2 has no zip code or phone, so the golden text also
  // covers an address with gaps.
  ChangeTeam(1, [](TeamSlots& s) {
    TeamRecord& r = s.TeamRec[1];
    r.NetCoachName = "Pat Morgan";
    r.AddressStreet = "100 Stadium Way";
    r.AddressCity = "Harbor City";
    r.AddressState = "NE";
    r.AddressZip = "50101";
    r.Email = "coach.har@example.com";
    r.Phone = "555-0101";
  });
  ChangeTeam(2, [](TeamSlots& s) {
    TeamRecord& r = s.TeamRec[1];
    r.NetCoachName = "Lee Reyes";
    r.AddressStreet = "125 Stadium Way";
    r.AddressCity = "Lakeview";
    r.AddressState = "NE";
    r.Email = "coach.lak@example.com";
  });
  CompareWithGolden(BuildLeagueDirectory(), "directory.txt");
}

TEST_F(LeagueReportsTest, PlayerDatabaseHoldsEveryRosteredPlayerAndTheFreeAgents) {
  // One free agent and one retired player in the free-agent file.
  {
    RecordFile agents(LeagueFile(kAgentsFile), kPlayerRecordLength);
    PlayerBioRecord bio;
    bio.TeamByte = 255;
    bio.FullName = "Free, Agent";
    // Records 1 and 8 are the bios of the first and second player, since each player takes seven
    // records. Record 14 is the last of the second block, and writing it brings the file to two
    // full blocks.
    agents.Write(1, bio);
    bio.TeamByte = 0;
    bio.FullName = "Retired, Player";
    agents.Write(8, bio);
    agents.Write(14, PlayerDepthRecord{});
  }
  // An older player file ends a few bytes short of its last block; its last player still counts.
  const auto team1 = LeagueFile(PlayerFileName(1));
  std::filesystem::resize_file(team1, std::filesystem::file_size(team1) - 5);
  LoadPlayerDatabase();
  const auto& large = State().large;
  long players = 0;
  // Roster sizes fall by one from team to team: team 1 has 53 players, team 4 has 50, and team 17
  // follows with 53 - (17 - 13) = 49.
  for (long team : fixture::kFixtureTeams) players += 53 - (team <= 4 ? team - 1 : team - 13);
  // One more than the rostered players: the free agent counts, the retired player with team byte 0
  // does not.
  EXPECT_EQ(large.DatabaseCount, players + 1);
  EXPECT_EQ(large.EntryTeamAbbrevs[1].str(), "HAR");
  EXPECT_EQ(large.DatabaseBios[1].TeamByte, 1);
  EXPECT_GT(large.DatabaseStats(1, 1).PassAttempts, 0);  // the quarterback's real-life line
  // Free agents follow all the rostered players, and in place of a team's abbreviation they carry
  // a star.
  EXPECT_EQ(large.DatabaseBios[players + 1].FullName.str(), "Free, Agent");
  EXPECT_EQ(large.EntryTeamAbbrevs[players + 1].padded(), " * ");
}

}  // namespace
}  // namespace zentor
