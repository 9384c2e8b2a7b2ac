/*
 * Edits the league schedule in memory, one week at a time: games are added, removed or generated,
 * coaches switched, scores erased and a single team's games viewed. Handlers change the shared
 * league state, mostly through the schedule functions, and then call DisplaySked to redraw the
 * week. Activation has to come first, because it fills the team lists together with nameOrder_ and
 * numberOrder_, which turn a list position into a team number. Edits take effect in the state at
 * once, so Save stores them and Cancel has to restore the original schedule.
 */
#include "league/forms/schedule_menu.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "league/forms/main_menu.h"
#include "league/schedule_generator.h"
#include "league/schedule_menu.h"
#include "league/typed_values.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "platform/messages.h"
#include "platform/wait.h"
#include "reports/forms/statreport.h"

namespace zentor {
namespace {

using namespace platform;

constexpr char kTitle[] = "Schedule Menu";

// The road and home lists and the three scheduler boxes raise no events here; they are read when
// Add or Generate is pressed. The texts 2, 17 and 16 are the scheduler's starting values.
std::vector<ControlDef> Layout() {
  return {
      row::Resizer("ReSize1"),
      row::Menu("ToolsMenu", "&Tools"),
      row::Menu("RemoveAllItem", "Remove &All Games").In("ToolsMenu").On(kClick),
      row::Menu("AllComputerItem", "Set All Coaches to &Computer").In("ToolsMenu").On(kClick),
      row::Menu("AllHumanItem", "Set All Coaches To &Human").In("ToolsMenu").On(kClick),
      row::Menu("EraseScoresItem", "&Erase All Scores").In("ToolsMenu").On(kClick),
      row::Menu("RestoreItem", "Restore &Original Schedule").In("ToolsMenu").On(kClick),
      row::Menu("ToolsSeparator", "-").In("ToolsMenu"),
      row::Menu("PrintItem", "&Print Schedule").In("ToolsMenu").On(kClick),

      row::Label("WeekLabel", {120, 150, 1800, 300}, "Week:").Font(11, true),
      row::Label("GameCountLabel", {3960, 165, 2760, 285}).Aligned(Align::Right),
      row::Grid("SKEDgrid", {120, 510, 6600, 5220}).Cells(2, 5, 1, 0).Font(7.5).On(kClick),
      row::Label("HintLabel", {120, 5790, 6600, 285}, "Click 'coach' to toggle between computer/human."),
      row::CommandButton("PreviousCommand", {120, 6180, 2100, 420}, "&Previous Week").On(kClick),
      row::CommandButton("NextCommand", {2370, 6180, 2100, 420}, "&Next Week").On(kClick),
      row::CommandButton("RemoveCommand", {4620, 6180, 2100, 420}, "&Remove Game")
          .Tip("Remove The Highlighted Game")
          .On(kClick),
      row::CommandButton("SaveCommand", {2370, 7080, 2100, 480}, "&Save Sked").On(kClick),
      row::CommandButton("CancelCommand", {4620, 7080, 2100, 480}, "&Cancel").Cancel().On(kClick),

      row::Frame("ViewFrame", {6960, 60, 4320, 2970}, "View Schedule"),
      row::ComboBox("ViewList", {120, 300, 4080, 315}).In("ViewFrame").Style(2).On(kClick),
      row::Grid("ViewGrid", {120, 720, 4080, 2130}).In("ViewFrame").Cells(1, 3, 0, 0),
      row::Label("FavoriteLabel", {6960, 3150, 4320, 255}, "Favorite Team  (human coached)"),
      row::ComboBox("FavoriteTeam", {6960, 3420, 4320, 315}, "Favorite Team").Style(2).On(kClick),
      row::Frame("BuildFrame", {6960, 3870, 4320, 2340}, "Build New Game"),
      row::Label("RoadLabel", {120, 270, 1980, 255}, "Road").In("BuildFrame"),
      row::Label("HomeLabel", {2220, 270, 1980, 255}, "Home").In("BuildFrame"),
      row::ListBox("ROADList", {120, 540, 1980, 1200}).In("BuildFrame"),
      row::ListBox("HOMEList", {2220, 540, 1980, 1200}).In("BuildFrame"),
      row::CommandButton("AddCommand", {120, 1830, 4080, 390}, "&Add Above Game").In("BuildFrame").On(kClick),
      row::Frame("SchedulerFrame", {6960, 6300, 4320, 1380}, "Computer Scheduler"),
      row::Label("DivisionLabel", {120, 270, 1260, 255}, "Division/Opp").In("SchedulerFrame"),
      row::Label("WeeksLabel", {1530, 270, 1260, 255}, "Weeks").In("SchedulerFrame"),
      row::Label("GamesLabel", {2940, 270, 1260, 255}, "Games").In("SchedulerFrame"),
      row::TextBox("DIVISIONTEXT", {120, 525, 1260, 315}, "2").In("SchedulerFrame").MaxLength(3),
      row::TextBox("WEEKTEXT", {1530, 525, 1260, 315}, "17").In("SchedulerFrame").MaxLength(3),
      row::TextBox("GAMETEXT", {2940, 525, 1260, 315}, "16").In("SchedulerFrame").MaxLength(3),
      row::CommandButton("GenerateCommand", {120, 915, 4080, 390}, "&Generate Schedule")
          .In("SchedulerFrame")
          .On(kClick),
  };
}

// A scheduler value as typed; nothing (after its message) when it is no whole number of at least `least`.
std::optional<long> SchedulerValue(const TextBox& box, const std::string& what, long least) {
  const std::optional<long> value = TypedWholeNumber(box.Text());
  // The value is tested for presence before it is compared. A typed 0 passes for Division/Opp,
  // whose minimum is 0, but is refused for Weeks and Games, whose minimum is 1.
  if (value && *value >= least) return value;
  Message(what + " must be a whole number of at least " + NumText(least) + ".", "Computer Scheduler");
  return std::nullopt;
}

}  // namespace

SCHEDULEMENU::SCHEDULEMENU() : Form(row::Window("SCHEDULEMENU", "Schedule Menu", 11400, 7680), Layout()) {
  SKEDgrid.On(kClick, [this] { SKEDgrid_Click(); });
  PreviousCommand.On(kClick, [this] { PreviousCommand_Click(); });
  NextCommand.On(kClick, [this] { NextCommand_Click(); });
  RemoveCommand.On(kClick, [this] { RemoveCommand_Click(); });
  AddCommand.On(kClick, [this] { AddCommand_Click(); });
  FavoriteTeam.On(kClick, [this] { FavoriteTeam_Click(); });
  ViewList.On(kClick, [this] { ViewList_Click(); });
  GenerateCommand.On(kClick, [this] { GenerateCommand_Click(); });
  SaveCommand.On(kClick, [this] { SaveCommand_Click(); });
  CancelCommand.On(kClick, [this] { CancelCommand_Click(); });
  RemoveAllItem.On(kClick, [this] { RemoveAllItem_Click(); });
  AllComputerItem.On(kClick, [this] { AllComputerItem_Click(); });
  AllHumanItem.On(kClick, [this] { AllHumanItem_Click(); });
  EraseScoresItem.On(kClick, [this] { EraseScoresItem_Click(); });
  RestoreItem.On(kClick, [this] { RestoreItem_Click(); });
  PrintItem.On(kClick, [this] { PrintItem_Click(); });
  SKEDgrid.SetSelectionMode(1);
  ViewGrid.SetSelectionMode(1);
  ViewGrid.SetHighlight(false);
}

// Runs at each activation, so lists and order vectors are emptied before they are filled;
// otherwise teams would appear twice.
void SCHEDULEMENU::Form_Activate() {
  ViewGrid.SetRows(0);
  SetIcon(MainMenuIcon());
  nameOrder_.clear();
  ROADList.Clear();
  HOMEList.Clear();
  ViewList.Clear();
  // The three lists and nameOrder_ grow in the same pass, so position i means the same team in all
  // of them. Sorting or filtering just one of them would make a click act on the wrong team.
  for (const TeamEntry& entry : TeamsByName()) {
    ROADList.AddItem(entry.name);
    HOMEList.AddItem(entry.name);
    ViewList.AddItem(entry.name);
    nameOrder_.push_back(entry.team);
  }
  DisplaySked();
  // The favorite list is ordered by team number, not by name, and so needs its own position table.
  numberOrder_.clear();
  FavoriteTeam.Clear();
  for (const TeamEntry& entry : TeamsByNumber()) {
    FavoriteTeam.AddItem(entry.name);
    numberOrder_.push_back(entry.team);
  }
}

// Rebuilds the whole grid from the state, so handlers need not track which cells they changed. Row
// 0 holds the headings and the week's games start at row 1, the numbering that the coach toggle
// and Remove rely on.
void SCHEDULEMENU::DisplaySked() {
  WeekLabel.SetCaption("Week:" + Str(static_cast<long>(zentor::State().play.ScheduleWeek)));
  const std::vector<SkedRow> rows = ScheduleWeekRows();
  GameCountLabel.SetCaption(Str(ScheduleGameCount()) + " Games");
  SKEDgrid.Clear();
  // One row more than there are games, for the headings: 14 games make 15 rows, and an empty week
  // keeps just the headings.
  SKEDgrid.SetRows(static_cast<int>(rows.size()) + 1);
  static const char* kHeadings[5] = {"Visitor", "Coach", "Home", "Coach", "Score"};
  for (int c = 0; c < 5; ++c) SKEDgrid.SetTextMatrix(0, c, kHeadings[c]);
  // The coach columns are as wide as their longer word needs; the team names share the rest.
  const int kCoachWidth = std::max(820, SKEDgrid.TextTwips("Computer"));
  constexpr int kScoreWidth = 580;
  // With a grid 6600 wide and coach columns at their minimum of 820, the names share 6600 - 1640 -
  // 580 - 360 = 4020, or 2010 each.
  const int nameWidth = (SKEDgrid.Width() - 2 * kCoachWidth - kScoreWidth - 360) / 2;
  SKEDgrid.SetColWidth(0, nameWidth);
  SKEDgrid.SetColWidth(1, kCoachWidth);
  SKEDgrid.SetColWidth(2, nameWidth);
  SKEDgrid.SetColWidth(3, kCoachWidth);
  SKEDgrid.SetColWidth(4, kScoreWidth);
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (int c = 0; c < 5; ++c) SKEDgrid.SetTextMatrix(static_cast<int>(r) + 1, c, rows[r].cells[c]);
}

// The grid is emptied before the selection is checked, so that with no team selected no earlier
// team's games stay on view.
void SCHEDULEMENU::TeamSchedule() {
  const int index = ViewList.ListIndex();
  ViewGrid.Clear();
  ViewGrid.SetRows(0);
  if (index < 0 || index >= static_cast<int>(nameOrder_.size())) return;
  const int width = ViewGrid.Width();
  // Multiplying before dividing matters in whole numbers, since 11 / 100 alone would be 0. A width
  // of 4080 gives columns of 448, 2244 and 1224; the shares add up to 96 percent, leaving a little
  // room.
  ViewGrid.SetColWidth(0, width * 11 / 100);
  ViewGrid.SetColWidth(1, width * 55 / 100);
  ViewGrid.SetColWidth(2, width * 30 / 100);
  ViewGrid.SetColAlignment(1, kAlignLeftCenter);
  // The tabs divide the added text into the grid's three columns.
  for (const TeamSkedRow& row : TeamScheduleRows(nameOrder_[static_cast<std::size_t>(index)]))
    ViewGrid.AddItem(row.week + "\t" + row.opponent + "\t" + row.score);
}

void SCHEDULEMENU::SKEDgrid_Click() {
  const int row = SKEDgrid.MouseRow();
  const int col = SKEDgrid.MouseCol();
  // Only the two coach columns react, and the heading row does not. The row goes to
  // ToggleScheduleCoach as it is, counting games from 1.
  if (row < 1 || (col != 1 && col != 3)) return;
  ToggleScheduleCoach(row, col);
  DisplaySked();
}

void SCHEDULEMENU::PreviousCommand_Click() {
  // A reference into the state, so the step changes the week that DisplaySked reads. It stops at
  // week 1, and NextCommand_Click stops at kLastScheduleWeek.
  Long& week = zentor::State().play.ScheduleWeek;
  if (week > 1) --week;
  DisplaySked();
}

void SCHEDULEMENU::NextCommand_Click() {
  Long& week = zentor::State().play.ScheduleWeek;
  if (week < kLastScheduleWeek) ++week;
  DisplaySked();
}

void SCHEDULEMENU::RemoveCommand_Click() {
  const PlayState& p = zentor::State().play;
  const int row = SKEDgrid.Row();
  // Rejects the heading row and any row beyond the week's games, either of which would index
  // WeekGames wrongly.
  if (row < 1 || row > p.WeekGameCount) return;
  // Two steps lead to the game: the grid row picks an entry of WeekGames, and that entry is the
  // game's position in ScheduleGames.
  const ScheduleRecord& game = zentor::State().tables.ScheduleGames[p.WeekGames[row]];
  const auto& names = zentor::State().tables.TeamNames;
  if (AskYesNo("Remove " + names[game.VisitorTeam] + " @ " + names[game.HomeTeam] + "?", "Remove Game?")) {
    RemoveScheduleGame(row);
  }
  DisplaySked();
}

void SCHEDULEMENU::AddCommand_Click() {
  const int road = ROADList.ListIndex();
  const int home = HOMEList.ListIndex();
  if (road < 0 || home < 0) {
    Message("You must select both home and road teams!", kTitle);
    return;
  }
  // Both lists hold the teams in the same order, so equal positions mean the same team.
  if (road == home) {
    Message("Home and Visiting teams must be different!", kTitle);
    return;
  }
  // The home team is passed first, although the form shows the road list first; swapping the
  // arguments would reverse the game.
  AddScheduleGame(nameOrder_[static_cast<std::size_t>(home)], nameOrder_[static_cast<std::size_t>(road)]);
  DisplaySked();
}

void SCHEDULEMENU::FavoriteTeam_Click() {
  const int index = FavoriteTeam.ListIndex();
  // Without a selection the index is -1 and must not reach the vector.
  if (index < 0 || index >= static_cast<int>(numberOrder_.size())) return;
  SetFavoriteTeam(numberOrder_[static_cast<std::size_t>(index)]);
  DisplaySked();
}

void SCHEDULEMENU::ViewList_Click() {
  TeamSchedule();
}

// Checks the three boxes in turn and stops at the first bad one, so the user gets one message at a
// time and nothing is generated from partial input.
void SCHEDULEMENU::GenerateCommand_Click() {
  const std::optional<long> legs = SchedulerValue(DIVISIONTEXT, "Division/Opp", 0);
  if (!legs) return;
  const std::optional<long> weeks = SchedulerValue(WEEKTEXT, "Weeks", 1);
  if (!weeks) return;
  const std::optional<long> games = SchedulerValue(GAMETEXT, "Games", 1);
  if (!games) return;
  ScheduleOutcome out;
  {
    // The inner block ends the life of the busy pointer before the message waits for the user.
    BusyPointer busy;
    out = Schedule2002(*legs, *weeks, *games);
    // A refused request leaves the grid as it was; its message is still shown below.
    if (!out.refused) DisplaySked();
  }
  Message(out.message, out.title);
}

void SCHEDULEMENU::SaveCommand_Click() {
  SaveSchedule();
  Hide();
}

// The edits were made directly in the league state, so hiding the form would keep them; they are
// undone first.
void SCHEDULEMENU::CancelCommand_Click() {
  RestoreOriginalSchedule();
  Hide();
}

void SCHEDULEMENU::RemoveAllItem_Click() {
  if (AskYesNo("Remove All Games From The Schedule?", "Remove All Games"))
    zentor::State().tables.ScheduleCount = 0;
  DisplaySked();
}

// Coaches are marked by one letter: C for computer here, H for human in the next handler.
void SCHEDULEMENU::AllComputerItem_Click() {
  SetAllCoaches("C");
  DisplaySked();
}

void SCHEDULEMENU::AllHumanItem_Click() {
  SetAllCoaches("H");
  DisplaySked();
}

void SCHEDULEMENU::EraseScoresItem_Click() {
  if (AskYesNo("Erase All Scores?", "Erase Scores")) EraseAllScores();
  DisplaySked();
}

// Does the same restore as Cancel, but keeps the form open and so has to redraw the week.
void SCHEDULEMENU::RestoreItem_Click() {
  RestoreOriginalSchedule();
  DisplaySked();
}

void SCHEDULEMENU::PrintItem_Click() {
  // The report window opens only when the report was written.
  if (WriteScheduleReport()) ShowStatReport();
}

}  // namespace zentor
