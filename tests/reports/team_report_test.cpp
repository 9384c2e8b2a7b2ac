// The team report: its sections against golden texts after a seeded season, and the cases
// worked out by hand that the layout must get right.
#include "reports/team_report.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "model/league_paths.h"
#include "model/record_file.h"
#include "model/team_files.h"
#include "reports/golden_text.h"
#include "reports/report_kinds.h"
#include "reports/team_report_season.h"
#include "reports/team_stats_tabs.h"
#include "support/league_folder_test.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  return text;
}

using testing_golden::CompareWithGolden;

// Sections are numbered from 1, so entry 0 is not set; the other choices keep their defaults.
TeamReportChoice Everything() {
  TeamReportChoice c;
  for (int s = 1; s <= kTeamReportSections; ++s) c.section[s] = true;
  return c;
}

// Reports on the team already loaded, so LoadReportTeam has to come first.
std::vector<std::string> Report(const TeamReportChoice& choice) {
  ReportText out;
  BuildReport(out, choice, GameListLines(LoadGameScores()));
  return out.TakeLines();
}

// Matches only at the start of a line and gives -1 when nothing is found. An empty start matches
// the first line looked at.
long IndexOf(const std::vector<std::string>& lines, std::string_view start, long from = 0) {
  for (std::size_t i = static_cast<std::size_t>(from); i < lines.size(); ++i)
    if (lines[i].rfind(start, 0) == 0) return static_cast<long>(i);
  return -1;
}

class TeamReportSeasonTest : public ::testing::Test {
 protected:
  // The season on disk is played once and shared, while the state is reset and read again for each
  // test. Tests may therefore alter records in memory but must not write to the league's files.
  void SetUp() override { testing_team_report::OpenPlayedSeason(); }
};

TEST_F(TeamReportSeasonTest, EverySectionOfAFixtureTeamMatchesItsGolden) {
  LoadReportTeam(1);
  CompareWithGolden(Report(Everything()), "team_report_1.txt");
  // The last section written decides how the viewer sets the report.
  EXPECT_EQ(State().play.ReportKind, RunAnalysisReportKind);
}

TEST_F(TeamReportSeasonTest, FourDigitTeamTotalsKeepTheirTotalLines) {
  LoadReportTeam(17);
  auto& st = State();
  // A long season: four-digit rushing attempts and tackles.
  st.slots.TeamRec[1].SeasonTotals[season_total::kOwnRushAttempts] = 1012;
  // Giving 95 to those who have tackles keeps each player at two digits and lifts only the sum to
  // four: eleven such players make 1,045, ten only 950.
  for (long p = 1; p <= st.slots.RosterSize[1]; ++p) {
    PlayerStatsRecord& s = st.slots.PlayerStats(p, 1, 2);
    if (s.Tackles > 0) s.Tackles = 95;
  }
  TeamReportChoice choice = Everything();
  choice.real_stats = false;
  const auto lines = Report(choice);
  CompareWithGolden(lines, "team_report_17.txt");

  const auto rushing = TeamStatTabLines(0);
  ASSERT_GE(rushing.size(), 2u);
  EXPECT_EQ(rushing.back().substr(0, 4), "Team");
  EXPECT_NE(rushing.back().find("1012"), std::string::npos) << rushing.back();
  const auto tackles = TeamStatTabLines(7);
  EXPECT_EQ(tackles.back().substr(0, 4), "Team");
  // The five columns from 12 hold the tackle total; stol skips the blanks in front and throws if
  // no number follows.
  EXPECT_GE(std::stol(tackles.back().substr(12, 5)), 1000) << tackles.back();
  // The player statistics keep their rushing team line too.
  const long rush = IndexOf(lines, "Rushing");
  ASSERT_GE(rush, 0);
  bool found = false;
  // The search ends 60 lines after the heading, so a 1012 far from the rushing table can't pass
  // for its team line.
  for (long i = rush; i < rush + 60 && i < static_cast<long>(lines.size()); ++i)
    found = found || lines[static_cast<std::size_t>(i)].find("1012") != std::string::npos;
  EXPECT_TRUE(found);
}

TEST_F(TeamReportSeasonTest, TheStatisticsTabsOfATeamMatchTheirGolden) {
  LoadReportTeam(1);
  std::vector<std::string> all;
  // All tabs share one golden, each followed by an empty line, so a new tab or a changed order
  // alters the whole text.
  for (int tab = 0; tab < kTeamStatTabs; ++tab) {
    const auto lines = TeamStatTabLines(tab);
    ASSERT_FALSE(lines.empty()) << tab;
    all.insert(all.end(), lines.begin(), lines.end());
    all.emplace_back("");
  }
  CompareWithGolden(all, "team_stat_tabs_1.txt");
}

TEST_F(TeamReportSeasonTest, AllTeamsWritesEachTeamsSectionsInListOrder) {
  TeamReportChoice choice;
  choice.section[kSalariesSection] = true;
  // Team 4 is selected but not in the list, which lets the end of the test see whether the
  // selection is put back. The list 17, 1, 3 is not in number order, so sorted output would fail.
  State().sel.TeamNumber = 4;
  const std::vector<long> teams = {17, 1, 3};
  const auto lines = BuildTeamReports(choice, teams);
  long at = -1;
  for (long team : teams) {
    const std::string title = State().tables.TeamNames[team].empty() ? "" : [&] {
      RecordFile file(LeagueFile(kTeamsFile), kTeamRecordLength, false);
      return file.Read<TeamRecord>(team).City.str() + " Salaries";
    }();
    // Each search starts below the previous title. A title out of order is not found, and the -1
    // then fails the comparison with at.
    const long next = IndexOf(lines, title, at + 1);
    EXPECT_GT(next, at) << team;
    at = next;
  }
  // The selection is back at 4, yet slot 1 still holds team 3, the last one reported; code that
  // goes on to use the slot must load its own team again.
  EXPECT_EQ(State().sel.TeamNumber, 4);
  EXPECT_EQ(State().slots.TeamRec[1].City.str(), [] {
    RecordFile file(LeagueFile(kTeamsFile), kTeamRecordLength, false);
    return file.Read<TeamRecord>(3).City.str();
  }());
  EXPECT_EQ(TeamListOrder().size(), 8u);
}

TEST_F(TeamReportSeasonTest, TheGameListFollowsTheScoresFile) {
  LoadReportTeam(1);
  const auto games = LoadGameScores();
  ASSERT_FALSE(games.empty());
  RecordFile file(LeagueFile(kScoresFile), kGameScoreRecordLength, false);
  // A game takes two neighbouring records, one for each side, so game 4 is records 7 and 8. The
  // team may stand in either.
  for (const TeamGame& g : games) {
    const auto first = file.Read<GameScoreRecord>(2 * g.game_number - 1);
    const auto second = file.Read<GameScoreRecord>(2 * g.game_number);
    EXPECT_TRUE(first.TeamNumber == 1 || second.TeamNumber == 1) << g.game_number;
  }
}

// --- hand-made cases ---

class TeamReportTest : public fixture::LeagueFolderTest {
 protected:
  // The team is set up in memory only. TeamNumber has to agree with the TeamByte that Player()
  // writes, because the reports leave out players of another team.
  void SetUp() override {
    LeagueFolderTest::SetUp();
    auto& st = State();
    st.sel.TeamSlot = 1;
    st.sel.TeamNumber = 5;
    st.tables.TeamNames[5] = "Home Town";
    st.tables.TeamNames[6] = "Rivals";
    st.slots.TeamRec[1].City = "Home Town";
    st.slots.TeamRec[1].Nickname = "Hawks";
    st.slots.TeamRec[1].BaseYear = 2004;
  }
  // Player p of the team in slot 1.
  PlayerBioRecord& Player(long p, std::string_view name = "Player") {
    auto& st = State();
    // The roster size only grows here, up to the highest p asked for; a test that wants it smaller
    // sets it afterwards.
    if (st.slots.RosterSize[1] < p) st.slots.RosterSize[1] = static_cast<Byte>(p);
    PlayerBioRecord& b = st.slots.PlayerBio(p, 1);
    b.TeamByte = 5;
    b.ShortName = name;
    b.FullName = name;
    return b;
  }
  // Gives the statistics in set 2 and leaves the roster alone, so a test calls Player(p) as well
  // to put the player on the team.
  PlayerStatsRecord& Season(long p) { return State().slots.PlayerStats(p, 1, 2); }
};

TEST_F(TeamReportTest, GameListLinesAndGameNumbers) {
  RecordFile file(LeagueFile(kScoresFile), kGameScoreRecordLength);
  GameScoreRecord other;
  other.TeamNumber = 6;
  // Six records of another team fill games 1 to 3. They must be skipped, and the game number must
  // come from the record's place in the file, not from a count of the games found.
  for (long r = 1; r <= 6; ++r) file.Write(r, other);
  GameScoreRecord home;
  home.TeamNumber = 5;
  home.OpponentNumber = 6;
  home.Wins = 9;
  home.Losses = 10;
  home.Points = 7;
  home.OpponentPoints = 24;
  home.Side = 2;
  file.Write(7, home);
  GameScoreRecord away = home;
  away.Side = 1;
  away.Wins = 3;
  away.Losses = 2;
  away.Ties = 1;
  away.Points = 21;
  away.OpponentPoints = 3;
  file.Write(8, away);
  const auto games = LoadGameScores();
  ASSERT_EQ(games.size(), 2u);
  // Records 7 and 8 are both game 4.
  EXPECT_EQ(games[0].game_number, 4);
  EXPECT_EQ(games[1].game_number, 4);
  // Without ties the tie column stays blank. Side 2 leaves a gap before the opponent where side 1
  // gets the visitor mark, and the trailing blanks are part of the line.
  EXPECT_EQ(GameListLine(games[0]), " 9-10   7  Rivals 24           ");
  EXPECT_EQ(GameListLine(games[1]), " 3-2 1 21" + std::string(kVisitorMark) + "Rivals 3            ");
}

TEST_F(TeamReportTest, TeamStatisticsWithoutGamesSayOnlySo) {
  ReportText out;
  PrintTeamStats(out, {});
  const auto lines = out.TakeLines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "2004 Home Town Hawks   0-0");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[3], "No games played yet this season.");
}

TEST_F(TeamReportTest, TeamStatisticsRowsGamesAndChallenges) {
  namespace k = season_total;
  auto& st = State();
  TeamRecord& team = st.slots.TeamRec[1];
  team.Wins = 2;
  team.Losses = 1;
  team.SeasonTotals[k::kOwnRushAttempts] = 10;
  team.SeasonTotals[k::kOwnRushYards] = 45;
  const std::vector<std::string> games = {"game one", "game two", "game three"};
  for (int challenges : {0, 5}) {
    // ChallengesWon is 2 in both rounds, so the number made alone decides whether the line
    // appears.
    st.slots.TeamMiscRec[1].ChallengesMade[2] = static_cast<Byte>(challenges);
    st.slots.TeamMiscRec[1].ChallengesWon[2] = 2;
    ReportText out;
    PrintTeamStats(out, games);
    const auto lines = out.TakeLines();
    const long first = IndexOf(lines, "Points");
    ASSERT_GT(first, 0);
    // Games are set beside the first rows, one to a row, so three games leave the fourth and fifth
    // row without any.
    for (long r = 0; r < 5; ++r) {
      const std::string& line = lines[static_cast<std::size_t>(first + r)];
      EXPECT_EQ(line.find("game") != std::string::npos, r < 3) << line;
    }
    EXPECT_EQ(lines[static_cast<std::size_t>(first + 2)].substr(36), "  | game three");
    const long per_rush = IndexOf(lines, "Yards per Rush");
    // 45 / 10 = 4.5; the opponents' zero attempts give 0.0 instead of a division by zero.
    EXPECT_EQ(lines[static_cast<std::size_t>(per_rush)], "Yards per Rush            4.5    0.0");
    const bool challenge_line = IndexOf(lines, "Replay challenges won: 2/5") >= 0;
    EXPECT_EQ(challenge_line, challenges > 0);
  }
}

TEST_F(TeamReportTest, DepthChartStrengthOfLineAndBacks) {
  auto& st = State();
  struct Case {
    std::string code;
    long position;
    long run_block, pass_block;
    long run, pass;
  };
  // For the guard, 70 % of 9 is 6.3 and of 7 is 4.9, so 6 and 4 prove cutting rather than
  // rounding. At positions 2 and 3 the expected pass block is 0 although the player himself has 5.
  const Case cases[] = {
      {"G", 7, 9, 7, 6, 4},   // a guard at tackle: 70 %, whole part
      {"T", 7, 9, 7, 9, 7},   // a tackle at tackle
      {"TE", 2, 8, 5, 8, 0},  // a tight end in the backfield: his full run block
      {"T", 2, 8, 5, 6, 0},   // a tackle there: minus 2
      {"T", 3, 2, 5, 1, 0},   // but at least 1
  };
  for (const Case& c : cases) {
    // Every player is blanked so that the blocker of the case before can't add to this one's
    // strength.
    for (long p = 1; p <= 75; ++p) st.slots.PlayerBio(p, 1) = PlayerBioRecord{};
    for (long k = 1; k <= 7; ++k) st.slots.OffensePlatoonFlags(1, 1, k) = 0;
    PlayerBioRecord& b = Player(1, "Blocker");
    b.OffPositionCode = c.code;
    b.RunBlock = static_cast<Byte>(c.run_block);
    b.PassBlock = static_cast<Byte>(c.pass_block);
    // The position is entered in both places, the player's own record and the slot's flags for
    // platoon 1, so that the two agree.
    b.OffensePlatoonPositions[1] = static_cast<Byte>(c.position);
    st.slots.OffensePlatoonFlags(1, 1, 1) = static_cast<Byte>(c.position);
    ReportText out;
    // The printed text is not looked at; the strengths are read from State().play, where
    // DEPTHPRINT leaves them.
    DEPTHPRINT(out);
    EXPECT_EQ(st.play.PlatoonRunBlock(1, 1), c.run) << c.code << " at " << c.position;
    EXPECT_EQ(st.play.PlatoonPassBlock(1, 1), c.pass) << c.code << " at " << c.position;
  }
}

TEST_F(TeamReportTest, SalariesRunDownThreeColumnsAndAPlayerOfAnotherTeamIsLeftOut) {
  for (long p = 1; p <= 30; ++p) Player(p, "P" + std::to_string(p)).Salary = 100 * p;
  PlayerBioRecord& stranger = Player(31, "Stranger");
  stranger.TeamByte = 9;
  stranger.Salary = 99999;
  State().slots.RosterSize[1] = 30;
  ReportText out;
  SALARYREPORT(out);
  const auto lines = out.TakeLines();
  // Two heading lines, 30 / 3 = 10 rows and two closing lines. The best paid come first and run
  // down: P30 to P21, then P20 to P11, then P10 to P1. The payroll is 100 * (1 + ... + 30) =
  // 46,500, without the stranger's 99,999.
  ASSERT_EQ(lines.size(), 2u + 10u + 2u);
  EXPECT_EQ(lines[0], "Home Town Salaries");
  EXPECT_EQ(lines[2], " P30              3,000       P20             2,000           P10             1,000");
  EXPECT_EQ(lines[11].substr(0, 4), " P21");
  EXPECT_EQ(lines[13], "Payroll          46,500");
  for (const auto& line : lines) EXPECT_EQ(line.find("Stranger"), std::string::npos);
}

TEST_F(TeamReportTest, ASalaryListOfThreeKPlusOneHasRoomForItsLastPlayer) {
  // 31 players are three columns of ten and one over. P1 earns least, 101, so he comes last and
  // needs the extra row. The blank after P1 in the search keeps P10 to P19 from matching.
  for (long p = 1; p <= 31; ++p) Player(p, "P" + std::to_string(p)).Salary = 100 + p;
  ReportText out;
  SALARYREPORT(out);
  const auto text = Joined(out.TakeLines());
  EXPECT_NE(text.find(" P1 "), std::string::npos);
}

TEST_F(TeamReportTest, RosterRatingCellsAndGroups) {
  PlayerBioRecord& de = Player(1, "Rusher, Ray");
  de.DefPositionCode = "DE";
  de.RunDefense = 7;
  de.PassDefense = 3;
  de.PassRush = 10;
  de.Durability = 4;
  de.SpecPositionCode = "KR";
  de.CoverageFlag = 1;
  PlayerBioRecord& k = Player(2, "Kicker, Kay");
  k.SpecPositionCode = "K";
  PlayerBioRecord& away = Player(3, "Elsewhere, Ed");
  away.DefPositionCode = "DE";
  // Player(3) has put him on the roster, so it is the 9 against the selected team's 5 that keeps
  // him out.
  away.TeamByte = 9;
  ReportText out;
  RosterPrint(out);
  const auto lines = out.TakeLines();
  const long at = IndexOf(lines, "DE    Rusher, Ray");
  ASSERT_GE(at, 0);
  // The text up to the durability is 45 characters long; twelve blanks then bring KR to column 58.
  EXPECT_EQ(lines[static_cast<std::size_t>(at)],
            "DE    Rusher, Ray         20 |  7   3  10 | 4" + std::string(58 - 45 - 1, ' ') + "KR SU3");
  EXPECT_EQ(IndexOf(lines, "DE    Elsewhere"), -1);
  EXPECT_GE(IndexOf(lines, "K    Kicker, Kay"), 0);
}

TEST_F(TeamReportTest, QuarterbackAnalysisByPassType) {
  PlayerBioRecord& qb = Player(1, "Thrower");
  qb.OffPositionCode = "QB";
  PlayerAnalysisARecord& a = State().slots.PlayerAnalysisA(1, 1, 2);
  a.PassAttemptsByCall[2] = 10;
  a.CompletionsByCall[2] = 7;
  a.PassYardsByCall[2] = 80;
  a.PassTouchdownsByCall[2] = 1;
  Season(1).PassAttempts = 10;
  ReportText out;
  QBANALYSISREPORT(out);
  const auto lines = out.TakeLines();
  EXPECT_EQ(lines[0], " Home Town Quarterback Analysis");
  const long shorts = IndexOf(lines, " Short");
  ASSERT_GE(shorts, 0);
  // Index 2 of the by-call arrays is the Short row: 7 / 10 = 70.0, 80 / 7 = 11.4 yards a
  // completion, and 1 touchdown in 10 attempts = 10.0.
  EXPECT_EQ(lines[static_cast<std::size_t>(shorts)].substr(13),
            " 10   7  70.0   80 11.4   0   0.0    0   1  10.0 127.1");
  // A pass type never called shows zeros throughout, its rating included, with no division by its
  // zero attempts.
  EXPECT_EQ(lines[static_cast<std::size_t>(IndexOf(lines, " Screen"))].substr(13),
            "  0   0   0.0    0  0.0   0   0.0    0   0   0.0   0.0");
  // The arguments after the attempts are rates: 70 % complete, 8.0 yards an attempt, 10 %
  // touchdowns, no interceptions. The usual passer formula gives (2.0 + 1.25 + 2.0 + 2.375) / 6 *
  // 100 = 127.08, and the exact comparison needs it rounded to one decimal.
  EXPECT_DOUBLE_EQ(PassTypeRating(10, 70.0, 8.0, 10.0, 0.0), 127.1);
}

TEST_F(TeamReportTest, ReceiversNeedTargetsAndScramblesAreNoGains) {
  Player(1, "Catcher");
  Season(1).Receptions = 5;  // no targets: left out
  Player(2, "Target");
  Season(2).Receptions = 3;
  Season(2).PassTargets = 6;
  ReportText rec;
  RecANALYSISREPORT(rec);
  const auto rec_text = Joined(rec.TakeLines());
  EXPECT_EQ(rec_text.find("Catcher"), std::string::npos);
  EXPECT_NE(rec_text.find("Target"), std::string::npos);

  Player(3, "Runner");
  Season(3).RushAttempts = 20;
  Season(3).RushYards = 80;
  PlayerAnalysisBRecord& b = State().slots.PlayerAnalysisB(3, 1, 2);
  // Calls 1 and 7 make up the 20 attempts. The gains of call 7 are ignored but its rushes stay in
  // the divisor: 10 / 20 = 50.0, where counting its gains would give 14 / 20 = 70.0 and dropping
  // its rushes 10 / 16 = 62.5.
  b.RushesByCall[1] = 16;
  b.GainingRunsByCall[1] = 10;
  b.RushesByCall[7] = 4;
  b.GainingRunsByCall[7] = 4;
  ReportText run;
  RunAnalysisReport(run);
  const auto lines = run.TakeLines();
  const long total = IndexOf(lines, " Total");
  ASSERT_GE(total, 0);
  // 10 gains of 20 attempts: the four scrambles do not count.
  EXPECT_EQ(lines[static_cast<std::size_t>(total)].substr(13), " 20   80   4.0   50.0   0");
}

TEST_F(TeamReportTest, TabFiguresWorkedOutByHand) {
  PlayerStatsRecord& k = Season(1);
  Player(1, "Kicker");
  k.FieldGoalAttempts = 6;
  k.FieldGoalsMade = 4;
  // The bands go in pairs of made and tried: 3 of 4 is 75.0 and 1 of 2 is 50.0. Together they
  // match the 4 of 6 above, and 4 field goals make the 12 points.
  k.FieldGoalBands[1] = 3;
  k.FieldGoalBands[2] = 4;
  k.FieldGoalBands[3] = 1;
  k.FieldGoalBands[4] = 2;
  PlayerStatsRecord& p = Season(2);
  Player(2, "Punter");
  p.Punts = 10;
  p.PuntYards = 420;
  p.PuntReturnYardsAllowed = 60;
  p.Reserved83 = 2;
  PlayerStatsRecord& d = Season(3);
  Player(3, "Picker");
  d.Interceptions = 1;
  d.InterceptionReturnYardsTotal = 23;

  const auto kicking = TeamStatTabLines(3);
  // The heading and the kicker only: the punter and the picker have no kicks and get no row.
  ASSERT_EQ(kicking.size(), 2u);
  EXPECT_EQ(kicking[1].substr(10), "   0.0    6   4  66.7   75.0  50.0    0    12");
  const auto punting = TeamStatTabLines(4);
  ASSERT_EQ(punting.size(), 2u);
  // The gross average is 420 / 10 = 42.0. The net one takes off 60 return yards and 20 for each of
  // the 2 in Reserved83: (420 - 60 - 40) / 10 = 32.0.
  EXPECT_EQ(punting[1].substr(punting[1].size() - 15), "   32.0    42.0");
  const auto ints = TeamStatTabLines(8);
  ASSERT_EQ(ints.size(), 3u);
  // Unlike the two tabs above, this one closes with a team line even for a single player.
  EXPECT_EQ(ints[2], "Team         1  23 23.0   0  0");
}

}  // namespace
}  // namespace zentor
