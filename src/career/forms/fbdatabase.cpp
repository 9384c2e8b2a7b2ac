/*
 * Runs a player grid from a list held in memory. LoadPlayers fills players_, Choice turns the
 * controls into a DatabaseChoice, DisplayGrid builds grid_ from the two, and FillGrid copies grid_
 * into the control. A heading click sorts grid_ itself, so the printed report gets the rows in the
 * order on screen. The choices live in the shared preference record: the list handlers save as
 * they change, while the check boxes and the print limit are gathered when the screen prints or
 * closes. restoring_ silences the list handlers while code is setting the controls.
 */
#include "career/forms/fbdatabase.h"

#include <algorithm>

#include "league/forms/main_menu.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "model/settings_files.h"
#include "platform/wait.h"
#include "reports/forms/statreport.h"
#include "reports/report_file.h"
#include "reports/report_kinds.h"

namespace zentor {

using namespace platform;

namespace {

// Line limits by PrintDiskMax position, so the order must match the items added in Form_Load: item
// 2, "20 Lines", gives 20. The 0 belongs to "All Lines".
constexpr long kPrintMaxima[] = {0, 10, 20, 50, 100};

// The control names are the keys the header's Ctl members look up, so a rename has to be made in
// both places.
std::vector<ControlDef> Layout() {
  return {
      row::Resizer("ReSize1"),
      row::Label("ReportLabel", {120, 120, 2100, 255}, "Report"),
      row::ComboBox("ReportList", {120, 390, 2100, 315}).Style(2).On(kClick),
      row::Label("PositionLabel", {2340, 120, 1800, 255}, "Position"),
      row::ComboBox("PositionList", {2340, 390, 1800, 315}).Style(2).On(kClick),
      row::Label("TeamLabel", {4260, 120, 2400, 255}, "Team"),
      row::ComboBox("TeamList", {4260, 390, 2400, 315}).Style(2).On(kClick),
      row::Label("MinLabel", {6780, 120, 1800, 255}, "Minimum"),
      row::ComboBox("MinList", {6780, 390, 1800, 315}).Style(2).On(kClick),
      row::Label("ZLabel", {8700, 120, 1500, 255}, "Real/Computer"),
      row::ComboBox("Zlist", {8700, 390, 1500, 315}).Style(2).On(kClick),
      row::Label("PrintLabel", {10320, 120, 1560, 255}, "Print/Disk Max"),
      row::ComboBox("PrintDiskMax", {10320, 390, 1560, 315}).Style(2),
      row::Frame("IncludeFrame", {120, 840, 11760, 600}, "Include"),
      row::CheckBox("ValueCheck", {240, 240, 2100, 285}, "Value").In("IncludeFrame"),
      row::CheckBox("FreeAgentCheck", {2520, 240, 2100, 285}, "Free Agents").In("IncludeFrame"),
      row::CheckBox("FumbleCheck", {4800, 240, 2100, 285}, "Fumbles").In("IncludeFrame"),
      row::CheckBox("AgeCheck", {7080, 240, 2100, 285}, "Age").In("IncludeFrame"),
      row::CheckBox("PositionCheck", {9360, 240, 2100, 285}, "Positions").In("IncludeFrame"),
      row::Grid("Grid", {120, 1560, 11760, 6000}).Cells(2, 3, 1, 0).On(kClick),
      row::CommandButton("RefreshCommand", {120, 7680, 1800, 420}, "&Refresh").Default().On(kClick),
      row::CommandButton("PrintDiskCommand", {2040, 7680, 1800, 420}, "&Print/Disk").On(kClick),
      row::CommandButton("Command1", {3960, 7680, 1800, 420}, "&Cancel").Cancel().On(kClick),
  };
}

// Returns the live record, not a copy, so an assignment through it takes effect at once but
// reaches the settings file only when SavePreferences runs.
PrefsRecord& Prefs() {
  return zentor::State().settings.PrefsRec;
}

}  // namespace

// The check boxes and PrintDiskMax get no handler here. Changing one has no effect until Refresh
// reads it through Choice, or until printing or closing stores it.
FBDATABASE::FBDATABASE()
    : Form(row::Window("FBDATABASE", "Zentor Data Base", 12000, 8280).Sizable(), Layout()) {
  ReportList.On(kClick, [this] { ReportList_Click(); });
  MinList.On(kClick, [this] { MinList_Click(); });
  PositionList.On(kClick, [this] { PositionList_Click(); });
  TeamList.On(kClick, [this] { TeamList_Click(); });
  Zlist.On(kClick, [this] { Zlist_Click(); });
  RefreshCommand.On(kClick, [this] { RefreshCommand_Click(); });
  Grid.On(kClick, [this] { Grid_Click(); });
  PrintDiskCommand.On(kClick, [this] { PrintDiskCommand_Click(); });
  Command1.On(kClick, [this] { Command1_Click(); });
}

// The one place that fills players_. DisplayGrid works from this copy, so changes to the league
// show up only after another load.
void FBDATABASE::LoadPlayers() {
  BusyPointer busy;
  players_ = ReadPlayerDatabase();
}

// Fills the lists whose items are fixed; the teams wait for Form_Activate. The first grid is
// therefore built with team_items_ still empty, which Choice reads as team 0, all teams.
void FBDATABASE::Form_Load() {
  SetIcon(MainMenuIcon());
  // Set before the first SetListIndex, so that a click raised by it cannot store item 0 over the
  // remembered choices.
  restoring_ = true;
  PrintDiskMax.Clear();
  for (const char* item : {"All Lines", "10 Lines", "20 Lines", "50 Lines", "100 Lines"})
    PrintDiskMax.AddItem(item);
  Zlist.Clear();
  Zlist.AddItem("Real Life");
  Zlist.AddItem("Computer");
  ReportList.Clear();
  for (int r = 0; r < kDatabaseReports; ++r) ReportList.AddItem(DatabaseReportCaption(r));
  PositionList.Clear();
  for (const char* item : kDatabasePositionItems) PositionList.AddItem(item);
  for (ComboBox* list : {&PrintDiskMax, &Zlist, &ReportList, &PositionList}) list->SetListIndex(0);
  FillMinList();
  restoring_ = false;
  DisplayGrid();
}

// Rebuilds the team list from the current names and puts the remembered choices back into the
// controls. It does not rebuild the grid.
void FBDATABASE::Form_Activate() {
  auto& st = zentor::State();
  restoring_ = true;
  // The teams by name, between the every-team and free-agent items.
  std::vector<std::pair<std::string, long>> teams;
  // Unnamed team numbers are skipped and the rest sorted, so a list position says nothing about
  // the team number. team_items_ carries the number and needs exactly one entry for each AddItem,
  // in the same order. With 30 named teams, positions 1 to 30 are teams and position 31 is 255.
  for (long t = 1; t <= 192; ++t) {
    if (!Trim(st.tables.TeamNames[t]).empty()) teams.emplace_back(Trim(st.tables.TeamNames[t]), t);
  }
  // The stable sort keeps teams of the same name in team number order.
  std::stable_sort(teams.begin(), teams.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  TeamList.Clear();
  team_items_.clear();
  TeamList.AddItem("All Teams");
  team_items_.push_back(0);
  for (const auto& [name, number] : teams) {
    TeamList.AddItem(name);
    team_items_.push_back(number);
  }
  TeamList.AddItem("Free Agents");
  team_items_.push_back(255);

  PrefsRecord& p = Prefs();
  // The stored set counts from 1 and the list from 0. A stored 2 selects item 1, "Computer"; a
  // stored 0 would give -1 and is raised to item 0.
  if (p.DatabaseSettingsA[1] > 2) p.DatabaseSettingsA[1] = 2;
  if (p.DatabaseSetting148 > 1) p.DatabaseSetting148 = 0;
  Zlist.SetListIndex(std::max(0, p.DatabaseSettingsA[1] - 1));
  st.sel.StatSet = Zlist.ListIndex() + 1;
  // Each remembered position is checked against the list's present length, and one past the end
  // leaves the list as it was.
  if (p.DatabaseSettingsA[2] < TeamList.ListCount()) TeamList.SetListIndex(p.DatabaseSettingsA[2]);
  if (p.DatabaseSettingsA[3] < ReportList.ListCount()) ReportList.SetListIndex(p.DatabaseSettingsA[3]);
  if (p.DatabaseSettingsA[4] < PositionList.ListCount()) PositionList.SetListIndex(p.DatabaseSettingsA[4]);
  FreeAgentCheck.SetValue(p.DatabaseSettingsA[5] == 1);
  PositionCheck.SetValue(p.DatabaseSettingsA[6] == 1);
  AgeCheck.SetValue(p.DatabaseSettingsA[7] == 1);
  // The fumbles choice is kept in LeaderCategoryOn[11], apart from the other check boxes.
  // RememberChecks must write the same place.
  FumbleCheck.SetValue(p.LeaderCategoryOn[11] == 1);
  ValueCheck.SetValue(p.DatabaseSetting148 == 1);
  if (p.DatabasePrintMax < PrintDiskMax.ListCount()) PrintDiskMax.SetListIndex(p.DatabasePrintMax);
  // Comes after the report is restored, because the report decides both the minimum items and
  // which remembered minimum applies.
  FillMinList();
  restoring_ = false;
}

// Each report remembers its own minimum, in DatabaseSettingsB at the report index plus one: report
// 0 uses element 1. A remembered position the new list does not have falls back to item 0.
void FBDATABASE::FillMinList() {
  const int report = std::max(0, ReportList.ListIndex());
  MinList.Clear();
  for (const auto& item : DatabaseMinimumItems(report)) MinList.AddItem(item);
  const int remembered = Prefs().DatabaseSettingsB[report + 1];
  MinList.SetListIndex(remembered < MinList.ListCount() ? remembered : 0);
}

// Turns the controls into plain values. A list with no selection gives -1, which becomes item 0,
// and a team position outside team_items_ becomes 0, all teams.
DatabaseChoice FBDATABASE::Choice() const {
  DatabaseChoice c;
  c.report = std::max(0, ReportList.ListIndex());
  c.position = std::max(0, PositionList.ListIndex());
  const int team = TeamList.ListIndex();
  c.team = team >= 0 && team < static_cast<int>(team_items_.size())
               ? team_items_[static_cast<std::size_t>(team)]
               : 0;
  c.free_agents = FreeAgentCheck.Value() == 1;
  c.minimum = std::max(0, MinList.ListIndex());
  long set = zentor::State().sel.StatSet;
  // StatSet is shared session state that other code can set, so 3 and anything below 1 are read as
  // set 1.
  if (set == 3 || set < 1) set = 1;
  c.set = static_cast<int>(set);
  c.positions = PositionCheck.Value() == 1;
  c.age = AgeCheck.Value() == 1;
  c.fumbles = FumbleCheck.Value() == 1;
  c.value = ValueCheck.Value() == 1;
  return c;
}

void FBDATABASE::DisplayGrid() {
  BusyPointer busy;
  grid_ = BuildDatabaseGrid(players_, Choice());
  // New rows have no sort yet; -1 matches no column, so the first heading click sorts ascending.
  last_sorted_ = -1;
  FillGrid();
}

void FBDATABASE::FillGrid() {
  const int cols = static_cast<int>(grid_.headings.size());
  Grid.Clear();
  Grid.SetCols(cols);
  // One more row than the data, because row 0 holds the headings. Data row r therefore goes to
  // grid row r + 1.
  Grid.SetRows(static_cast<int>(grid_.rows.size()) + 1);
  Grid.SetFixedRows(1);
  Grid.SetFixedCols(0);
  for (int c = 0; c < cols; ++c) {
    Grid.SetColWidth(c, grid_.widths[static_cast<std::size_t>(c)]);
    Grid.SetTextMatrix(0, c, grid_.headings[static_cast<std::size_t>(c)]);
  }
  for (std::size_t r = 0; r < grid_.rows.size(); ++r) {
    const auto& row = grid_.rows[r];
    // A row with fewer cells than there are headings just leaves its last columns blank.
    for (int c = 0; c < cols && c < static_cast<int>(row.size()); ++c) {
      Grid.SetTextMatrix(static_cast<int>(r) + 1, c, row[static_cast<std::size_t>(c)]);
    }
  }
}

// Saves the new report and swaps in its minimums, but the grid keeps the old report until Refresh.
void FBDATABASE::ReportList_Click() {
  if (restoring_) return;
  FillMinList();
  Prefs().DatabaseSettingsA[3] = static_cast<Byte>(std::max(0, ReportList.ListIndex()));
  SavePreferences();
}

void FBDATABASE::MinList_Click() {
  if (restoring_) return;
  Prefs().DatabaseSettingsB[std::max(0, ReportList.ListIndex()) + 1] =
      static_cast<Byte>(std::max(0, MinList.ListIndex()));
  SavePreferences();
}

void FBDATABASE::PositionList_Click() {
  if (restoring_) return;
  Prefs().DatabaseSettingsA[4] = static_cast<Byte>(std::max(0, PositionList.ListIndex()));
  SavePreferences();
}

void FBDATABASE::TeamList_Click() {
  if (restoring_) return;
  Prefs().DatabaseSettingsA[2] = static_cast<Byte>(std::max(0, TeamList.ListIndex()));
  SavePreferences();
}

void FBDATABASE::Zlist_Click() {
  if (restoring_) return;
  // Choice reads the set from StatSet and not from Zlist, so this assignment is what makes the
  // next Refresh use the new set.
  zentor::State().sel.StatSet = Zlist.ListIndex() + 1;
  Prefs().DatabaseSettingsA[1] = static_cast<Byte>(Zlist.ListIndex() + 1);
  SavePreferences();
}

void FBDATABASE::RefreshCommand_Click() {
  DisplayGrid();
}

void FBDATABASE::Grid_Click() {
  if (Grid.MouseRow() > 1 || grid_.rows.empty()) return;
  const int column = Grid.MouseCol();
  // A second click on the same column reverses the order, and another column starts ascending.
  // Clicking 3, 3, 5 sorts ascending, descending, ascending.
  ascending_ = column == last_sorted_ ? !ascending_ : true;
  last_sorted_ = column;
  SortGridRowsBy(grid_.rows, column, ascending_);
  FillGrid();
}

// Updates the record in memory only; the caller has to save it.
void FBDATABASE::RememberChecks() {
  PrefsRecord& p = Prefs();
  p.DatabaseSettingsA[5] = FreeAgentCheck.Value() == 1;
  p.DatabaseSettingsA[6] = PositionCheck.Value() == 1;
  p.DatabaseSettingsA[7] = AgeCheck.Value() == 1;
  p.LeaderCategoryOn[11] = FumbleCheck.Value() == 1;
  p.DatabaseSetting148 = ValueCheck.Value() == 1;
  p.DatabaseSettingsA[4] = static_cast<Byte>(std::max(0, PositionList.ListIndex()));
  p.DatabasePrintMax = static_cast<Byte>(std::max(0, PrintDiskMax.ListIndex()));
  p.DatabaseSettingsA[1] = static_cast<Byte>(std::max(1, Zlist.ListIndex() + 1));
}

void FBDATABASE::RememberAll() {
  RememberChecks();
  PrefsRecord& p = Prefs();
  p.DatabaseSettingsA[2] = static_cast<Byte>(std::max(0, TeamList.ListIndex()));
  p.DatabaseSettingsA[3] = static_cast<Byte>(std::max(0, ReportList.ListIndex()));
  p.DatabaseSettingsB[std::max(0, ReportList.ListIndex()) + 1] =
      static_cast<Byte>(std::max(0, MinList.ListIndex()));
}

// The choices are saved first because LoadPreferences reads the record back after the viewer,
// which would otherwise lose them.
void FBDATABASE::PrintDiskCommand_Click() {
  RememberAll();
  SavePreferences();
  const int max_item = std::max(0, PrintDiskMax.ListIndex());
  WriteReportFile(DatabaseReport(grid_, std::max(0, ReportList.ListIndex()), ValueCheck.Value() == 1,
                                 kPrintMaxima[std::min(max_item, 4)]));
  zentor::State().play.ReportKind = std::string(DatabaseReportKind);
  ShowStatReport();
  LoadPreferences();
}

// Team, report and minimum were saved by their own handlers, so only the remaining choices are
// gathered here.
void FBDATABASE::Command1_Click() {
  RememberChecks();
  SavePreferences();
  Hide();
}

}  // namespace zentor
