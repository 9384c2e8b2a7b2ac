/*
 * Edits one section of values for a whole list of players in a single grid, one player to a row.
 * DisplayGrid draws the rows and keeps a copy of the cells in shown_; a click or Enter moves the
 * text box over a cell, and Text1_Change copies the typing into the grid. SaveEditGrid passes
 * typed and drawn cells to StoreEditGridCells and gathers the refusals. players_, shown_ and
 * shownTab_ must describe the same drawing, so the old section is saved before another is drawn.
 */
#include "teams/forms/roster_grid_editor_form.h"

#include <algorithm>

#include "league/forms/main_menu.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "platform/messages.h"
#include "teams/player_lists.h"
#include "teams/roster_grid_editor.h"
#include "teams/roster_state.h"

namespace zentor {

using namespace platform;

namespace {

constexpr char kTitle[] = "Edit Roster";
constexpr char kLabelPrefix[] = "Editing: ";
// At most this many refused cells are listed in one message.
constexpr std::size_t kListedRefusals = 12;

std::vector<std::string> TabCaptions() {
  std::vector<std::string> tabs;
  for (int t = 0; t < kEditSectionCount; ++t) tabs.push_back(EditSectionCaption(t));
  return tabs;
}

// A TeamSlot outside 1 to 2 falls back to slot 1, so 0 and 3 both give 1.
long Slot() {
  const long slot = zentor::State().sel.TeamSlot;
  return slot >= 1 && slot <= 2 ? slot : 1;
}

long TeamOfSlot(long slot) {
  const auto& s = zentor::State();
  return s.game.GameInProgress == "Y" ? s.sel.SlotTeam[slot] : s.sel.TeamNumber;
}

// The players of the roster screen's grid, row 1 first; before the roster screen has drawn it,
// the whole team by name.
std::vector<long> ListedPlayers(long slot) {
  if (zentor::State().teams.RosterGridPage.empty()) return TeamPlayersByName(slot, TeamOfSlot(slot));
  return RosterGridOrder();
}

std::string RosterPageCaption() {
  return Trim(zentor::State().teams.RosterGridPage);
}

int MaxLengthOf(int tab) {
  return tab == 0 ? 20 : 4;
}

}  // namespace

// The Form base builds these rows before the class's Ctl members look them up by name, so a
// control renamed here must be renamed there too.
FBEDITGRID::FBEDITGRID()
    : Form(row::Window("FBEDITGRID", kTitle, 12000, 7320),
           {
               row::Label("EDITLABEL", {120, 120, 5400, 285}).Font(9, true),
               row::Label("ROSTERLABEL", {5640, 120, 6240, 285}).Font(9, true),
               row::TabControl("SSTab1", {120, 480, 11760, 6120}, TabCaptions()).On(kClick),
               row::Grid("EDITGrid", {60, 420, 11640, 5640}).In("SSTab1").Cells(2, 2, 1, 1).On(kClick),
               row::TextBox("Text1", {0, 0, 600, 285}).In("SSTab1").Hidden().On(kChange | kKeyPress),
               row::CommandButton("SAVECommand", {8280, 6750, 1680, 450}, "&Save Changes").On(kClick),
               row::CommandButton("CANCELCommand", {10200, 6750, 1680, 450}, "&Cancel").Cancel().On(kClick),
           }) {
  EDITGrid.On(kClick, [this] { EDITGrid_Click(); });
  Text1.On(kChange, [this] { Text1_Change(); });
  Text1.On(kKeyPress, [this](EventArgs& e) { Text1_KeyPress(e.key); });
  SSTab1.On(kClick, [this](EventArgs& e) { SSTab1_Click(e.previousTab); });
  SAVECommand.On(kClick, [this] { SAVECommand_Click(); });
  CANCELCommand.On(kClick, [this] { CANCELCommand_Click(); });
}

void FBEDITGRID::Form_Activate() {
  auto& s = zentor::State();
  s.sel.StatSet = 1;
  SetIcon(MainMenuIcon());
  SetLabels();
  HideEditor();
  // Setting the tab can raise its Click; quiet_ makes SSTab1_Click return at once, or it would
  // save the cells of the previous showing.
  quiet_ = true;
  SSTab1.SetTab(EditSectionTab(RosterShared().EditSection));
  quiet_ = false;
  DisplayGrid();
}

void FBEDITGRID::SetLabels() {
  EDITLABEL.SetCaption(std::string(kLabelPrefix) +
                       EditSectionKeyword(EditSectionTab(RosterShared().EditSection)) + " ");
  ROSTERLABEL.SetCaption(" " + RosterPageCaption() + " ");
}

void FBEDITGRID::HideEditor() {
  Text1.SetMaxLength(MaxLengthOf(EditSectionTab(RosterShared().EditSection)));
  Text1.SetVisible(false);
}

void FBEDITGRID::DisplayGrid() {
  const long slot = Slot();
  players_ = ListedPlayers(slot);

  // SaveEditGrid stores by this tab, the one that was drawn, because SSTab1 already stands on the
  // new tab when its Click arrives.
  shownTab_ = EditSectionTab(RosterShared().EditSection);
  const EditGridColumns columns = EditGridColumnsOf(shownTab_);
  const int cols = static_cast<int>(columns.headings.size());
  EDITGrid.Clear();
  EDITGrid.SetCols(cols);
  // Row 0 holds the headings, so 25 players give 26 rows and players_[i] stands in row i + 1.
  EDITGrid.SetRows(static_cast<int>(players_.size()) + 1);
  EDITGrid.SetFixedRows(1);
  EDITGrid.SetFixedCols(1);
  for (int c = 0; c < cols; ++c) {
    EDITGrid.SetColWidth(c, columns.widths[static_cast<std::size_t>(c)]);
    EDITGrid.SetTextMatrix(0, c, columns.headings[static_cast<std::size_t>(c)]);
  }
  shown_.clear();
  for (std::size_t i = 0; i < players_.size(); ++i) {
    auto cells = EditGridCells(shownTab_, players_[i], slot);
    for (int c = 0; c < cols; ++c)
      EDITGrid.SetTextMatrix(static_cast<int>(i) + 1, c, cells[static_cast<std::size_t>(c)]);
    shown_.push_back(std::move(cells));
  }
  // With no players there is only the heading row, and no cell to select.
  if (EDITGrid.Rows() > 1) {
    EDITGrid.SetRow(1);
    EDITGrid.SetCol(1);
  }
}

void FBEDITGRID::SaveEditGrid() {
  const long slot = Slot();
  std::vector<std::string> refused;
  const int cols = EDITGrid.Cols();
  for (std::size_t i = 0; i < players_.size() && i < shown_.size(); ++i) {
    std::vector<std::string> cells;
    for (int c = 0; c < cols; ++c) cells.push_back(EDITGrid.TextMatrix(static_cast<int>(i) + 1, c));
    auto lines = StoreEditGridCells(shownTab_, players_[i], slot, cells, shown_[i]);
    refused.insert(refused.end(), lines.begin(), lines.end());
    // What is stored now is what the next save compares with.
    shown_[i] = EditGridCells(shownTab_, players_[i], slot);
  }
  if (refused.empty()) return;
  std::string text = "These entries were not stored as typed:\n";
  // With 15 refusals, 12 are listed and the last line reads "... and 3 more."
  for (std::size_t i = 0; i < refused.size() && i < kListedRefusals; ++i) text += "\n" + refused[i];
  if (refused.size() > kListedRefusals)
    text += "\n... and " + std::to_string(refused.size() - kListedRefusals) + " more.";
  MsgBox(text, kOkOnly | kExclamation, kTitle);
}

void FBEDITGRID::EDITGrid_Click() {
  const int row = EDITGrid.Row();
  const int col = EDITGrid.Col();
  // Row 0 and column 0 are fixed headings and take no editor.
  if (row < 1 || col < 1) return;
  Text1.SetMaxLength(MaxLengthOf(shownTab_));
  Text1.SetText(Trim(EDITGrid.TextMatrix(row, col)));
  EDITGrid.PlaceEditor(Text1);
}

void FBEDITGRID::Text1_Change() {
  // Text set while the box is hidden is not an edit and must not reach the grid.
  if (!Text1.Visible()) return;
  const int row = EDITGrid.Row();
  const int col = EDITGrid.Col();
  if (row < 1 || col < 1) return;
  EDITGrid.SetTextMatrix(row, col, Trim(Text1.Text()));
}

void FBEDITGRID::Text1_KeyPress(int& key) {
  if (key != 13) return;
  key = 0;
  int row = EDITGrid.Row();
  int col = EDITGrid.Col() + 1;
  // Enter goes right, then to column 1 of the next row: with 5 columns, row 2 column 4 leads to
  // row 3 column 1. On the last row it returns to column 1 of that row.
  if (col >= EDITGrid.Cols()) {
    col = 1;
    if (row + 1 < EDITGrid.Rows()) ++row;
  }
  // The grid moves before the text is loaded, since Text1_Change writes to the current cell and
  // would otherwise put the next cell's text into the one just left.
  EDITGrid.SetRow(row);
  EDITGrid.SetCol(col);
  Text1.SetText(Trim(EDITGrid.TextMatrix(row, col)));
  EDITGrid.PlaceEditor(Text1);
}

void FBEDITGRID::SSTab1_Click(int previousTab) {
  (void)previousTab;
  if (quiet_) return;
  // Must come before DisplayGrid, which replaces the typed cells and shownTab_.
  SaveEditGrid();
  RosterShared().EditSection = EditSectionKeyword(SSTab1.Tab());
  SetLabels();
  HideEditor();
  DisplayGrid();
}

void FBEDITGRID::SAVECommand_Click() {
  SaveEditGrid();
  // Hidden before it is emptied, so that Text1_Change does not blank the current cell.
  Text1.SetVisible(false);
  Text1.SetText("");
  Hide();
}

void FBEDITGRID::CANCELCommand_Click() {
  // Nothing is stored here; sections left earlier through a tab change were stored at that time.
  Text1.SetVisible(false);
  Text1.SetText("");
  Hide();
}

}  // namespace zentor
