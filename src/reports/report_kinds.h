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
// marker also sets ReportKind to the whole line for the lines after it.
inline constexpr std::string_view ReportControlMarker = "~";

}  // namespace zentor
