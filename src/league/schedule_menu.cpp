/*
 * Works on the schedule table in the league state, whose entries are numbered from 1 to
 * ScheduleCount. ScheduleWeekRows builds the week grid and notes in WeekGames which entry each row
 * shows; ToggleScheduleCoach and RemoveScheduleGame go back from row to entry through that map, so
 * it must be filled for the shown week first. A removed game keeps its place and only changes
 * status, which leaves the map and the other entry numbers valid. RestoreOriginalSchedule goes to
 * the schedule file and WriteScheduleReport to the report file; the other edits stay in memory.
 */
#include "league/schedule_menu.h"

#include <string>
#include <utility>
#include <vector>

#include "league/exchange_sort.h"
#include "model/arith.h"
#include "model/file_problems.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "reports/report_file.h"
#include "reports/report_kinds.h"

namespace zentor {
namespace {

// The reference is into the shared table, so a write through it changes the schedule itself.
ScheduleRecord& Entry(long i) {
  return State().tables.ScheduleGames[i];
}

// A game marked "E" fails this test, so it stays in the table but leaves the lists.
bool Shown(const ScheduleRecord& game) {
  const std::string status = game.GameStatus.str();
  return status == "U" || status == "P" || status == "N";
}

std::string CoachText(const FixedText<1>& coach) {
  if (coach == "H") return "Human";
  if (coach == "C") return "Computer";
  return "";
}

std::string TrimRight(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// The schedule entry of row 1..WeekGameCount of the week grid, or 0.
long RowEntry(long row) {
  // The bounds are those of the last ScheduleWeekRows call. 0 can mean no game because entries
  // start at 1.
  const PlayState& p = State().play;
  return row >= 1 && row <= p.WeekGameCount ? p.WeekGames[row] : 0;
}

}  // namespace

// Unnamed teams are skipped, so a position in the list is not a team number; take the number from
// the entry.
std::vector<TeamEntry> TeamsByNumber() {
  std::vector<TeamEntry> teams;
  for (long team = 1; team <= 192; ++team) {
    const std::string name = TrimRight(State().tables.TeamNames[team]);
    if (!name.empty()) teams.push_back({team, name});
  }
  return teams;
}

std::vector<TeamEntry> TeamsByName() {
  std::vector<TeamEntry> teams = TeamsByNumber();
  ExchangeSort(teams, [](const TeamEntry& a, const TeamEntry& b) { return a.name > b.name; });
  return teams;
}

std::vector<SkedRow> ScheduleWeekRows() {
  LeagueState& s = State();
  PlayState& p = s.play;
  const bool ticker = s.settings.TickerOn == "YES";
  std::vector<SkedRow> rows;
  // The old map goes before the count restarts, so a row of the week shown before cannot be taken
  // for a current one.
  p.WeekGames.clear();
  p.WeekGameCount = 0;
  for (long i = 1; i <= s.tables.ScheduleCount; ++i) {
    const ScheduleRecord& game = Entry(i);
    if (game.GameWeek != p.ScheduleWeek || !Shown(game)) continue;
    SkedRow row;
    row.entry = i;
    row.cells[0] = s.tables.TeamNames[game.VisitorTeam];
    row.cells[1] = CoachText(game.VisitorCoachKind);
    row.cells[2] = s.tables.TeamNames[game.HomeTeam];
    row.cells[3] = CoachText(game.HomeCoachKind);
    // Only a played game fills the score cell, and with the ticker on it says "Played" in place of
    // the result.
    if (game.GameStatus == "P") row.cells[4] = ticker ? "Played" : game.ResultScore.str();
    // The map counts from 1 and the vector from 0: if entries 4 and 9 fall in the week,
    // WeekGames[1] is 4 and belongs to rows[0], WeekGames[2] is 9.
    p.WeekGames[++p.WeekGameCount] = i;
    rows.push_back(std::move(row));
  }
  return rows;
}

long ScheduleGameCount() {
  const LeagueTables& t = State().tables;
  long n = 0;
  for (long i = 1; i <= t.ScheduleCount; ++i) {
    const std::string status = t.ScheduleGames[i].GameStatus.str();
    // "N" games are not counted although the grid shows them, so this total can be below the
    // number of rows.
    if (status == "P" || status == "U") ++n;
  }
  return n;
}

std::vector<TeamSkedRow> TeamScheduleRows(long team) {
  const LeagueTables& t = State().tables;
  std::vector<TeamSkedRow> rows;
  // One pass per week gives week order even though added games stand at the end of the table.
  for (long week = 1; week <= 25; ++week) {
    for (long i = 1; i <= t.ScheduleCount; ++i) {
      const ScheduleRecord& game = t.ScheduleGames[i];
      if (game.GameWeek != week || !Shown(game)) continue;
      if (game.VisitorTeam != team && game.HomeTeam != team) continue;
      TeamSkedRow row;
      row.week = NumText(week);
      if (game.VisitorTeam == team) {
        row.opponent = "@" + t.TeamNames[game.HomeTeam].substr(0, 17);
      } else {
        row.opponent = "    " + t.TeamNames[game.VisitorTeam].substr(0, 17);
      }
      row.score = game.ResultScore.str();
      rows.push_back(std::move(row));
    }
  }
  return rows;
}

void ToggleScheduleCoach(long row, long column) {
  const long i = RowEntry(row);
  if (i == 0 || (column != 1 && column != 3)) return;
  FixedText<1>& coach = column == 1 ? Entry(i).VisitorCoachKind : Entry(i).HomeCoachKind;
  // Any kind other than "C", a blank one included, becomes "C" first.
  coach = coach == "C" ? "H" : "C";
}

void RemoveScheduleGame(long row) {
  if (const long i = RowEntry(row)) Entry(i).GameStatus = "E";
}

void AddScheduleGame(long home, long visitor) {
  LeagueState& s = State();
  // A full table is left as it is, and the caller gets no result to tell it so.
  if (s.tables.ScheduleCount >= 4000) return;
  ScheduleRecord& game = Entry(++s.tables.ScheduleCount);
  // Clears whatever the slot held, so fields not set below start from their defaults.
  game = ScheduleRecord{};
  game.GameStatus = "U";
  game.GameWeek = static_cast<Byte>(s.play.ScheduleWeek);
  game.HomeTeam = static_cast<Byte>(home);
  game.VisitorTeam = static_cast<Byte>(visitor);
  game.ResultScore = "";
  game.HomeCoachKind = "C";
  game.VisitorCoachKind = "C";
}

// Other teams' coaches are left alone, so a team chosen earlier stays human until SetAllCoaches or
// a toggle changes it.
void SetFavoriteTeam(long team) {
  const LeagueTables& t = State().tables;
  for (long i = 1; i <= t.ScheduleCount; ++i) {
    ScheduleRecord& game = Entry(i);
    if (game.VisitorTeam == team) game.VisitorCoachKind = "H";
    if (game.HomeTeam == team) game.HomeCoachKind = "H";
  }
}

void SetAllCoaches(const std::string& kind) {
  const LeagueTables& t = State().tables;
  for (long i = 1; i <= t.ScheduleCount; ++i) {
    Entry(i).VisitorCoachKind = kind;
    Entry(i).HomeCoachKind = kind;
  }
}

void EraseAllScores() {
  const LeagueTables& t = State().tables;
  for (long i = 1; i <= t.ScheduleCount; ++i) {
    // This reaches every entry, so games with status "E" or "N" become "U" as well.
    Entry(i).GameStatus = "U";
    Entry(i).ResultScore = "";
  }
}

void RestoreOriginalSchedule() {
  // The load has to come first; saving first would put the edited schedule into the file.
  LoadSchedule();
  SaveSchedule();
}

bool WriteScheduleReport() {
  LeagueState& s = State();
  const LeagueTables& t = s.tables;
  s.play.ReportKind = kScheduleReportKind;
  std::vector<std::string> lines = {s.settings.LeagueName + " Schedule", ""};
  for (long week = 1; week <= kLastScheduleWeek; ++week) {
    for (long i = 1; i <= t.ScheduleCount; ++i) {
      const ScheduleRecord& game = t.ScheduleGames[i];
      // Only "E" is left out here, a wider choice than Shown makes. In week 3 the number prints as
      // " 3 ", is padded to 14 and gets one more blank, so the visitor starts in column 16.
      if (game.GameWeek != week || game.GameStatus == "E") continue;
      // The week as a printed number (a blank before and after it), then the next print zone.
      lines.push_back(PadRight(Str(week) + " ", 14) + " " + t.TeamNames[game.VisitorTeam] + " @ " +
                      t.TeamNames[game.HomeTeam] + "  " + game.ResultScore.str());
    }
    // Added for a week without games too.
    lines.push_back("");
  }
  if (WriteReportFile(lines)) return true;
  ReportFileProblem("The schedule report could not be written to " + std::string(kReportFileName) + ".");
  return false;
}

}  // namespace zentor
