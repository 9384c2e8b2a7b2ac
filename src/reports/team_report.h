// The team report: one team's season as text, in sections the user ticks (team statistics,
// player statistics, roster, depth chart, salaries, and the quarterback, receiver and run
// analyses), for the team in slot 1 or for every team in turn; and the list of the team's
// played games, which the team statistics print beside their table.
#pragma once

#include <string>
#include <vector>

#include "model/game_records.h"
#include "reports/box_score.h"

namespace zentor {

// One played game of the team: its score record and its number in the scores file.
struct TeamGame {
  GameScoreRecord score;
  long game_number = 0;
};

// The score records of team TeamNumber in the league's scores file, in file order (records
// 2g-1 and 2g are game g).
std::vector<TeamGame> LoadGameScores();

// The mark before the opponent's name when the team was the visitor.
inline constexpr std::string_view kVisitorMark = "@ ";
// One line of the game list: record after the game, points, where, opponent and his points.
std::string GameListLine(const TeamGame& game);
std::vector<std::string> GameListLines(const std::vector<TeamGame>& games);

// The sections of the team report, in the order they are written (1-based, as the boxes).
enum TeamReportSection {
  kTeamStatsSection = 1,
  kPlayerStatsSection,
  kRosterSection,
  kDepthChartSection,
  kSalariesSection,
  kQbAnalysisSection,
  kReceiverAnalysisSection,
  kRunAnalysisSection,
};
inline constexpr int kTeamReportSections = 8;

struct TeamReportChoice {
  bool section[kTeamReportSections + 1] = {};  // 1..8
  bool real_stats = false;  // player statistics of the real-life season (set 1), else the computer season
};

// Writes the ticked sections of the team in slot 1 (TeamNumber), each followed by an empty
// line, and sets ReportKind before each; `game_lines` is the team's game list.
void BuildReport(ReportText& out, const TeamReportChoice& choice, const std::vector<std::string>& game_lines);

// The team in slot 1 becomes `team` (TeamNumber, slot 1 loaded, not in a game).
void LoadReportTeam(long team);

// The teams of the team list in list order: every named team number, by name.
std::vector<long> TeamListOrder();

// The whole report for the teams given in turn (each loaded into slot 1), or for the team in
// slot 1 when `teams` is empty. TeamNumber is restored afterwards; slot 1 keeps the last team.
std::vector<std::string> BuildTeamReports(const TeamReportChoice& choice, const std::vector<long>& teams);

// --- the sections (each writes the team in slot 1, TeamNumber) ---

// The team's season totals against its opponents' with its games down the right-hand side.
void PrintTeamStats(ReportText& out, const std::vector<std::string>& game_lines);
// The roster by position group with the players' ratings; the three line writers print player
// LoopIndex and nothing for a player of another team.
void RosterPrint(ReportText& out);
void OFFENSEPRINT(ReportText& out);
void LINEMANPRINT(ReportText& out);
void DEFENSEPRINT(ReportText& out);
// The seven offensive and seven defensive platoons with each platoon's strength.
void DEPTHPRINT(ReportText& out);
// The players by salary, highest first, three to a line, and the payroll.
void SALARYREPORT(ReportText& out);
// The computer season broken down by the kind of play called.
void QBANALYSISREPORT(ReportText& out);
void RecANALYSISREPORT(ReportText& out);
void RunAnalysisReport(ReportText& out);

// The standard rating of a passing line from its percentages (each already to one decimal) and
// its yards per attempt; 0 without attempts.
double PassTypeRating(long attempts, double completion_pct, double yards_per_attempt, double touchdown_pct,
                      double interception_pct);

}  // namespace zentor
