// The schedule screen's work on the schedule in memory: the week view, one team's season,
// adding games, coaches, scores and the printed schedule. Nothing is saved until the screen's
// save.
#pragma once

#include <string>
#include <vector>

namespace zentor {

// A named team and its list text.
struct TeamEntry {
  long team = 0;
  std::string name;
};
// The named teams by name (an exchange sort on the names), and in team-number order.
std::vector<TeamEntry> TeamsByName();
std::vector<TeamEntry> TeamsByNumber();

// One row of the week grid: visitor, its coach, home, its coach, score.
struct SkedRow {
  long entry = 0;
  std::string cells[5];
};
// The games of ScheduleWeek with status "U", "P" or "N", in schedule order; fills WeekGames.
std::vector<SkedRow> ScheduleWeekRows();
// Games with status "P" or "U" over the whole schedule.
long ScheduleGameCount();

// One row of a team's season: week, opponent ("@" and the home team away, four blanks and the
// visitor at home) and score.
struct TeamSkedRow {
  std::string week, opponent, score;
};
std::vector<TeamSkedRow> TeamScheduleRows(long team);

// Row 1..WeekGameCount of the week grid: column 1 toggles the visitor's coach, column 3 the
// home coach.
void ToggleScheduleCoach(long row, long column);
// Marks the game of a week-grid row removed ("E").
void RemoveScheduleGame(long row);
// Appends an unplayed game in the shown week, both coaches computer.
void AddScheduleGame(long home, long visitor);
// Every game of the team gets a human coach on its side.
void SetFavoriteTeam(long team);
// Both coaches of every game "C" or "H".
void SetAllCoaches(const std::string& kind);
void EraseAllScores();
// Reads the schedule file and writes it back, which drops every change made since the save.
void RestoreOriginalSchedule();
// The printed schedule into the report file, with report kind "SCHEDULE"; false when the file
// could not be written.
bool WriteScheduleReport();

}  // namespace zentor
