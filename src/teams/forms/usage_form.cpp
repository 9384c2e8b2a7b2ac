/*
 * Shows one row per player of a team and lets clicks change how the computer coach uses him.
 * displaySTATUS builds the list of player numbers and the grid together, so a clicked row leads
 * back to a player record. Each change goes straight into that record and is followed by a full
 * redraw, so the grid holds no state of its own beyond the selected row.
 */
#include "teams/forms/usage_form.h"

#include <algorithm>
#include <string>

#include "league/forms/main_menu.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "teams/player_lists.h"
#include "teams/player_usage.h"

namespace zentor {

using namespace platform;

namespace {

// A slot number other than 1 or 2 falls back to 1, so the record lookups below get a valid slot.
long Slot() {
  const long slot = zentor::State().sel.TeamSlot;
  return slot >= 1 && slot <= 2 ? slot : 1;
}

// The team the slot holds: in a game the slot's team, otherwise the team being worked on.
long TeamOfSlot() {
  const auto& s = zentor::State();
  return s.game.GameInProgress == "Y" ? s.sel.SlotTeam[Slot()] : s.sel.TeamNumber;
}

}  // namespace

USAGEFORM::USAGEFORM()
    : Form(row::Window("USAGEFORM", "Player Usage", 6600, 6000),
           {
               row::Grid("StatusList", {120, 120, 6360, 5040}).Cells(2, 6, 1, 0).On(kClick),
               row::CommandButton("setreal", {120, 5340, 2040, 450}, "&Set All To Real Usage").On(kClick),
               row::CommandButton("Command2", {2280, 5340, 2040, 450}, "Set &All Active")
                   .Tip("Make all players active.")
                   .On(kClick),
               row::CommandButton("Command1", {4440, 5340, 2040, 450}, "&Ok").Default().Cancel().On(kClick),
           }) {
  StatusList.On(kClick, [this] { StatusList_Click(); });
  setreal.On(kClick, [this] { setreal_Click(); });
  Command2.On(kClick, [this] { Command2_Click(); });
  Command1.On(kClick, [this] { Command1_Click(); });
}

void USAGEFORM::Form_Activate() {
  const auto& s = zentor::State();
  SetIcon(MainMenuIcon());
  SetCaption(Trim(s.slots.TeamRec[Slot()].City.str()) + " Player Usage");
  // Row 0 is the heading, so displaySTATUS finds no player row to restore and a selection made for
  // an earlier team is not carried over.
  StatusList.SetRow(0);
  displaySTATUS();
}

// Grid row r belongs to players_[r - 1]; with 45 players the grid has 46 rows. The list and the
// rows must be rebuilt together, or clicks would change the wrong player.
void USAGEFORM::displaySTATUS() {
  const long slot = Slot();
  auto& slots = zentor::State().slots;
  players_ = GridPlayersByName(slot, TeamOfSlot());
  // Read before Clear and the resizing, which may move the current row; it is put back at the end
  // if it still names a player row.
  const int current = StatusList.Row();
  StatusList.Clear();
  StatusList.SetCols(6);
  StatusList.SetRows(static_cast<int>(players_.size()) + 1);
  StatusList.SetFixedRows(std::min(1, StatusList.Rows()));
  const int widths[6] = {1800, 800, 900, 900, 900, 900};
  const char* headings[6] = {"Player", "Pos", "Status", "Rushing", "Receiving", "Passing"};
  for (int c = 0; c < 6; ++c) {
    StatusList.SetColWidth(c, widths[c]);
    StatusList.SetTextMatrix(0, c, headings[c]);
  }
  for (std::size_t i = 0; i < players_.size(); ++i) {
    const auto& bio = slots.PlayerBio(players_[i], slot);
    const int r = static_cast<int>(i) + 1;
    std::string positions;
    // Joins the codes that are not blank with single spaces, so a player with only the first and
    // third gets two codes and one space.
    for (const auto* code : {&bio.OffPositionCode, &bio.DefPositionCode, &bio.SpecPositionCode}) {
      const std::string c = Trim(code->str());
      if (c.empty()) continue;
      if (!positions.empty()) positions += " ";
      positions += c;
    }
    StatusList.SetTextMatrix(r, 0, Trim(bio.FullName.str()));
    StatusList.SetTextMatrix(r, 1, positions);
    StatusList.SetTextMatrix(r, 2, UsageStatusWord(bio.InactiveMark));
    StatusList.SetTextMatrix(r, 3, UsageLevelWord(bio.RushingUsage));
    StatusList.SetTextMatrix(r, 4, UsageLevelWord(bio.ReceivingUsage));
    StatusList.SetTextMatrix(r, 5, UsageLevelWord(bio.PassingUsage));
  }
  if (current >= 1 && current < StatusList.Rows()) StatusList.SetRow(current);
}

// Column 2 switches active and inactive, and columns 3 to 5 step one usage level each. Clicks on
// the heading, the name or the positions change nothing.
void USAGEFORM::StatusList_Click() {
  const int row = StatusList.Row();
  const int col = StatusList.Col();
  if (row < 1 || row > static_cast<int>(players_.size())) return;
  auto& bio = zentor::State().slots.PlayerBio(players_[static_cast<std::size_t>(row - 1)], Slot());
  switch (col) {
    case 2:
      // 99 is the inactive mark; any other value counts as active here and becomes 99.
      bio.InactiveMark = bio.InactiveMark == 99 ? 0 : 99;
      break;
    case 3:
      bio.RushingUsage = static_cast<Byte>(NextUsageLevel(bio.RushingUsage));
      break;
    case 4:
      bio.ReceivingUsage = static_cast<Byte>(NextUsageLevel(bio.ReceivingUsage));
      break;
    case 5:
      bio.PassingUsage = static_cast<Byte>(NextUsageLevel(bio.PassingUsage));
      break;
    default:
      return;
  }
  displaySTATUS();
}

void USAGEFORM::setreal_Click() {
  SetAllToRealUsage(Slot());
  displaySTATUS();
}

void USAGEFORM::Command2_Click() {
  SetAllActive(Slot());
  displaySTATUS();
}

// There is nothing to store or undo, as the clicks have already changed the records. Enter and Esc
// both end here, because the button is Default and Cancel.
void USAGEFORM::Command1_Click() {
  Hide();
}

}  // namespace zentor
