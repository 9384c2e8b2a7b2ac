// Automatic play of the schedule: the chosen unplayed games are played one after another,
// unseen between two computer coaches in instant mode, on the game screen otherwise.
#pragma once

#include <string>
#include <vector>

namespace zentor {

// What the automatic-play screen does for its logic: hide itself before a shown game, redraw
// its week grid and standings, show the busy pointer and the report viewer.
class AutoplayView {
 public:
  virtual ~AutoplayView() = default;
  virtual void Hide() {}
  virtual void Redraw() {}
  virtual void SetBusy(bool) {}
  virtual void ShowReport() {}
};

// The screen's activation: the schedule loaded and the first week with a game to play shown.
void ActivateAutoplay();

// Play: the next chosen game. `by_timer` when the screen's timer started it.
void AutoplayPlay(bool by_timer, AutoplayView& view);
// One unseen game between two computer coaches, from its kickoff to its booking.
void QuickAutoLoadAndPlay(AutoplayView& view);
// The screen's timer: starts the next game when the last one asked for it.
void AutoplayTimer(AutoplayView& view);
// Plays chosen games until none is left, the run is paused or a game is shown: Play, then the
// timer for as long as it has a game to start.
void RunAutoplay(AutoplayView& view);

void PauseAutoplay();
void CancelAutoplay(AutoplayView& view);

// The selection buttons: the week's (or every) unplayed game chosen, or the reverse.
void SelectWeek();
void SelectAllGames();
void UnselectWeek();
void UnselectAllGames();
void NextWeek();
void PreviousWeek();
void SetTicker(bool on);

// One row of the week grid: status, visitor, its coach, home, its coach, four result texts.
struct WeekRow {
  long entry = 0;
  std::string cells[9];
};
// The week grid of ScheduleWeek; fills WeekGames.
std::vector<WeekRow> DisplaySked();
// A click on row `row` (1..WeekGameCount) of the week grid, in column `column`.
void ClickWeekGrid(long row, long column, AutoplayView& view);
// The box score of a played schedule entry into the report file; false (with a message) when
// the entry was not played or keeps no game number.
bool WriteScheduleBoxScore(long entry);

// The standings of the screen: per division 1..18 its header ("" for a division without
// teams) and its team rows in ranking order.
struct StandingsRow {
  long team = 0;
  std::string name, won, lost, tied;
  double value = 0;
};
struct DivisionStandings {
  std::string header;
  std::vector<StandingsRow> rows;
};
std::vector<DivisionStandings> DisplayAutoplayStandings();

}  // namespace zentor
