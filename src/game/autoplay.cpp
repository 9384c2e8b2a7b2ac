/*
 * Plays the schedule entries marked "N" one at a time, in file order. ActivateAutoplay has to run
 * first, since it loads the schedule that everything else reads. AutoplayPlay then prepares the
 * next entry and either hands it to QuickAutoLoadAndPlay or opens it on the game screen. Control
 * between games passes through two shared flags: AutoplayNextFlag asks for another game, and
 * AutoplayPauseFlag stops AutoplayTimer and RunAutoplay from starting one. Entry status is "U"
 * unplayed, "N" chosen or "P" played. The week grid, the box score report and the standings work
 * from the same league state.
 */
#include "game/autoplay.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "coach/snap_loop.h"
#include "engine/end_of_game.h"
#include "engine/new_game.h"
#include "engine/play_state.h"
#include "exchange/net_services.h"
#include "game/game_screen_services.h"
#include "game/game_setup.h"
#include "game/saved_game_file.h"
#include "game/weather.h"
#include "model/arith.h"
#include "model/game_start.h"
#include "model/league_journal.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "model/record_file.h"
#include "reports/report_kinds.h"

namespace zentor {
namespace {

constexpr std::string_view kTitle = "Autoplay Schedule";
constexpr std::string_view kNothingChosen = "No games have been chosen for automatic play.";
constexpr std::string_view kNothingLeft = "Automatic play is finished: no chosen game is left.";
constexpr std::string_view kAlreadyPlayed = "That game has already been played.";
constexpr std::string_view kNotPlayed = "That game has not been played yet.";
constexpr std::string_view kNoGameNumber = "No box score was kept for that game.";
constexpr std::string_view kChosenText = "Chosen";
constexpr std::string_view kPlayedText = "Played";
// A played game with its score; short enough for the status column.
constexpr std::string_view kFinalText = "Final";
constexpr std::string_view kUnplayedText = "Unplayed";
constexpr std::string_view kHiddenResult = "(ticker on)";
constexpr std::string_view kNoDivisionName = "Division";

// Returns a live reference, so an assignment through it changes the loaded schedule. Entries count
// from 1, and 0 stands for "no entry", so a result of FirstChosenEntry must be tested before it is
// passed in here.
ScheduleRecord& Entry(long i) {
  return State().tables.ScheduleGames[i];
}

std::string Status(long i) {
  return Entry(i).GameStatus.str();
}

void Message(std::string_view text) {
  GameScreen().MessageBox(std::string(text), std::string(kTitle));
}

// Searches in file order and not by week: a chosen week 5 game stored ahead of a chosen week 3
// game is played first. Returns 0 when nothing is chosen.
long FirstChosenEntry() {
  const LeagueTables& t = State().tables;
  for (long i = 1; i <= t.ScheduleCount; ++i)
    if (Status(i) == "N") return i;
  return 0;
}

// Marks the entries of one week, or of every week, that have status `from` with `to`.
void Remark(bool whole_schedule, const char* from, const char* to) {
  LeagueState& s = State();
  for (long i = 1; i <= s.tables.ScheduleCount; ++i) {
    if (!whole_schedule && Entry(i).GameWeek != s.play.ScheduleWeek) continue;
    // Only an exact match of `from` is changed. The selection buttons pass "U" and "N", so a
    // played entry keeps its "P" whichever button is used.
    if (Status(i) == from) Entry(i).GameStatus = to;
  }
  DisplaySked();
}

std::string UpperLetter(const FixedText<1>& letter) {
  return ToUpper(letter.str());
}

// Step 5 of Play: both teams loaded with their lineups, the stadium and the weather.
void LoadGameTeams() {
  LeagueState& s = State();
  LoadBothTeams();
  PlayState& p = s.play;
  p.LineupSide = "O";
  p.FormMode = "GAME";
  p.GameFormStarted = p.GameStarted = p.GameOver = "N";
  // Slot 2 is the home side, so the game takes the home team's park. A number below 1 falls back
  // to park 1, which keeps the record read below on a valid record number.
  s.tables.GameParkNumber = s.slots.TeamRec[2].HomePark;
  if (s.tables.GameParkNumber < 1) s.tables.GameParkNumber = 1;
  // The weather draw reads the stadium itself unless this game's weather is drawn already.
  if (p.WeatherDrawn == 1) {
    RecordFile parks(ProgramFile(kParksFile), kParkRecordLength, false);
    s.tables.GamePark = parks.Read<ParkRecord>(s.tables.GameParkNumber);
  }
  SetWeather();
  p.GameDoneRun = "N";
  s.settings.GameSpeed = RoundHalfEven(p.PlayPace);
  s.slots.PlayerGameInjury.clear();
  // Asks for a following game by default. PlayShownGame withdraws the request, while a quick game
  // sets it again.
  p.AutoplayNextFlag = "Y";
}

// Step 6 for a game that is shown: the set-up dialogs, then the game screen.
void PlayShownGame(AutoplayView& view) {
  LeagueState& s = State();
  GameState& g = s.game;
  PlayState& p = s.play;
  g.GameInProgress = "Y";
  p.GameStarted = "N";
  s.sel.TeamSlot = 1;
  s.sel.TeamNumber = s.sel.SlotTeam[1];
  g.AutoplayOn = "Y";
  // Takes back the request made in LoadGameTeams. Otherwise the timer would start another game
  // while this one is on the screen.
  p.AutoplayNextFlag = "N";
  if (s.net.NetGameFlag == "Y") Net().ShowInternetCallDialog();
  GameScreen().ShowGameSetup();
  view.Hide();
  g.NoShowFlag = "N";
  g.QuickGame = "N";
  const bool human = g.CoachTypes[1] == "H" || g.CoachTypes[2] == "H";
  if (human || s.settings.CompSpeed == "REGULAR") GameScreen().ShowGameForm();
  SetPlaybox();
}

}  // namespace

void ActivateAutoplay() {
  LeagueState& s = State();
  PlayState& p = s.play;
  s.tables.PlayoffGame = "N";
  p.AutoplayTimerFired = "N";
  p.AutoplayNextFlag = "N";
  LoadSchedule();
  // The highest week is found first and serves as the ceiling that the second pass lowers. With
  // weeks 1 to 16 and the first three fully played, the week starts at 16 and ends at 4. When
  // every game is played the last week stays on show, and an empty schedule leaves week 0.
  long highest = 0;
  for (long i = 1; i <= s.tables.ScheduleCount; ++i)
    if (Entry(i).GameWeek > highest) highest = Entry(i).GameWeek;
  p.ScheduleWeek = highest;
  for (long i = 1; i <= s.tables.ScheduleCount; ++i) {
    const std::string status = Status(i);
    if ((status == "U" || status == "N") && Entry(i).GameWeek < p.ScheduleWeek)
      p.ScheduleWeek = Entry(i).GameWeek;
  }
  DisplaySked();
}

void AutoplayPlay(bool by_timer, AutoplayView& view) {
  LeagueState& s = State();
  GameState& g = s.game;
  PlayState& p = s.play;
  p.AutoplayTimerFired = by_timer ? "Y" : "N";

  // 1. A clean slate for the game.
  p.GameOver = "N";
  g.GameInProgress = "Y";
  s.slots.OffensePlatoonFlags.clear();
  s.slots.DefensePlatoonFlags.clear();
  s.slots.OffenseLineups.clear();
  s.slots.DefenseLineups.clear();
  g.Score.clear();
  SaveSchedule();
  p.ZoomTarget = "N";
  // Pressing Play ends an earlier pause. A timer start gets here only when no pause is set, so it
  // changes nothing then.
  p.AutoplayPauseFlag = "N";

  // 2. and 3. The next chosen game.
  if (!by_timer && FirstChosenEntry() == 0) {
    // Only a start by the button gives this message. A timer start with nothing chosen goes on to
    // the finishing message below, so a run that has ended reads differently from one that never
    // began.
    Message(kNothingChosen);
    return;
  }
  p.AutoplayNextFlag = "Y";
  g.AutoplayOn = "N";
  p.ScheduleIndex = FirstChosenEntry();
  // Unseen games leave the sync against a power cut to the end of their week.
  if (p.ScheduleIndex == 0 || Entry(p.ScheduleIndex).GameWeek != p.ScheduleWeek) SyncLeagueFiles();
  if (p.ScheduleIndex == 0) {
    // Withdraws the "Y" set a few lines above. RunAutoplay would otherwise keep calling the timer
    // and show the finishing message without end.
    p.AutoplayNextFlag = "N";
    Message(kNothingLeft);
    g.GameInProgress = "N";
    p.GameStarted = "N";
    return;
  }

  // 4. The game's sides and coaches.
  const ScheduleRecord& entry = Entry(p.ScheduleIndex);
  g.AutoplayOn = "Y";
  // Slot 1 is the visitor and slot 2 the home side, here and in CoachTypes. Both are filled before
  // StartGame and LoadGameTeams run.
  s.sel.SlotTeam[1] = entry.VisitorTeam;
  s.sel.SlotTeam[2] = entry.HomeTeam;
  p.AutoplayNextFlag = "N";
  p.GameFormStarted = "N";
  p.GameOver = "N";
  StartGame();
  p.ZoomTarget = "N";
  p.GameStarted = "N";
  // The letters are put in capitals because the later tests compare with "C" and "H" exactly.
  g.CoachTypes[1] = UpperLetter(entry.VisitorCoachKind);
  g.CoachTypes[2] = UpperLetter(entry.HomeCoachKind);
  // A game runs unseen only when both coaches are "C" and the speed is not "REGULAR". Two computer
  // coaches at "REGULAR" speed are shown, and so is "H" against "C" at any speed.
  g.QuickGame =
      g.CoachTypes[1] == "C" && g.CoachTypes[2] == "C" && s.settings.CompSpeed != "REGULAR" ? "Y" : "N";
  g.NoShowFlag = "N";
  g.GameKind = "L";
  g.GameInProgress = "Y";
  p.StandingsChanged = "N";

  // 5. and 6. The teams, then the game itself.
  LoadGameTeams();
  if (g.QuickGame == "Y") {
    QuickAutoLoadAndPlay(view);  // reads the record book as the game starts
  } else {
    LoadRecords();
    PlayShownGame(view);
  }
  view.Redraw();  // 7
}

// Relies on AutoplayPlay having set ScheduleIndex and loaded both teams. The mode flags, the zero
// pace and the two "C" coaches are all in place before InitNewGame is called.
void QuickAutoLoadAndPlay(AutoplayView& view) {
  LeagueState& s = State();
  GameState& g = s.game;
  PlayState& p = s.play;
  view.SetBusy(true);
  p.AutoplayNextFlag = "Y";
  p.GameOver = p.GameDoneRun = "N";
  g.QuickGame = g.NoShowFlag = g.AutoplayOn = "Y";
  p.PlayPace = 0;
  g.CoachTypes[1] = g.CoachTypes[2] = "C";
  g.GameInProgress = "Y";
  ResetPlayState();
  g.PlayPhase = "KICKOFF";
  InitNewGame();
  SetPlaybox();
  p.GameStarted = "Y";
  // The shown week follows the game, so the redraw displays its grid. AutoplayPlay also compares
  // the next entry with this week, and syncs the files when the two differ.
  p.ScheduleWeek = Entry(p.ScheduleIndex).GameWeek;
  view.Redraw();
  view.SetBusy(false);
}

void AutoplayTimer(AutoplayView& view) {
  PlayState& p = State().play;
  if (p.AutoplayNextFlag != "Y") return;
  // The request is used up before the game starts, so one "Y" starts one game. During a pause the
  // request is dropped, not kept for later.
  p.AutoplayNextFlag = "N";
  if (p.AutoplayPauseFlag != "Y") AutoplayPlay(true, view);
}

void RunAutoplay(AutoplayView& view) {
  // The first game is started as if by the button and the later ones go through the timer. With
  // three unseen games, each leaving status "N" when finished, that makes one direct call and
  // three timer calls, the last of which finds nothing and clears AutoplayNextFlag.
  AutoplayPlay(false, view);
  while (State().play.AutoplayNextFlag == "Y" && State().play.AutoplayPauseFlag != "Y") AutoplayTimer(view);
}

void PauseAutoplay() {
  LeagueState& s = State();
  GameState& g = s.game;
  PlayState& p = s.play;
  g.AutoplayOn = g.QuickGame = g.NoShowFlag = "N";
  p.AutoplayNextFlag = "N";
  p.AutoplayDelayCounter = 0;
  // Stops both the timer and the loop in RunAutoplay. The chosen entries keep their "N", so the
  // next Play resumes with the first of them.
  p.AutoplayPauseFlag = "Y";
  g.GameInProgress = g.SavingGame = g.ScenarioGame = "N";
  s.tables.PlayoffGame = "N";
  p.GameStarted = "N";
  SaveSchedule();
  SyncLeagueFiles();
}

void CancelAutoplay(AutoplayView& view) {
  LeagueState& s = State();
  s.game.NoShowFlag = "N";
  s.play.StandingsChanged = "Y";
  s.game.GameInProgress = "N";
  s.play.AutoplayNextFlag = "N";
  // Unlike a pause, cancelling gives up the selection in every week. It has to come before
  // SaveSchedule, or the saved schedule would still hold the choices.
  for (long i = 1; i <= s.tables.ScheduleCount; ++i)
    if (Status(i) == "N") Entry(i).GameStatus = "U";
  SaveSchedule();
  SyncLeagueFiles();
  view.Hide();
}

void SelectWeek() {
  Remark(false, "U", "N");
}
void SelectAllGames() {
  Remark(true, "U", "N");
}
void UnselectWeek() {
  Remark(false, "N", "U");
}
void UnselectAllGames() {
  Remark(true, "N", "U");
}

void NextWeek() {
  Long& week = State().play.ScheduleWeek;
  // The week stays within 1 to 50 whatever the schedule holds, so a week without games simply
  // gives an empty grid.
  if (week < 50) ++week;
  DisplaySked();
}

void PreviousWeek() {
  Long& week = State().play.ScheduleWeek;
  if (week > 1) --week;
  DisplaySked();
}

void SetTicker(bool on) {
  // This setting is stored as "YES" or "NO", unlike the "Y" and "N" flags of the play state, and
  // the readers compare with "YES".
  State().settings.TickerOn = on ? "YES" : "NO";
  DisplaySked();
}

// Yields the rows and also rebuilds WeekGames, the map from grid row to schedule entry. Callers
// that ignore the returned rows still need the call for that map.
std::vector<WeekRow> DisplaySked() {
  LeagueState& s = State();
  PlayState& p = s.play;
  const bool ticker = s.settings.TickerOn == "YES";
  std::vector<WeekRow> rows;
  p.WeekGames.clear();
  p.WeekGameCount = 0;
  for (long i = 1; i <= s.tables.ScheduleCount; ++i) {
    const ScheduleRecord& e = Entry(i);
    const std::string status = Status(i);
    // An entry with any status besides these three gets no row, so it cannot be clicked either.
    if (e.GameWeek != p.ScheduleWeek || (status != "U" && status != "P" && status != "N")) continue;
    WeekRow row;
    row.entry = i;
    if (status == "N") {
      row.cells[0] = kChosenText;
    } else if (status == "P") {
      row.cells[0] = ticker ? std::string(kPlayedText) : std::string(kFinalText) + " " + e.ResultScore.str();
    } else {
      row.cells[0] = kUnplayedText;
    }
    row.cells[1] = s.tables.TeamNames[e.VisitorTeam];
    row.cells[2] = e.VisitorCoachKind.str();
    row.cells[3] = s.tables.TeamNames[e.HomeTeam];
    row.cells[4] = e.HomeCoachKind.str();
    // Result texts 1, 2, 3 and 5 go to cells 5 to 8; text 4 is left out. For c = 3, GameTexts[5]
    // lands in cells[8].
    static constexpr long kResultTexts[4] = {1, 2, 3, 5};
    for (int c = 0; c < 4; ++c) {
      row.cells[5 + c] =
          status == "P" && ticker ? std::string(kHiddenResult) : e.GameTexts[kResultTexts[c]].str();
    }
    // WeekGames counts from 1 and `rows` from 0, so grid row 3 is rows[2] and WeekGames[3].
    p.WeekGames[++p.WeekGameCount] = i;
    rows.push_back(std::move(row));
  }
  return rows;
}

void ClickWeekGrid(long row, long column, AutoplayView& view) {
  PlayState& p = State().play;
  // Clicks on a heading or below the last game are ignored, which also keeps the WeekGames lookup
  // in range.
  if (row < 1 || row > p.WeekGameCount) return;
  const long i = p.WeekGames[row];
  ScheduleRecord& e = Entry(i);
  const std::string status = Status(i);
  if (column == 0) {
    if (status == "N") {
      e.GameStatus = "U";
    } else if (status == "P") {
      Message(kAlreadyPlayed);
    } else {
      e.GameStatus = "N";
    }
  } else if (column == 2 || column == 4) {
    if (status == "U" || status == "N") {
      FixedText<1>& coach = column == 2 ? e.VisitorCoachKind : e.HomeCoachKind;
      // Anything other than "C" becomes "C", so "H" and "C" alternate. The change is in memory;
      // AutoplayPlay, PauseAutoplay and CancelAutoplay are what save the schedule.
      coach = coach.str() == "C" ? "H" : "C";
    }
  } else if (WriteScheduleBoxScore(i)) {
    // Reached only when the report was written. On failure WriteScheduleBoxScore has already shown
    // its message.
    State().play.ReportKind = std::string(BoxScoreReportKind);
    view.ShowReport();
  }
  DisplaySked();
}

bool WriteScheduleBoxScore(long entry) {
  const ScheduleRecord& e = Entry(entry);
  if (e.GameStatus.str() != "P") {
    Message(kNotPlayed);
    return false;
  }
  if (e.ScoresGameNumber <= 0) {
    Message(kNoGameNumber);
    return false;
  }
  const bool current = e.FormatYear == kScheduleFormatYear;
  const std::size_t width = current ? 100 : 80;
  const long first = current ? 35 : 36;
  const long count = current ? 400 : 405;
  const auto path = GameFilePath(GameBoxFile(e.ScoresGameNumber));
  std::vector<std::string> kept;
  // With no path nothing is collected, and the function still writes an empty report and returns
  // true.
  if (!path.empty()) {
    RecordFile file(path, width, false);
    for (long line = 1; line <= count; ++line) {
      const auto bytes = file.ReadBytes(first + line - 1);
      std::string text(bytes.begin(), bytes.end());
      // Zero bytes become blanks so that the trim below removes them at the end of a line. The
      // mark comparisons need the trimmed text.
      for (char& c : text)
        if (c == '\0') c = ' ';
      while (!text.empty() && text.back() == ' ') text.pop_back();
      // The marks skip ahead only: the play log's end mark also stands on its fixed line, so
      // a jump back to it would read it for ever.
      if (text == kBoxTextEndMark) {
        if (line < 125) line = 125;  // on to the play log
        continue;
      }
      if (text == kPlayLogEndMark) {
        if (line < 345) line = 345;
        continue;
      }
      kept.push_back(text);
    }
  }
  std::string report;
  for (const std::string& line : kept) {
    // Compares the first four characters in capitals. The closing line and everything after it
    // stay out of the report.
    if (ToUpper(line.substr(0, 4)) == kGameLogClosingLine) break;
    report += line + "\n";
  }
  WriteFileAtomically(ProgramFile("TEMPZOR.TXT"), report);
  return true;
}

std::vector<DivisionStandings> DisplayAutoplayStandings() {
  LeagueState& s = State();
  const bool ticker = s.settings.TickerOn == "YES";
  const bool early_rules = s.settings.RulesYear <= 1971;
  // Slot 0 is spare so that divisions can be indexed by their number, 1 to 18. It is removed
  // before returning, so division 1 ends up at index 0.
  std::vector<DivisionStandings> divisions(19);
  RecordFile teams(LeagueFile(kTeamsFile), kTeamRecordLength, false);
  for (long team = 1; team <= 192; ++team) {
    const std::string& name = s.tables.TeamNames[team];
    if (name.empty()) continue;
    TeamRecord r = teams.Read<TeamRecord>(team);
    long wins = r.Wins, losses = r.Losses, ties = r.Ties;
    long games = early_rules ? wins + losses : wins + losses + ties;
    // A total outside 0 to 25 is not taken as a record, and the team is listed as having played no
    // games.
    if (games < 0 || games > 25) wins = losses = ties = games = 0;
    StandingsRow row;
    row.team = team;
    row.name = "  " + name;
    if (!ticker) {
      row.won = NumText(wins);
      row.lost = NumText(losses);
      row.tied = NumText(ties);
    }
    if (games == 0) {
      // Slightly above zero, so a team without games ranks ahead of one that has lost them all,
      // whose value is 0.
      row.value = 0.001;
    } else if (early_rules) {
      row.value = 1000.0 * wins / games + wins;
    } else {
      // Winning percentage in thousandths plus the wins, which separates equal percentages: 8-8
      // gives 508 and 1-1 gives 501. A 10-3-1 team gets 750 + 10 = 760 here, but about 779 under
      // the early rules, which leave ties out.
      row.value = 1000.0 * (wins + 0.5 * ties) / games + wins;
    }
    divisions[DivisionOfTeam(team)].rows.push_back(row);
  }
  for (long d = 1; d <= 18; ++d) {
    auto& rows = divisions[d].rows;
    if (rows.empty()) continue;
    const std::string& name = s.tables.DivisionNames[d];
    divisions[d].header = "  " + (name.empty() ? std::string(kNoDivisionName) : name);
    // With the ticker on, rows stay in team number order, because a ranking would give away the
    // hidden results.
    if (ticker) continue;
    for (std::size_t i = 0; i < rows.size(); ++i)
      for (std::size_t j = i; j < rows.size(); ++j)
        if (rows[j].value > rows[i].value) std::swap(rows[i], rows[j]);
  }
  divisions.erase(divisions.begin());
  return divisions;
}

}  // namespace zentor
