// What the roster screen does to a team and its files: releasing players to the free agents,
// erasing players and lineups, the injury and salary reports, resetting statistics and
// salaries, a week off, and the payroll. All work on the team slot `TeamSlot`.
#pragma once

#include <string>
#include <vector>

namespace zentor {

inline constexpr long kMaxRosterPlayers = 75;

// True when FormMode is a game mode (it begins with "GAME").
bool RosterInGameMode();
// The team the slot's players belong to: the slot's team in game mode, else TeamNumber.
long RosterTeam();
// Players 1..75 of the slot whose TeamByte is `team`.
long CountTeamPlayers(long slot, long team);

// Takes player `p` out of every lineup place and special-team role of the slot and marks him
// released (TeamByte 255).
void ClearPlayerPlaces(long slot, long p);
// Appends the player's seven records to the free-agent file after its last record (a partly
// written last record counts as one). False when the file could not be written.
bool AppendPlayerToAgents(long slot, long p);
// Release Player: the two steps above; the pool in memory is marked to be read again.
bool ReleasePlayer(long slot, long p);
// Release All Players: every player of `team` on the slot goes to the free agents (empty and
// already released places add nothing to the file), then the team is saved and reloaded with no
// players. Returns the number of players released, -1 when the free-agent file could not be
// written (then neither it nor the team changed).
long ReleaseAllPlayers(long slot, long team);
// Erase Player: the place becomes vacant, names and codes empty, both seasons blank.
void ErasePlayer(long slot, long p);
// Erase Lineups: every platoon place and (outside a game) every special-team role emptied.
void EraseLineups(long slot);

// The reports' lines.
std::vector<std::string> InjuryReportLines(long slot, long team);
std::vector<std::string> SalaryReportLines(long slot, long team);

// Reset Stats on team TeamNumber of slot TeamSlot: saves the team, blanks its players' computer
// season and the team's season counters on file, and reloads it. False when a file could not be
// written (the league files then are as they were).
bool ResetTeamStatistics();
// Week Off: every injury of the slot's players 1..RosterSize one game shorter.
void WeekOff(long slot);
// Reset Salaries: every player 1..RosterSize gets his salary from the salary formula.
void ResetSalaries(long slot);

struct Payroll {
  long players = 0;
  long salaries = 0;  // thousands
};
// The count and salary sum of `team` on the slot; out-of-range salaries are repaired to 0 and
// a roster size above 75 is cut to 75 on the way.
Payroll ComputePayroll(long slot, long team);

}  // namespace zentor
