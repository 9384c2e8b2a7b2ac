/*
 * Builds the printed team reports and the game and team lists that go with them. The shared league
 * state carries the selection: LoadGameScores filters by the selected team number, LoadReportTeam
 * puts a team into slot 1, and the section printers take no team argument. BuildTeamReports runs
 * these steps for a list of teams, or reports on the team already in place when the list is empty.
 * BuildReport then prints the chosen sections in a fixed order into one ReportText.
 * PrintTeamStats, the section written out here, also stores the derived lost fumbles back into the
 * team's record.
 */
#include "reports/team_report.h"

#include <algorithm>

#include "league/exchange_sort.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/record_file.h"
#include "model/team_files.h"
#include "reports/expanded_team_stats.h"
#include "reports/report_cells.h"
#include "reports/report_kinds.h"

namespace zentor {

using namespace cells;

// Finds the selected team's games by scanning the whole scores file, so they come back in file
// order. With no team selected or no readable file the list is empty.
std::vector<TeamGame> LoadGameScores() {
  const long team = State().sel.TeamNumber;
  std::vector<TeamGame> games;
  RecordFile file(LeagueFile(kScoresFile), kGameScoreRecordLength, false);
  if (!file.ok() || team == 0) return games;
  // The last record of the file is shorter than its slot; it still counts.
  const long records = RoundHalfEven(static_cast<double>(file.ByteLength()) / kGameScoreRecordLength);
  // The count is rounded rather than cut so that a short last record is included: a length of 2.8
  // records gives 3, where cutting would give 2.
  for (long r = 1; r <= records; ++r) {
    const auto rec = file.Read<GameScoreRecord>(r);
    if (rec.TeamNumber != team) continue;
    // Two neighbouring records share one game number, since records 5 and 6 both give 3.
    games.push_back({rec, Int(r / 2.0 + 0.5)});
  }
  return games;
}

// Builds one fixed-layout line: the record in wins, losses and ties, the team's points, the
// visitor mark, then the opponent and its points. Ties of zero leave a space in their place, so
// the points of games with and without ties line up.
std::string GameListLine(const TeamGame& game) {
  const GameScoreRecord& s = game.score;
  std::string line = PadLeft(NumText(s.Wins), 2) + "-" + PadRight(NumText(s.Losses), 2);
  line += s.Ties > 0 ? NumText(s.Ties) : " ";
  line += " " + PadLeft(NumText(s.Points), 2);
  line += s.Side == 1 ? std::string(kVisitorMark) : "  ";
  const long opponent = s.OpponentNumber;
  // The number comes from a file and is checked before it indexes the name table. Outside 1 to 192
  // the name is left blank and the score is still shown.
  const std::string name = opponent >= 1 && opponent <= 192 ? State().tables.TeamNames[opponent] : "";
  line += PadRight(Trim(name) + " " + NumText(s.OpponentPoints), 20);
  return line;
}

// Keeps one line per game in the same order, which PrintTeamStats relies on to number the games by
// position.
std::vector<std::string> GameListLines(const std::vector<TeamGame>& games) {
  std::vector<std::string> lines;
  lines.reserve(games.size());
  for (const TeamGame& g : games) lines.push_back(GameListLine(g));
  return lines;
}

// Unused team numbers have an empty name and are left out. The sort compares names but moves the
// numbers, so the result can be used directly as a list of teams to report on.
std::vector<long> TeamListOrder() {
  const auto& names = State().tables.TeamNames;
  std::vector<long> teams;
  for (long t = 1; t <= 192; ++t)
    if (!names[t].empty()) teams.push_back(t);
  ExchangeSort(teams, [&](long a, long b) { return names[a] > names[b]; });
  return teams;
}

void LoadReportTeam(long team) {
  auto& st = State();
  st.game.GameInProgress = "N";
  // The player flags of team slot 1 are emptied in entries 2 and 3 before loading, so that nothing
  // from the team reported before is left in them.
  for (long p = 0; p <= 76; ++p) {
    st.slots.PlayerFlagsRec(p, 1, 2) = PlayerFlagsRecord{};
    st.slots.PlayerFlagsRec(p, 1, 3) = PlayerFlagsRecord{};
  }
  // LoadTeam takes no arguments, so the team and the slot have to be selected in the state before
  // it is called.
  st.sel.TeamNumber = team;
  st.sel.TeamSlot = 1;
  LoadTeam();
}

// Expects the team to be in slot 1 already. The game lines are used by the team statistics section
// and by no other.
void BuildReport(ReportText& out, const TeamReportChoice& choice,
                 const std::vector<std::string>& game_lines) {
  auto& st = State();
  // A reference into the shared state: assigning to it sets the report kind there, which is why it
  // is done ahead of the printing call in each section. The last kind set stays in place on
  // return.
  auto& kind = st.play.ReportKind;
  const auto section = [&](int s) { return choice.section[s]; };
  if (section(kTeamStatsSection)) {
    kind = TeamStatsReportKind;
    PrintTeamStats(out, game_lines);
    out.Line();
  }
  if (section(kPlayerStatsSection)) {
    kind = kTeamReportKind;
    st.sel.TeamSlot = 1;
    // The choice between real and other statistics is passed on through the state, with 1 for real
    // and 2 otherwise. The team statistics section above does not consult it.
    st.sel.StatSet = choice.real_stats ? 1 : 2;
    // Cleared for each team, because several teams may be printed in one run and the longest
    // reception of one must not be there when the next begins.
    st.play.BoxTeamTotals.LongestReception = 0;
    DiskPrintTeamStats(out);
    out.Line();
  }
  if (section(kRosterSection)) {
    kind = kRosterReportKind;
    RosterPrint(out);
    out.Line();
  }
  if (section(kDepthChartSection)) {
    kind = DepthChartReportKind;
    DEPTHPRINT(out);
    out.Line();
  }
  if (section(kSalariesSection)) {
    kind = kSalaryReportKind;
    SALARYREPORT(out);
    out.Line();
  }
  if (section(kQbAnalysisSection)) {
    kind = QbAnalysisReportKind;
    QBANALYSISREPORT(out);
    out.Line();
  }
  if (section(kReceiverAnalysisSection)) {
    kind = ReceiverAnalysisReportKind;
    RecANALYSISREPORT(out);
    out.Line();
  }
  if (section(kRunAnalysisSection)) {
    kind = RunAnalysisReportKind;
    RunAnalysisReport(out);
    out.Line();
  }
}

std::vector<std::string> BuildTeamReports(const TeamReportChoice& choice, const std::vector<long>& teams) {
  auto& st = State();
  ReportText out;
  // An empty list means the team already selected and loaded: its games are read, but no team is
  // loaded again.
  if (teams.empty()) {
    st.sel.TeamSlot = 1;
    BuildReport(out, choice, GameListLines(LoadGameScores()));
    return out.TakeLines();
  }
  const long kept = st.sel.TeamNumber;
  for (long team : teams) {
    // The number must be set before the games are read, because LoadGameScores takes the team from
    // the state and not from an argument.
    st.sel.TeamNumber = team;
    const std::vector<TeamGame> games = LoadGameScores();
    if (st.tables.TeamNames[team].empty()) continue;
    LoadReportTeam(team);
    BuildReport(out, choice, GameListLines(games));
  }
  // The loop overwrote the selected number, so the one the caller had chosen is put back.
  st.sel.TeamNumber = kept;
  return out.TakeLines();
}

// --- team statistics ---

namespace {

constexpr std::string_view kGameSeparator = "  | ";
// The heading, the rule under it, the table rows and the padding of game-only lines are all
// measured from this width. With two figures of 7 the table is 36 characters wide.
constexpr std::size_t kRowLabelWidth = 22;
constexpr std::string_view kNoGamesLine = "No games played yet this season.";
constexpr std::string_view kAgainstLabel = "Against";
constexpr std::string_view kChallengeLabel = "Replay challenges won: ";
// Game lines that stand on lines of their own, between rows of the table.
constexpr long kOwnLineGames[] = {8, 13, 23, 26};
// Further game lines are left out. The limit agrees with the last entry of the list above, so game
// 26 gets a line of its own and closes the games column.
constexpr long kGamesShown = 26;

// One table row with the team's figure beside its opponents'. The ratio flag selects one decimal
// place and is false for plain counts.
struct StatRow {
  std::string_view label;
  double team = 0, opponents = 0;
  bool ratio = false;
};

std::string Value(double x, bool ratio) {
  // Both forms are 7 wide, so counts and ratios share a column. Counts arrive as doubles and lose
  // any fraction here.
  return ratio ? F(x, "##0.0", 7) : Plain(static_cast<long>(x), 7);
}

}  // namespace

// Prints the team in slot 1, reading the miscellaneous figures at index 2 throughout. The season
// table and the game list are printed side by side, one game next to a row while games remain.
void PrintTeamStats(ReportText& out, const std::vector<std::string>& game_lines) {
  namespace k = season_total;
  auto& st = State();
  const TeamRecord& team = st.slots.TeamRec[1];
  TeamMiscRecord& misc = st.slots.TeamMiscRec[1];
  const auto& v = team.SeasonTotals;

  out.Print(NumText(team.BaseYear)).Print(" ").Print(team.City.str());
  // The nickname is left out when it equals the city, which would otherwise be printed twice.
  if (team.Nickname.str() != team.City.str()) out.Print(" ").Print(team.Nickname.str());
  out.Print("   ").Print(NumText(team.Wins)).Print("-").Print(NumText(team.Losses));
  if (team.Ties > 0) out.Print("-").Print(NumText(team.Ties));
  out.EndLine().Line().Line();
  // Without games the header is followed by this one message, and the return comes before the lost
  // fumbles are worked out and stored.
  if (long{team.Wins} + team.Losses + team.Ties == 0) {
    out.Line(kNoGamesLine);
    return;
  }

  // Scoring by period.
  out.Print("Scoring").Tab(18);
  for (std::string_view h : {"1st", "2nd", "3rd", "4th", "OT"}) out.Right(h, 5);
  out.Right("Total", 7).EndLine();
  // The name is cut to 15 characters so that it ends before column 18, where the period scores
  // begin.
  out.Print(team.City.str().substr(0, 15)).Tab(18);
  // The fifth period stands under the overtime heading. The width of 5 matches the headings above,
  // as 7 does for the total.
  for (long p = 1; p <= 5; ++p) out.Print(Plain(misc.PeriodPointsFor(p, 2), 5));
  out.Print(Plain(v[k::kPointsFor], 7)).EndLine();
  out.Print(kAgainstLabel).Tab(18);
  for (long p = 1; p <= 5; ++p) out.Print(Plain(misc.PeriodPointsAgainst(p, 2), 5));
  out.Print(Plain(v[k::kPointsAgainst], 7)).EndLine();
  out.Line().Line();

  // The lost fumbles of the season are what the turnovers leave after the interceptions.
  misc.FumblesLost[2] = ClampByte(v[k::kOwnTurnovers] - v[k::kOwnInterceptionsThrown]);
  // With 20 turnovers and 13 interceptions, 7 fumbles were lost. Both fields have to be stored
  // before the table is built, because the Fumbles Lost row reads them back.
  misc.OpponentFumblesLost[2] = ClampByte(v[k::kOppTurnovers] - v[k::kOppInterceptionsThrown]);

  const auto own = [&](long i) { return static_cast<double>(v[i]); };
  const auto ratio = [](double a, double b) { return RatioTenth(a, b); };
  const auto pct = [](double a, double b) { return Percent(a, b); };
  // The total is added up from the three kinds of first down, so it agrees with the rows listed
  // directly below it.
  const double fd_own = misc.RunFirstDowns[2] + misc.PassFirstDowns[2] + misc.PenaltyFirstDowns[2];
  const double fd_opp =
      misc.OpponentRunFirstDowns[2] + misc.OpponentPassFirstDowns[2] + misc.OpponentPenaltyFirstDowns[2];
  // The order of the rows also decides which game appears beside which figure, so adding or moving
  // a row shifts the pairing with the own-line games.
  const std::vector<StatRow> rows = {
      {"Points", own(k::kPointsFor), own(k::kPointsAgainst)},
      {"First Downs", fd_own, fd_opp},
      {"  Rushing", double(misc.RunFirstDowns[2]), double(misc.OpponentRunFirstDowns[2])},
      {"  Passing", double(misc.PassFirstDowns[2]), double(misc.OpponentPassFirstDowns[2])},
      {"  By Penalty", double(misc.PenaltyFirstDowns[2]), double(misc.OpponentPenaltyFirstDowns[2])},
      {"Penalties", own(k::kOwnPenalties), own(k::kOppPenalties)},
      {"Penalty Yards", own(k::kOwnPenaltyYards), own(k::kOppPenaltyYards)},
      {"Rushing Att", own(k::kOwnRushAttempts), own(k::kOppRushAttempts)},
      {"Rushing Yards", own(k::kOwnRushYards), own(k::kOppRushYards)},
      {"Yards per Rush", ratio(own(k::kOwnRushYards), own(k::kOwnRushAttempts)),
       ratio(own(k::kOppRushYards), own(k::kOppRushAttempts)), true},
      {"Rushing TDs", own(k::kOwnRushTouchdowns), own(k::kOppRushTouchdowns)},
      {"Pass Attempts", own(k::kOwnPassAttempts), own(k::kOppPassAttempts)},
      {"Completions", own(k::kOwnPassCompletions), own(k::kOppPassCompletions)},
      {"Completion Pct", pct(own(k::kOwnPassCompletions), own(k::kOwnPassAttempts)),
       pct(own(k::kOppPassCompletions), own(k::kOppPassAttempts)), true},
      {"Interceptions", own(k::kOwnInterceptionsThrown), own(k::kOppInterceptionsThrown)},
      {"Interception Pct", pct(own(k::kOwnInterceptionsThrown), own(k::kOwnPassAttempts)),
       pct(own(k::kOppInterceptionsThrown), own(k::kOppPassAttempts)), true},
      {"Passing TDs", own(k::kOwnPassTouchdowns), own(k::kOppPassTouchdowns)},
      {"Touchdown Pct", pct(own(k::kOwnPassTouchdowns), own(k::kOwnPassAttempts)),
       pct(own(k::kOppPassTouchdowns), own(k::kOppPassAttempts)), true},
      {"Passing Yards", own(k::kOwnPassYards), own(k::kOppPassYards)},
      {"Times Sacked", own(k::kOwnTimesSacked), own(k::kOppTimesSacked)},
      {"Punt Returns", own(k::kOwnPuntReturns), own(k::kOppPuntReturns)},
      {"Punt Return Yards", own(k::kOwnPuntReturnYards), own(k::kOppPuntReturnYards)},
      {"Avg Punt Return", ratio(own(k::kOwnPuntReturnYards), own(k::kOwnPuntReturns)),
       ratio(own(k::kOppPuntReturnYards), own(k::kOppPuntReturns)), true},
      {"Kick Returns", own(k::kOwnKickoffReturns), own(k::kOppKickoffReturns)},
      {"Kick Return Yards", own(k::kOwnKickoffReturnYards), own(k::kOppKickoffReturnYards)},
      {"Avg Kick Return", ratio(own(k::kOwnKickoffReturnYards), own(k::kOwnKickoffReturns)),
       ratio(own(k::kOppKickoffReturnYards), own(k::kOppKickoffReturns)), true},
      {"Punts", own(k::kOwnPunts), own(k::kOppPunts)},
      {"Punt Yards", own(k::kOwnPuntYards), own(k::kOppPuntYards)},
      {"Avg Punt", ratio(own(k::kOwnPuntYards), own(k::kOwnPunts)),
       ratio(own(k::kOppPuntYards), own(k::kOppPunts)), true},
      {"Field Goal Att", own(k::kOwnFieldGoalsTried), own(k::kOppFieldGoalsTried)},
      {"Field Goals Made", own(k::kOwnFieldGoalsMade), own(k::kOppFieldGoalsMade)},
      {"Field Goal Pct", pct(own(k::kOwnFieldGoalsMade), own(k::kOwnFieldGoalsTried)),
       pct(own(k::kOppFieldGoalsMade), own(k::kOppFieldGoalsTried)), true},
      {"Third Down Att", own(k::kOwnThirdDownAttempts), own(k::kOppThirdDownAttempts)},
      {"Third Down Conv", own(k::kOwnThirdDownConversions), own(k::kOppThirdDownConversions)},
      {"Third Down Pct", pct(own(k::kOwnThirdDownConversions), own(k::kOwnThirdDownAttempts)),
       pct(own(k::kOppThirdDownConversions), own(k::kOppThirdDownAttempts)), true},
      {"Fourth Down Att", double(misc.FourthDownAttempts[2]), double(misc.OpponentFourthDownAttempts[2])},
      {"Fourth Down Conv", double(misc.FourthDownConversions[2]),
       double(misc.OpponentFourthDownConversions[2])},
      {"Fourth Down Pct", pct(misc.FourthDownConversions[2], misc.FourthDownAttempts[2]),
       pct(misc.OpponentFourthDownConversions[2], misc.OpponentFourthDownAttempts[2]), true},
      {"Safeties", own(k::kOwnSafeties), own(k::kOppSafeties)},
      {"Fumbles", own(k::kOwnFumbles), own(k::kOppFumbles)},
      {"Fumbles Lost", double(misc.FumblesLost[2]), double(misc.OpponentFumblesLost[2])},
      {"Turnovers", own(k::kOwnTurnovers), own(k::kOppTurnovers)},
  };

  out.Print(PadRight("Team Statistics", kRowLabelWidth)).Right("Team", 7).Right("Opp", 7);
  out.Print(kGameSeparator).Print("Games").EndLine();
  out.Line(std::string(kRowLabelWidth + 14, '-'));

  const long games = static_cast<long>(std::min<std::size_t>(game_lines.size(), kGamesShown));
  long next_game = 1;
  // The counter moves on even when no game is left, so it tracks positions in the games column
  // rather than games printed.
  const auto game_beside = [&](ReportText& o) {
    if (next_game <= games)
      o.Print(kGameSeparator).Print(game_lines[static_cast<std::size_t>(next_game - 1)]);
    ++next_game;
  };
  for (const StatRow& row : rows) {
    // Games 1 to 7 stand beside the first seven rows, game 8 gets its own line before Rushing Att,
    // and game 9 stands beside that row. In the same way game 13 comes before Pass Attempts. If
    // there is no such game, no line is printed.
    if (std::find(std::begin(kOwnLineGames), std::end(kOwnLineGames), next_game) != std::end(kOwnLineGames)) {
      if (next_game <= games) {
        // One space and 35 more make 36, the width of a label and two figures, so the separator
        // falls under those of the ordinary rows.
        out.Print(" ").Print(std::string(kRowLabelWidth + 13, ' '));
        game_beside(out);
        out.EndLine();
      } else {
        ++next_game;
      }
    }
    out.Print(PadRight(row.label, kRowLabelWidth)).Print(Value(row.team, row.ratio));
    out.Print(Value(row.opponents, row.ratio));
    game_beside(out);
    out.EndLine();
  }
  out.Line();

  // Total offence.
  const double yards_own = own(k::kOwnRushYards) + own(k::kOwnPassYards) - own(k::kOwnSackYardsLost);
  const double yards_opp = own(k::kOppRushYards) + own(k::kOppPassYards) - own(k::kOppSackYardsLost);
  // Sacks are plays too: 450 runs, 500 passes and 35 sacks make 985, and 5090 yards over them are
  // about 5.2 per play.
  const double plays_own = own(k::kOwnRushAttempts) + own(k::kOwnPassAttempts) + own(k::kOwnTimesSacked);
  const double plays_opp = own(k::kOppRushAttempts) + own(k::kOppPassAttempts) + own(k::kOppTimesSacked);
  const auto per_play = [](double yards, double plays) {
    // Zero yards give 0 at once, so a side with neither yards nor plays never reaches the
    // division.
    return yards == 0 ? 0.0 : RatioTenth(yards, plays);
  };
  out.Print(PadRight("Total Yards", kRowLabelWidth))
      .Print(Value(yards_own, false))
      .Print(Value(yards_opp, false));
  out.EndLine();
  out.Print(PadRight("Yards per Play", kRowLabelWidth)).Print(Value(per_play(yards_own, plays_own), true));
  out.Print(Value(per_play(yards_opp, plays_opp), true)).EndLine();

  // Printed as won over made, such as 3/5, and left out when no challenge was made.
  if (misc.ChallengesMade[2] > 0) {
    out.Print(kChallengeLabel).Print(NumText(misc.ChallengesWon[2])).Print("/");
    out.Print(NumText(misc.ChallengesMade[2])).EndLine();
  }
  out.Line().Line();
}

}  // namespace zentor
