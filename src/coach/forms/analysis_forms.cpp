/*
 * Shows two tabbed grids, one of offensive and one of defensive figures, with a row per team and a
 * tab per platoon. Activating a form builds its table, puts the teams in table order and draws
 * platoon 1. Tab and grid clicks redraw from that stored table without rebuilding it. The chosen
 * platoon lives in the shared game state, not in the form, so a tab click must store it before the
 * redraw reads it.
 */
#include "coach/forms/analysis_forms.h"

#include <numeric>
#include <string>

#include "league/forms/main_menu.h"
#include "model/league_state.h"
#include "platform/wait.h"

namespace zentor {

using namespace platform;

namespace {

// Position sets the platoon: the tab index plus one is the platoon number, so "Pass 1" at index 3
// selects platoon 4. Reordering labels would show another platoon's figures under them.
const std::vector<std::string> kOffenseTabs = {"Basic 1", "Basic 2", "Basic 3", "Pass 1",
                                               "Pass 2",  "Run 1",   "Run 2"};
const std::vector<std::string> kDefenseTabs = {"Basic 1", "Basic 2", "Nickel", "Dime",
                                               "Quarter", "Run 1",   "Run 2"};

// The grid redrawn for `platoon` in the order list's order.
void DrawGrid(Grid& grid, const AnalysisTable& table, const std::vector<std::size_t>& order, long platoon,
              const std::vector<std::string>& headers, const std::vector<int>& widths) {
  grid.Clear();
  grid.SetCols(static_cast<int>(headers.size()));
  // One extra row holds the headers, so 28 teams need 29 rows and the team at order position 0
  // lands on grid row 1.
  grid.SetRows(static_cast<int>(order.size()) + 1);
  for (std::size_t c = 0; c < headers.size(); ++c) {
    // Widths are read by header index, so the list must be at least as long as the headers.
    grid.SetColWidth(static_cast<int>(c), widths[c]);
    grid.SetTextMatrix(0, static_cast<int>(c), headers[c]);
  }
  for (std::size_t r = 0; r < order.size(); ++r) {
    // The platoon indexes the row directly, with no minus one, so each team's list must reach
    // index 7 for the last tab.
    const AnalysisRow& row = table.rows[order[r]][static_cast<std::size_t>(platoon)];
    for (std::size_t c = 0; c < row.cells.size(); ++c)
      grid.SetTextMatrix(static_cast<int>(r) + 1, static_cast<int>(c), row.cells[c]);
  }
}

std::vector<std::size_t> NumberOrder(const AnalysisTable& table) {
  std::vector<std::size_t> order(table.teams.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  return order;
}

}  // namespace

OFFENSIVEANALYSIS::OFFENSIVEANALYSIS()
    : Form(row::Window("OFFENSIVEANALYSIS", "Offensive Analysis", 9600, 6000).Sizable(),
           {
               row::Resizer("ReSize1"),
               row::TabControl("OFFtab", {120, 120, 9360, 420}, kOffenseTabs).On(kClick),
               row::Grid("OFFgrid", {120, 600, 9360, 5280}).Cells(2, 9, 1, 0).On(kClick),
           }) {
  OFFgrid.On(kClick, [this] { OFFgrid_Click(); });
  OFFtab.On(kClick, [this] { OFFtab_Click(); });
}

void OFFENSIVEANALYSIS::Form_Load() {
  SetIcon(MainMenuIcon());
}

void OFFENSIVEANALYSIS::Form_Activate() {
  auto& g = zentor::State().game;
  g.OffPlatoon = 1;
  g.DefPlatoon = 1;
  {
    // The inner braces end the busy pointer's life once the table is built; the display call makes
    // its own.
    BusyPointer busy;
    table_ = BuildOffensiveAnalysis();
  }
  order_ = NumberOrder(table_);
  // Set again after the build, so the first draw uses platoon 1 whatever the build left there.
  g.OffPlatoon = 1;
  g.DefPlatoon = 1;
  DISPLAYOFFENSEANAL();
}

void OFFENSIVEANALYSIS::DISPLAYOFFENSEANAL() {
  BusyPointer busy;
  const long platoon = zentor::State().game.OffPlatoon;
  // Sorting comes before drawing because the grid follows order_; the key column is the grid's
  // current one, which is why a grid click only needs to redraw.
  SortAnalysisOrder(table_, platoon, OFFgrid.Col(), 1, 7, order_);
  DrawGrid(OFFgrid, table_, order_, platoon, OffensiveAnalysisHeaders(), OffensiveAnalysisWidths());
}

void OFFENSIVEANALYSIS::OFFgrid_Click() {
  DISPLAYOFFENSEANAL();
}

void OFFENSIVEANALYSIS::OFFtab_Click() {
  zentor::State().game.OffPlatoon = OFFtab.Tab() + 1;
  DISPLAYOFFENSEANAL();
}

DEFENSIVEANALYSIS::DEFENSIVEANALYSIS()
    : Form(row::Window("DEFENSIVEANALYSIS", "Defensive Anaylsis", 9600, 6000).Sizable(),
           {
               row::Resizer("ReSize1"),
               row::TabControl("DEFtab", {120, 120, 9360, 420}, kDefenseTabs).On(kClick),
               row::Grid("DEFgrid", {120, 600, 9360, 5280}).Cells(2, 8, 1, 0).On(kClick),
           }) {
  DEFgrid.On(kClick, [this] { DEFgrid_Click(); });
  DEFtab.On(kClick, [this] { DEFtab_Click(); });
}

void DEFENSIVEANALYSIS::Form_Load() {
  SetIcon(MainMenuIcon());
}

void DEFENSIVEANALYSIS::Form_Activate() {
  auto& g = zentor::State().game;
  g.OffPlatoon = 1;
  g.DefPlatoon = 1;
  {
    BusyPointer busy;
    table_ = BuildDefensiveAnalysis();
  }
  // The order must be remade with each new table, since its entries are indexes into that table's
  // rows.
  order_ = NumberOrder(table_);
  DISPLAYDEFENSEANAL();
}

void DEFENSIVEANALYSIS::DISPLAYDEFENSEANAL() {
  BusyPointer busy;
  const long platoon = zentor::State().game.DefPlatoon;
  SortAnalysisOrder(table_, platoon, DEFgrid.Col(), 1, 6, order_);
  DrawGrid(DEFgrid, table_, order_, platoon, DefensiveAnalysisHeaders(), DefensiveAnalysisWidths());
}

void DEFENSIVEANALYSIS::DEFgrid_Click() {
  DISPLAYDEFENSEANAL();
}

void DEFENSIVEANALYSIS::DEFtab_Click() {
  // Only the defensive platoon changes here, and "Quarter" at index 4 stores 5.
  zentor::State().game.DefPlatoon = DEFtab.Tab() + 1;
  DISPLAYDEFENSEANAL();
}

}  // namespace zentor
