/*
 * Runs the window that lists the league's team locations and starts work on one of them. A mouse
 * press on a grid row turns page, grid and row into a team number in the shared state, and the
 * command buttons act on that number. A command that opens another screen checks the location,
 * puts what the screen needs into the shared state, shows it and ends in AfterCommand, which
 * redraws the grids and highlights the location again. Division names reach memory as they are
 * typed; leaving by Exit or the close box writes the names out.
 */
#include "teams/forms/team_menu.h"

#include <string>
#include <vector>

#include "game/game_setup.h"
#include "league/forms/main_menu.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "model/settings_files.h"
#include "model/team_files.h"
#include "platform/colors.h"
#include "platform/messages.h"
#include "teams/forms/import_team_form.h"
#include "teams/forms/one_team.h"
#include "teams/forms/team_editor_form.h"

namespace zentor {

using namespace platform;

namespace {

constexpr char kTitle[] = "Organize Teams and Rosters";
constexpr char kInvalidChoice[] = "Invalid choice!";
constexpr int kPages = 2;

// Three rows of three grids on each page, each under its division's name box.
constexpr int kGridLeft[3] = {120, 3300, 6480};
constexpr int kGridWidth = 3000;
// The step of 2970 covers the name box (285), a gap (15), the grid (2655) and 15 more before the
// next block, so a change to either height must be matched here.
constexpr int kBlockTop[3] = {420, 3390, 6360};
constexpr int kBoxHeight = 285;
constexpr int kGridHeight = 2655;
constexpr int kRowHeight = 210;
constexpr int kCommandLeft = 9840;
constexpr int kCommandWidth = 2400;

// Grids count from 1, left to right and then down: grid 5 has column (5 - 1) % 3 = 1 and row (5 -
// 1) / 3 = 1, so its box sits at 3300, 3390. A number outside 1 to 9 would index outside the
// arrays.
Twips BoxSlot(int grid) {
  return {kGridLeft[(grid - 1) % 3], kBlockTop[(grid - 1) / 3], kGridWidth - 15, kBoxHeight};
}

// The same place as BoxSlot, moved down by the box and a small gap: grid 5 starts at 3390 + 285 +
// 15 = 3690.
Twips GridSlot(int grid) {
  return {kGridLeft[(grid - 1) % 3], kBlockTop[(grid - 1) / 3] + kBoxHeight + 15, kGridWidth, kGridHeight};
}

// The buttons stack in one column by n, 570 apart: n = 0 sits at 1380 and n = 6 at 1380 + 3420 =
// 4800.
ControlDef Command(const char* name, int n, const char* caption, const char* tip) {
  return row::CommandButton(name, {kCommandLeft, 1380 + n * 570, kCommandWidth, 450}, caption)
      .Tip(tip)
      .On(kClick);
}

std::vector<ControlDef> Layout() {
  std::vector<ControlDef> rows = {
      row::Resizer("ReSize1"),
      row::TextBox("LEAGUELABEL", {120, 120, 9600, 405}).MaxLength(30).Aligned(Align::Center).Font(12, true),
      row::Label("DIRLABEL", {120, 600, 9600, 255}).Aligned(Align::Center),
      row::TabControl("SSTab1", {120, 960, 9600, 9420}, {"Divisions 1-9", "Divisions 10-18"}).On(kClick),
  };
  // Each page has its own division boxes, numbered on across the pages: page 1, grid 3 is box 1 *
  // 9 + 3 = 12. The same number indexes DivisionNames.
  for (int page = 0; page < kPages; ++page) {
    for (int grid = 1; grid <= kTeamGrids; ++grid) {
      rows.push_back(row::TextBox("DivLabel", page * 9 + grid, BoxSlot(grid))
                         .In("SSTab1")
                         .OnTab(page)
                         .MaxLength(25)
                         .Aligned(Align::Center)
                         .Colors(kBlack, kWhite)
                         .Font(8, true)
                         .On(kChange));
    }
  }
  // One set of grids serves both pages, so no OnTab here; RemakeTeamList refills them when the
  // page changes.
  for (int grid = 1; grid <= kTeamGrids; ++grid) {
    rows.push_back(row::Grid("TeamList", grid, GridSlot(grid))
                       .In("SSTab1")
                       .Cells(12, 1, 0, 0)
                       .Font(8)
                       .On(kClick | kMouseDown | kDblClick));
  }
  const std::vector<ControlDef> commands = {
      Command("CREATETEAM", 0, "&Create New Team", "Create a new team."),
      Command("MODIFYTEAM", 1, "&Modify Team", "Modify an existing team"),
      Command("ERASETEAM", 2, "&Erase Team", "Erase an existing team"),
      Command("RELOCATETEAM", 3, "&Relocate Team", "Move an existing team"),
      Command("IMPORTCommand", 4, "&Import Team", "Import a team from a different directory."),
      Command("TEAMROSTER", 5, "&View Roster", "Manage a team roster."),
      Command("EXITTEAMMENU", 6, "E&xit", "Exit team menu.").Cancel(),
  };
  rows.insert(rows.end(), commands.begin(), commands.end());
  return rows;
}

LeagueState& S() {
  return zentor::State();
}

// A blank name is what marks a location as empty, and a number outside 1 to 192 counts as empty
// too. The range tests come first so that such a number never indexes TeamNames.
bool LocationEmpty(long team) {
  return team < 1 || team > 192 || Trim(S().tables.TeamNames[team]).empty();
}

}  // namespace

// The static is built on the first call and handed out by reference, so a window installed by one
// caller is the one TEAMCHOSEN finds later.
TeamMenuLinks& TeamMenuWindows() {
  static TeamMenuLinks links;
  return links;
}

TEAMMENU::TEAMMENU() : Form(row::Window("TEAMMENU", kTitle, 12360, 10500).Sizable(), Layout()) {
  TeamList.On(kMouseDown, [this](int index) { TeamList_MouseDown(index); });
  TeamList.On(kDblClick, [this](int index) { TeamList_DblClick(index); });
  SSTab1.On(kClick, [this] { SSTab1_Click(); });
  DivLabel.On(kChange, [this](int index) { DivLabel_Change(index); });
  CREATETEAM.On(kClick, [this] { CREATETEAM_Click(); });
  MODIFYTEAM.On(kClick, [this] { MODIFYTEAM_Click(); });
  ERASETEAM.On(kClick, [this] { ERASETEAM_Click(); });
  RELOCATETEAM.On(kClick, [this] { RELOCATETEAM_Click(); });
  IMPORTCommand.On(kClick, [this] { IMPORTCommand_Click(); });
  TEAMROSTER.On(kClick, [this] { TEAMROSTER_Click(); });
  EXITTEAMMENU.On(kClick, [this] { EXITTEAMMENU_Click(); });
}

void TEAMMENU::Form_Load() {
  S().teams.TeamRangeFirst = 0;
  for (int grid = 1; grid <= kTeamGrids; ++grid) TeamList(grid).SetSelectionMode(1);
}

void TEAMMENU::Form_Activate() {
  auto& s = S();
  s.tables.TeamNames[0] = "";
  SetIcon(MainMenuIcon());
  s.game.GameInProgress = "N";
  DIRLABEL.SetCaption(s.sel.LeagueFolder);
  std::string league = s.settings.LeagueName;
  while (!league.empty() && league.back() == ' ') league.pop_back();
  LEAGUELABEL.SetText(league);
  s.play.FormMode = "";
  // A location chosen on another screen is not chosen here: nothing is highlighted yet.
  s.sel.TeamNumber = 0;
  RemakeTeamList();
}

// Saves for the close box only; the Exit button calls StoreNames itself before it hides the form.
void TEAMMENU::Form_QueryUnload(bool&, int unloadMode) {
  if (unloadMode == kUnloadFromCloseBox) StoreNames();
}

// Draws from the names in memory, so a change to TeamNames shows only after this runs. It clears
// the highlight of every grid but leaves TeamNumber alone; a caller that wants the choice to stay
// visible must highlight it again.
void TEAMMENU::RemakeTeamList() {
  const auto& t = S().tables;
  const int page = SSTab1.Tab();
  const int width = TeamList(1).Width();
  for (int grid = 1; grid <= kTeamGrids; ++grid) {
    Grid& g = TeamList(grid);
    // Row r of the grid shows element r of this list, an order AfterCommand also uses to find a
    // team's row.
    const std::vector<long> teams = TeamGridTeams(page, grid);
    g.Clear();
    g.SetRows(static_cast<int>(teams.size()));
    g.SetColWidth(0, width - 30);
    g.SetHighlight(false);
    for (int r = 0; r < g.Rows(); ++r) {
      g.SetRowHeight(r, kRowHeight);
      std::string name = t.TeamNames[teams[static_cast<std::size_t>(r)]];
      while (!name.empty() && name.back() == ' ') name.pop_back();
      g.SetTextMatrix(r, 0, name);
    }
  }
  // Setting a box's text can raise its change event. The flag makes DivLabel_Change ignore that,
  // so filling the boxes does not write back to the table being read. All 18 are filled, whichever
  // page shows.
  filling_ = true;
  for (int d = 1; d <= 18; ++d) {
    std::string name = t.DivisionNames[d];
    while (!name.empty() && name.back() == ' ') name.pop_back();
    DivLabel(d).SetText(name);
  }
  filling_ = false;
  if (page == 1) S().teams.TeamRangeFirst = 85;
}

// Highlights this grid alone, so one choice shows across all the grids, and needs the page as well
// as the row because the same grid stands for different teams on each page.
void TEAMMENU::ChooseLocation(int grid) {
  for (int g = 1; g <= kTeamGrids; ++g) TeamList(g).SetHighlight(g == grid);
  S().sel.TeamNumber = TeamOfGridRow(SSTab1.Tab(), grid, TeamList(grid).Row());
}

void TEAMMENU::TeamList_MouseDown(int index) {
  ChooseLocation(index);
}

void TEAMMENU::TeamList_DblClick(int index) {
  ChooseLocation(index);
  S().play.AgentsLoaded = "N";
  TEAMCHOSEN();
}

// The chosen location belongs to the page being left, so it is dropped, and the commands refuse to
// run until a row is picked again.
void TEAMMENU::SSTab1_Click() {
  S().sel.TeamNumber = 0;
  RemakeTeamList();
}

void TEAMMENU::DivLabel_Change(int index) {
  if (!filling_ && index >= 1 && index <= 18) S().tables.DivisionNames[index] = Trim(DivLabel(index).Text());
}

// The rebuild removes the highlight, so the chosen number is searched for in the rows of the
// visible page. If it is not there, nothing is highlighted and TeamNumber keeps its value.
void TEAMMENU::AfterCommand() {
  S().play.FormMode = "";
  const long chosen = S().sel.TeamNumber;
  RemakeTeamList();
  // The location stays chosen, and highlighted, on the page that shows it.
  for (int grid = 1; grid <= kTeamGrids; ++grid) {
    const std::vector<long> teams = TeamGridTeams(SSTab1.Tab(), grid);
    for (std::size_t r = 0; r < teams.size(); ++r) {
      if (teams[r] != chosen) continue;
      TeamList(grid).SetRow(static_cast<int>(r));
      TeamList(grid).SetHighlight(true);
    }
  }
}

void TEAMMENU::TEAMCHOSEN() {
  auto& s = S();
  s.play.FormMode = "ROSTER";
  s.game.GameInProgress = "N";
  if (LocationEmpty(s.sel.TeamNumber)) {
    Message("You Must Select A Team To Work With!", "Teams Menu");
    return;
  }
  // Emptied before the load so that no player of an earlier team is left behind in a place the new
  // team does not fill.
  for (auto& bio : s.slots.PlayerBio) bio = PlayerBioRecord{};
  for (auto& stats : s.slots.PlayerStats) stats = PlayerStatsRecord{};
  // LoadTeam takes no arguments, so the slot and team have to be in the shared state before the
  // call.
  s.sel.TeamSlot = 1;
  s.sel.SlotTeam[1] = s.sel.TeamNumber;
  LoadTeam();
  if (TeamMenuWindows().ShowRosterForm) {
    TeamMenuWindows().ShowRosterForm();
  } else {
    Message("The roster screen is not available yet. Nothing was changed.", "Teams Menu");
  }
  AfterCommand();
}

// Needs a chosen location that is still blank. Unlike MODIFYTEAM_Click, it makes no save call
// after the editor closes, because in this mode the editor writes the team.
void TEAMMENU::CREATETEAM_Click() {
  auto& s = S();
  const long team = s.sel.TeamNumber;
  if (team < 1) {
    Message("You must select a blank location for a team.", kInvalidChoice);
    return;
  }
  if (!LocationEmpty(team)) {
    Message("There is already a team here!", "Create Team");
    return;
  }
  s.play.FormMode = "CREATETEAM";
  s.sel.TeamSlot = 1;
  // A new team starts from cleared records, not from the team last loaded into the slot.
  s.slots.TeamRec[1] = TeamRecord{};
  s.slots.TeamMiscRec[1] = TeamMiscRecord{};
  s.slots.CoachRec[1] = CoachRecord{};
  s.slots.RosterSize[1] = 0;
  // Marked as converted already, so that loading it later keeps the colours, pictures and
  // home park chosen in the editor.
  s.slots.TeamMiscRec[1].MiscInitialised = 1;
  // These marks have to come after the record reset above, which would wipe them.
  s.slots.TeamMiscRec[1].ImagesInitialised = 1;
  s.slots.TeamMiscRec[1].HomeParkConverted = 99;
  TheForm<MODIFYTEAMMENU>().ShowModal();
  AfterCommand();
}

void TEAMMENU::MODIFYTEAM_Click() {
  auto& s = S();
  const long team = s.sel.TeamNumber;
  if (team < 1) {
    Message("You must select a team to modify.", kInvalidChoice);
    return;
  }
  if (LocationEmpty(team)) {
    Message("No Team Exists Here!", "Modify Team");
    return;
  }
  s.play.FormMode = "MODIFYTEAM";
  s.sel.TeamSlot = 1;
  LoadTeam();
  TheForm<MODIFYTEAMMENU>().ShowModal();
  // The editor works on the same shared state while this function waits, so slot and team are set
  // again from the local copy; SaveTeam takes no arguments and would follow any change made
  // meanwhile.
  s.sel.TeamSlot = 1;
  s.sel.TeamNumber = team;
  SaveTeam();
  SaveTeamList();
  AfterCommand();
}

// Number 0 is refused as well, since LocationEmpty counts it as empty. After two confirmations
// only the name is blanked here, which is enough to make the location free for CREATETEAM_Click
// and IMPORTCommand_Click.
void TEAMMENU::ERASETEAM_Click() {
  auto& s = S();
  const long team = s.sel.TeamNumber;
  if (LocationEmpty(team)) {
    Message("There is not a team here", "Erase Team");
    return;
  }
  const std::string name = Trim(s.tables.TeamNames[team]);
  if (!AskYesNo("Erase " + name + "!", "Erase Team", true)) return;
  if (!AskYesNo("Are you sure...erase " + name + "?", "Erase Team", true)) return;
  s.tables.TeamNames[team] = "";
  RemakeTeamList();
  // The save must precede the reload, or the list read back would still hold the old name.
  SaveTeamList();
  LoadTeamList();
  AfterCommand();
}

void TEAMMENU::RELOCATETEAM_Click() {
  auto& s = S();
  const long team = s.sel.TeamNumber;
  if (team < 1) {
    Message("You must select a blank location for a team.", kInvalidChoice);
    return;
  }
  if (LocationEmpty(team)) {
    Message("There is not a team here!", "Relocate Team");
    return;
  }
  // Set before the form opens, because ShowModal returns only once it has closed; AfterCommand
  // then clears the mode.
  s.play.FormMode = "MOVETEAM";
  TheForm<ONETEAM>().ShowModal();
  AfterCommand();
}

void TEAMMENU::IMPORTCommand_Click() {
  auto& s = S();
  const long team = s.sel.TeamNumber;
  if (team < 1) {
    Message("You must select a location for an imported team!", "Import Team");
    return;
  }
  if (!LocationEmpty(team)) {
    Message("There is already a team here!", "Import Team");
    return;
  }
  s.teams.ImportTargetTeam = team;
  TheForm<IMPORTTEAMFORM>().ShowModal();
  AfterCommand();
}

// Checks only that something was chosen; TEAMCHOSEN refuses a location without a team.
void TEAMMENU::TEAMROSTER_Click() {
  if (S().sel.TeamNumber < 1) {
    Message("You must select a team.", kInvalidChoice);
    return;
  }
  S().play.FormMode = "ROSTER";
  TEAMCHOSEN();
}

// Copies the boxes into memory first, since the save calls take no arguments and work from the
// shared state.
void TEAMMENU::StoreNames() {
  auto& s = S();
  s.settings.LeagueName = Trim(LEAGUELABEL.Text());
  for (int d = 1; d <= 18; ++d) s.tables.DivisionNames[d] = Trim(DivLabel(d).Text());
  SaveDivisionNames();
  // The league name is kept with the rules.
  SaveLeagueRules();
  SaveTeamList();
}

void TEAMMENU::EXITTEAMMENU_Click() {
  StoreNames();
  Hide();
}

}  // namespace zentor
