/*
 * Lets the user put one team's players on five charts of ten places each, by choosing a name in
 * the list and then clicking a cell. Activation copies the roster order into players_, fills the
 * list in the same order and draws the chart. A list click turns its row into a player number in
 * selected_, which a grid click then passes on together with a grade. The grid is redrawn from the
 * stored grades after each change, so it holds no data of its own.
 */
#include "coach/forms/coach_depth_form.h"

#include <string>

#include "coach/coach_depth.h"
#include "coach/coach_depth_edit.h"
#include "league/forms/main_menu.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "platform/messages.h"
#include "teams/player_lists.h"

namespace zentor {

using namespace platform;

namespace {

// The team slot to work on, 1 or 2; a selection outside that range, such as 0, falls back to slot
// 1.
long Slot() {
  const long slot = zentor::State().sel.TeamSlot;
  return slot >= 1 && slot <= 2 ? slot : 1;
}

// The players of the roster screen's grid in its order; before it is drawn, the slot's roster.
std::vector<long> RosterRows() {
  std::vector<long> rows = RosterGridOrder();
  if (!rows.empty()) return rows;
  const auto& slots = zentor::State().slots;
  for (long p = 1; p <= slots.RosterSize[Slot()]; ++p) rows.push_back(p);
  return rows;
}

// The position shown is the first non-blank code in the order offense, defense, special; with
// three blank codes the line ends after the name and spaces.
std::string PlayerLine(long player) {
  const auto& bio = zentor::State().slots.PlayerBio(player, Slot());
  std::string position;
  for (const auto* code : {&bio.OffPositionCode, &bio.DefPositionCode, &bio.SpecPositionCode}) {
    position = Trim(code->str());
    if (!position.empty()) break;
  }
  return Trim(bio.FullName.str()) + "   " + position;
}

}  // namespace

FBCoachDepthChart::FBCoachDepthChart()
    : Form(row::Window("FBCoachDepthChart", "Computer Coach Depth Chart", 11520, 4920),
           {
               row::ListBox("PlayerList", {120, 120, 3000, 4080}).On(kClick),
               row::Grid("Grid", {3240, 120, 8160, 4080}).Cells(11, 6, 1, 1).On(kClick),
               row::CommandButton("Command3", {5640, 4320, 1800, 450}, "Computer").On(kClick),
               row::CommandButton("Command2", {7560, 4320, 1800, 450}, "Clear").On(kClick),
               row::CommandButton("Command1", {9600, 4320, 1800, 450}, "&Ok").Default().Cancel().On(kClick),
           }) {
  PlayerList.On(kClick, [this] { PlayerList_Click(); });
  Grid.On(kClick, [this] { Grid_Click(); });
  Command3.On(kClick, [this] { Command3_Click(); });
  Command2.On(kClick, [this] { Command2_Click(); });
  Command1.On(kClick, [this] { Command1_Click(); });
}

void FBCoachDepthChart::Form_Load() {
  SetIcon(MainMenuIcon());
}

void FBCoachDepthChart::Form_Activate() {
  // A player number chosen earlier may not belong to the roster now loaded, so the choice starts
  // empty.
  selected_ = 0;
  players_ = RosterRows();
  PlayerList.Clear();
  for (long p : players_) PlayerList.AddItem(PlayerLine(p));
  RedrawCoachDepth();
}

void FBCoachDepthChart::RedrawCoachDepth() {
  Grid.Clear();
  Grid.SetCols(6);
  Grid.SetRows(11);
  Grid.SetColWidth(0, 300);
  // With the designed width of 8160 this is (8160 - 300) / 5 - 15 = 1557 for each chart column.
  const int width = (Grid.Width() - 300) / 5 - 15;
  const auto cells = DepthChartCells();
  for (int c = 1; c <= 5; ++c) {
    Grid.SetColWidth(c, width);
    Grid.SetTextMatrix(0, c, DepthChartTitle(c));
  }
  for (int r = 1; r <= 10; ++r) {
    Grid.SetTextMatrix(r, 0, std::to_string(r));
    for (int c = 1; c <= 5; ++c) {
      Grid.SetTextMatrix(r, c, cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
    }
  }
}

void FBCoachDepthChart::PlayerList_Click() {
  const int row = PlayerList.ListIndex();
  // No selection gives row -1 and so player 0, which Grid_Click takes as nobody chosen.
  selected_ =
      row >= 0 && row < static_cast<int>(players_.size()) ? players_[static_cast<std::size_t>(row)] : 0;
}

void FBCoachDepthChart::Grid_Click() {
  if (selected_ == 0) {
    Message("Choose a player from the list first, then click the place to put him in.", "Depth Chart");
    return;
  }
  // The cell under the mouse: a click on a heading or a place number selects a whole row or
  // column, which must not count as a chart cell.
  const int row = Grid.MouseRow();
  const int col = Grid.MouseCol();
  if (row < 1 || row > 10 || col < 1 || col > 5) return;
  const auto& bio = zentor::State().slots.PlayerBio(selected_, Slot());
  if (!FitsDepthChart(bio.OffPositionCode.str(), col)) {
    const std::string question = "Are you sure you want to put " + Trim(bio.FullName.str()) + " on the " +
                                 DepthChartTitle(col) + " chart?";
    if (!AskYesNo(question, "Depth Chart")) return;
  }
  // Grades run opposite to rows: place 1 gets 11 - 1 = 10 and place 10 gets 11 - 10 = 1.
  PlaceOnDepthChart(selected_, col, 11 - row);
  RedrawCoachDepth();
}

void FBCoachDepthChart::Command3_Click() {
  if (!AskYesNo(kComputerDepthQuestion, kComputerDepthQuestion)) return;
  BuildCoachDepth();
  RedrawCoachDepth();
}

void FBCoachDepthChart::Command2_Click() {
  if (!AskYesNo(kClearDepthQuestion, kClearDepthQuestion)) return;
  ClearCoachDepth();
  RedrawCoachDepth();
}

void FBCoachDepthChart::Command1_Click() {
  Hide();
}

}  // namespace zentor
