// The report hand-over: every report producer writes the report file, stores one of these
// kinds in `ReportKind` and shows the report viewer (ShowStatReport). The viewer emphasises
// title and heading lines by the kind; each code differs from every other.
#pragma once

#include <string_view>

namespace zentor {

// Kinds with a text of their own.
inline constexpr std::string_view kStandingsReportKind = "STANDINGS";
inline constexpr std::string_view kRecordsReportKind = "RECORDS";
inline constexpr std::string_view kPowerReportKind = "POWER";
inline constexpr std::string_view kInjuriesReportKind = "INJURIES";
inline constexpr std::string_view kDirectoryReportKind = "DIRECTORY";
inline constexpr std::string_view kSalaryReportKind = "SALARY";
inline constexpr std::string_view kPlayTextReportKind = "PLAYTEXT";
inline constexpr std::string_view kScheduleReportKind = "SCHEDULE";
inline constexpr std::string_view kRosterReportKind = "ROSTER";
inline constexpr std::string_view kTeamReportKind = "TEAMREPORT";
// A plain report: only the first line and the period lines are emphasised.
inline constexpr std::string_view kPlainReportKind = "";

// The other kinds.
inline constexpr std::string_view BoxScoreReportKind = "BOXSCORE";
inline constexpr std::string_view PlayByPlayReportKind = "PLAYBYPLAY";
inline constexpr std::string_view ScoutingReportKind = "SCOUTING";
inline constexpr std::string_view DatabaseReportKind = "DATABASE";
inline constexpr std::string_view DraftLogReportKind = "DRAFTLOG";
inline constexpr std::string_view DraftListReportKind = "DRAFTLIST";
inline constexpr std::string_view BigGamesReportKind = "BIGGAMES";  // the big-games file's name
inline constexpr std::string_view AwardsReportKind = "AWARDS";
inline constexpr std::string_view CareerToolsReportKind = "CAREERTOOLS";
inline constexpr std::string_view WeeklyReportKind = "WEEKLY";
inline constexpr std::string_view LeadersReportKind = "LEADERS";
inline constexpr std::string_view InjuryReportKind = "TEAMINJURIES";
inline constexpr std::string_view CompareReportKind = "COMPARE";
inline constexpr std::string_view TeamStatsReportKind = "TEAMSTATS";
inline constexpr std::string_view QbAnalysisReportKind = "QBANALYSIS";
inline constexpr std::string_view ReceiverAnalysisReportKind = "RECEIVERANALYSIS";
inline constexpr std::string_view RunAnalysisReportKind = "RUNANALYSIS";
inline constexpr std::string_view DepthChartReportKind = "DEPTHCHART";

// A report line that starts with this character is a control line: never shown, printed,
// saved or put into a web page. In print it ends the printout so far; one longer than the
// marker also sets ReportKind, to the kind code written after the marker, for the lines after it.
inline constexpr std::string_view ReportControlMarker = "~";

// Headings the viewer emphasises. Each producer writes its headings with these texts.
namespace report_headings {
// Period lines of game reports start with "1st", "2nd", "3rd", "4th" or one of these.
inline constexpr std::string_view kOvertimePeriod = "Overtime";
inline constexpr std::string_view kFinalPeriod = "Final";
// The weekly report's games heading and its five group headings.
inline constexpr std::string_view kWeekly[6] = {
    "Games",           "Rushing Leaders",   "Receiving Leaders",
    "Passing Leaders", "Defensive Leaders", "Special Teams Leaders"};
// The depth chart's run-block and pass-block lines (bold) and its platoon headings (underlined).
inline constexpr std::string_view kDepthChartBold[2] = {"Run Block", "Pass Block"};
inline constexpr std::string_view kDepthChartUnderlined[2] = {"Offensive Platoons", "Defensive Platoons"};
// The last characters of the analysis tables' heading lines.
inline constexpr std::string_view kQbAnalysisEnding = "Rate";
inline constexpr std::string_view kReceiverRunAnalysisEnding = "TD";
// The award lists' heading lines.
inline constexpr std::string_view kAwards[3] = {"Offense", "Defense", "Special Teams"};
// A line of the passing and rushing text display that starts with this mark is a heading.
inline constexpr std::string_view kPlayTextMark = "*";
// The chart headings of the team comparison.
inline constexpr std::string_view kCompare[8] = {
    "Run", "Pass", "Total", "Points", "First Downs", "Turnovers", "Penalties", "Time of Possession"};
// The draft log's round heading and its position headings (upper-case at the start of a line).
inline constexpr std::string_view kDraftRound = "ROUND ";
inline constexpr std::string_view kDraftPositions[15] = {
    "QUARTERBACKS", "RUNNING BACKS", "WIDE RECEIVERS", "TIGHT ENDS", "CENTERS",
    "GUARDS",       "TACKLES",       "OFFENSE",        "DEFENSE",    "LINEBACKERS",
    "CORNERBACKS",  "SAFETIES",      "KICKERS",        "PUNTERS",    "RETURNERS"};
// The salary reports' total line (upper-case at the start of a line).
inline constexpr std::string_view kSalaryTotal = "PAYROLL";
// The league leaders report: its section heading and its category headings (upper-case).
inline constexpr std::string_view kLeadersSection = "LEAGUE LEADERS";
inline constexpr std::string_view kLeadersCategories[12] = {
    "PASSING", "RUSHING", "RECEIVING", "SCORING",      "INTERCEPTIONS", "SACKS",
    "TACKLES", "KICKING", "PUNTING",   "KICK RETURNS", "PUNT RETURNS",  "ALL PURPOSE"};
// The team statistics' headings: "Team" and the opponents'.
inline constexpr std::string_view kTeamStats[2] = {"Team", "Opponents"};
// The roster's group headings.
inline constexpr std::string_view kRosterGroups[6] = {"Running Backs",  "Quarterbacks", "Receivers",
                                                      "Offensive Line", "Defense",      "Specialists"};
// The standings' division heading lines end with one of these.
inline constexpr std::string_view kStandingsEndings[2] = {"Conference", "Internet"};
// The box score's section headings; in print "Sacks" too.
inline constexpr std::string_view kBoxScoreSections[11] = {
    "Rushing", "Receiving",    "Passing",      "Fumbles", "Interceptions", "Tackles",
    "Defense", "Kick Returns", "Punt Returns", "Kicking", "Punting"};
inline constexpr std::string_view kBoxScorePrintSection = "Sacks";
// A line above one that starts with this separator is bold.
inline constexpr std::string_view kSeparator = "-----";
}  // namespace report_headings

}  // namespace zentor
