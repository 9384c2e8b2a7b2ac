// The league-wide texts of the main menu: the main screen's standings and leaders, and the
// reports of its Reports menu (full standings, record book, power rankings, injuries, salary
// cap, directory), each written to the report file for the viewer. No windows here: the web
// site builder calls BuildStandings and BuildRecords too.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/team_records.h"
#include "model/types.h"

namespace zentor {

// Divisions in the order the standings list them: the first conference's four, the second's,
// then the rest.
inline constexpr std::array<long, 18> kStandingsDivisionOrder = {1,  2,  3,  7,  4,  5,  6,  8,  9,
                                                                 10, 11, 12, 13, 14, 15, 16, 17, 18};

// The league's standings order: every position 1..192 holds a team number, named teams by
// their winning key (highest first, equal keys in team-number order), empty numbers last.
struct StandingsOrder {
  Vb<long, 0, 192> team;           // by position
  Vb<double, 0, 192> key;          // by team number; -99 for an empty number
  Vb<long, 0, 192> division;       // by team number; 0 for an empty number
  Vb<long, 0, 18> division_teams;  // named teams per division
  Vb<TeamRecord, 0, 192> record;   // by team number, as read from TEAMS
};
// Reloads the team list and reads every named team's record.
StandingsOrder ComputeStandingsOrder();

// The main screen's texts into StandingsNewsLines and LeaderNewsLines.
void BuildMainMenuStandings();
void BuildLeaders();

// The Reports menu. Each writes the report file and returns its lines; BuildStandings also
// sets ReportKind ("STANDINGS"), the others leave the kind to their caller.
std::vector<std::string> BuildStandings();
std::vector<std::string> BuildRecords();
std::vector<std::string> BuildPowerRankings();
std::vector<std::string> BuildInjuryReport();
// Empty, with nothing written, when the league plays without a salary cap.
std::vector<std::string> BuildSalaryCapReport();
std::vector<std::string> BuildLeagueDirectory();

// The player database of the Database item: every rostered player of the named teams, then
// the free agents, into DatabaseBios, DatabaseStats (sets 1 and 2), EntryTeamAbbrevs and
// DatabaseCount. Teams still in an older player-file format are rewritten first.
void LoadPlayerDatabase();

}  // namespace zentor
