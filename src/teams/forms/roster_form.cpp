/*
 * Shows one team's roster, lineups, depth charts and payroll, and starts the commands that change
 * them. A click in the grid stores a player number in the shared SelectedRosterRow, and the
 * player, depth and lineup commands act on that number. Handlers change the records in memory,
 * often through functions that read TeamSlot or TeamNumber instead of taking arguments, and then
 * redraw the affected parts. Other screens are reached through links that may be empty. Leaving
 * saves the team, or during a game refills both sides' lineups and goes back to the game.
 */
#include "teams/forms/roster_form.h"

#include <algorithm>

#include "coach/coach_depth.h"
#include "coach/lineups.h"
#include "exchange/net_services.h"
#include "game/forms/game_form.h"
#include "league/forms/main_menu.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "model/team_files.h"
#include "platform/messages.h"
#include "platform/picture.h"
#include "platform/wait.h"
#include "reports/forms/statreport.h"
#include "reports/forms/teamreports.h"
#include "reports/report_file.h"
#include "reports/report_kinds.h"
#include "reports/scouting_report.h"
#include "teams/forms/one_team.h"
#include "teams/forms/password_forms.h"
#include "teams/forms/photos_form.h"
#include "teams/forms/ratings_form.h"
#include "teams/forms/roster_links.h"
#include "teams/forms/team_editor_form.h"
#include "teams/forms/team_menu.h"
#include "teams/forms/usage_form.h"
#include "teams/roster_codes.h"
#include "teams/roster_display.h"
#include "teams/roster_ops.h"
#include "teams/roster_state.h"

namespace zentor {

using namespace platform;

namespace {

constexpr char kTitle[] = "Team Roster";
constexpr char kNoPlayer[] = "Please select a player in the roster first.";
constexpr char kTeamFull[] = "This team is full!";
constexpr char kNoCap[] = "Salary cap not in use!";
constexpr char kNoCapTitle[] = "Salary cap not in use";
// The window width for which the column widths of the roster grid are meant; DisplayRosterGrid
// scales against it.
constexpr int kDesignWidth = 12000;

LeagueState& S() {
  return zentor::State();
}

// Gives slot 1 when TeamSlot is out of range, without correcting TeamSlot. Code that calls
// functions reading TeamSlot themselves therefore has to set it first.
long Slot() {
  const long slot = S().sel.TeamSlot;
  return slot >= 1 && slot <= 2 ? slot : 1;
}

std::string ShortNameOf(long p) {
  return Trim(S().slots.PlayerBio(p, Slot()).ShortName.str());
}

// Runs a window another screen owns, or says it is not there yet.
void OpenLink(const std::function<void()>& link, const std::string& what) {
  // Calling an empty std::function throws, so a link that nobody has installed ends in a message
  // instead.
  if (link) {
    link();
  } else {
    Message(what + " is not available yet. Nothing was changed.", kTitle);
  }
}

// Controls are put into a tab with In and onto one of its pages with OnTab. List9, its two buttons
// and DepthGrid have no page of their own: one control serves all pages, and the click handlers of
// the tabs change what it shows.
std::vector<ControlDef> Layout() {
  std::vector<ControlDef> rows = {
      row::Shape("TeamLabelShape", {120, 120, 5520, 540}).Fill(0xFFFFFF),
      row::CommandButton("TeamButton", {180, 165, 5400, 450})
          .Graphical()
          .Font(12, true)
          .Tip("Click here to modify team")
          .On(kClick),
      row::Label("PLAYERCOUNTLABEL", {5880, 150, 2400, 260}).Transparent(),
      row::Label("SALARYLABEL", {5880, 420, 2900, 260}).Transparent(),
      row::Image("LOGOImage", {9000, 60, 900, 660}).Stretch().On(kClick),
      row::CommandButton("PLAYGAME", {10440, 165, 1440, 450}, "&Ok").Default().On(kClick),
      row::TabControl("ROSTERTAB", {120, 780, 8280, 7500},
                      std::vector<std::string>(RosterPageCaptions().begin(), RosterPageCaptions().end()))
          .Font(7.5)
          .On(kClick),
      row::Grid("Grid", {60, 360, 8160, 7080})
          .In("ROSTERTAB")
          .Cells(1, 12, 1, 0)
          .On(kClick | kDblClick | kMouseDown),
      row::TabControl("MasterTab", {8520, 780, 3360, 7500}, {"Lineups", "Depth"}).On(kClick),
      row::TabControl("SSTab1", {60, 360, 3240, 7080}, {"Offense", "Defense", "Special"})
          .In("MasterTab")
          .OnTab(0)
          .On(kClick),
      row::Label("Label1", {120, 420, 1500, 240}, "Platoon").In("SSTab1").OnTab(0).Transparent(),
      row::ListBox("OffenseList", {120, 660, 3000, 1560}).In("SSTab1").OnTab(0).On(kClick),
      row::Label("OffenseRatingLabel", {120, 2280, 3000, 260}).In("SSTab1").OnTab(0).Transparent(),
      row::Label("Label2", {120, 420, 1500, 240}, "Platoon").In("SSTab1").OnTab(1).Transparent(),
      row::ListBox("DefenseList", {120, 660, 3000, 1560}).In("SSTab1").OnTab(1).On(kClick),
      row::Label("DefenseRatingLabel", {120, 2280, 3000, 260}).In("SSTab1").OnTab(1).Transparent(),
      row::ListBox("List9", {120, 2640, 3000, 3300}).In("SSTab1").On(kClick | kDblClick),
      row::CommandButton("Command3", {120, 6120, 1440, 450}, "Autofill Lineups").In("SSTab1").On(kClick),
      row::CommandButton("Command4", {1680, 6120, 1440, 450}, "Erase Lineups").In("SSTab1").On(kClick),
      row::TabControl("DepthTab", {60, 360, 3240, 7080}, {"QB", "RB", "BK", "WR", "TE"})
          .In("MasterTab")
          .OnTab(1)
          .On(kClick),
      row::Grid("DepthGrid", {120, 420, 3000, 3600}).In("DepthTab").Cells(11, 6, 1, 1).On(kClick),
      row::CommandButton("Command1", {120, 4200, 1440, 450}, "Computer Depth").In("DepthTab").On(kClick),
      row::CommandButton("Command2", {1680, 4200, 1440, 450}, "Clear Depth").In("DepthTab").On(kClick),
  };
  // Two short forms for clickable entries: menu adds one to the menu bar, item adds one under the
  // named heading. Headings are pushed directly, without a click event, and before their items.
  auto menu = [&](const char* name, const char* caption) {
    rows.push_back(row::Menu(name, caption).On(kClick));
  };
  auto item = [&](const char* name, const char* caption, const char* in) {
    rows.push_back(row::Menu(name, caption).In(in).On(kClick));
  };
  rows.push_back(row::Menu("PLAYER", "&Player"));
  item("VIEWPLAYERMENU", "&View Player", "PLAYER");
  item("CREATEPLAYER", "&Create Player", "PLAYER");
  item("MODIFYPLAYERMENU", "&Modify Player", "PLAYER");
  item("RELEASEPLAYER", "&Release Player", "PLAYER");
  item("ERASEPLAYER", "&Erase Player", "PLAYER");
  item("TRADEPLAYER", "&Trade Player", "PLAYER");
  item("DRAFTPLAYER", "&Draft Player", "PLAYER");
  rows.push_back(row::Menu("LINEUPS", "&Lineups"));
  item("AUTOFILLLINEUPS", "&Autofill Lineups", "LINEUPS");
  item("ERASELINEUPS", "&Erase Lineups", "LINEUPS");
  menu("ALTERTEAM", "&Modify Team");
  rows.push_back(row::Menu("EDITROSTER", "&Edit Roster"));
  item("EDITGENERAL", "&General Information", "EDITROSTER");
  item("EDITRATINGS", "&Ratings", "EDITROSTER");
  item("EDITOFFENSE", "&Offense Statistics", "EDITROSTER");
  item("EDITPASING", "&Passing Statistics", "EDITROSTER");
  item("EDITDEFENSE", "&Defensive Statistics", "EDITROSTER");
  item("EDITRETURNS", "Re&turns", "EDITROSTER");
  item("EDITKICKING", "&Kicking/Punting", "EDITROSTER");
  menu("DEFAULTRATINGS", "Set D&efault Ratings");
  rows.push_back(row::Menu("COACHMENU", "&Computer Coach"));
  item("DEPTHCHARTS", "Depth Charts", "COACHMENU");
  item("COMPUTEROFFENSE", "&Offense", "COACHMENU");
  item("COMPUTERDEFENSE", "&Defense", "COACHMENU");
  item("PLAYERUSAGE", "&Player Usage", "COACHMENU");
  item("COACHPASSWORD", "&Password", "COACHMENU");
  rows.push_back(row::Menu("REPORTSMENU", "&Reports"));
  item("TEAMREPORTSMENU", "&Statistics", "REPORTSMENU");
  item("INJURYREPORT", "&Injuries", "REPORTSMENU");
  item("SALARYREPORT", "Sa&laries", "REPORTSMENU");
  rows.push_back(row::Menu("TENDENCIES", "S&cout").In("REPORTSMENU"));
  item("SEASONSCOUT", "&Season", "TENDENCIES");
  item("GAMESCOUT", "&Game", "TENDENCIES");
  menu("TEAMNOTEBOOK", "&Notebook");
  rows.push_back(row::Menu("ROSTER", "R&oster"));
  item("RELEASEALLPLAYERS", "&Release All Players", "ROSTER");
  item("RESETALLSTATS", "R&eset Stats", "ROSTER");
  item("WEEKOFF", "&Week Off", "ROSTER");
  item("RESETSALARIES", "Reset &Salaries", "ROSTER");
  item("PLAYERPHOTOS", "&Player Photos", "ROSTER");
  item("PrintPlayerCardsMenu", "Print Player Cards", "ROSTER");
  menu("EXITTEAMROSTER", "E&xit");
  rows.push_back(row::Resizer("Resizer1"));
  return rows;
}

}  // namespace

// Gives the team menu and the game screen a way to open this form without depending on its class.
// It has to run before either of them uses its link.
void InstallRosterForm() {
  TeamMenuWindows().ShowRosterForm = [] { TheForm<ROSTERFORM>().ShowModal(); };
  GameFormWindows().ShowRosterForm = [] { TheForm<ROSTERFORM>().ShowModal(); };
}

// Several controls lead to the same handler: the team button, the logo and the menu entry all edit
// the team, and the Ok button and the Exit entry both leave. A change to such a handler affects
// all its entry points.
ROSTERFORM::ROSTERFORM() : Form(row::Window("ROSTERFORM", "Roster", kDesignWidth, 8400).Sizable(), Layout()) {
  TeamButton.On(kClick, [this] { ALTERTEAM_Click(); });
  LOGOImage.On(kClick, [this] { ALTERTEAM_Click(); });
  PLAYGAME.On(kClick, [this] { PLAYGAME_Click(); });
  ROSTERTAB.On(kClick, [this] { DisplayRosterGrid(); });
  MasterTab.On(kClick, [this] { DisplayRosterGrid(); });
  DepthTab.On(kClick, [this] { DisplayDepthGrid(); });
  SSTab1.On(kClick, [this] { SSTab1_Click(); });
  Grid.On(kClick, [this] { Grid_Click(); });
  Grid.On(kDblClick, [this] { Grid_DblClick(); });
  Grid.On(kMouseDown, [this](EventArgs& e) { Grid_MouseDown(e.button); });
  DepthGrid.On(kClick, [this] { DepthGrid_Click(); });
  List9.On(kClick, [this] { List9_Click(); });
  List9.On(kDblClick, [this] { List9_DblClick(); });
  OffenseList.On(kClick, [this] { OffenseList_Click(); });
  DefenseList.On(kClick, [this] { DefenseList_Click(); });
  Command3.On(kClick, [this] { AUTOFILLLINEUPS_Click(); });
  Command4.On(kClick, [this] { ERASELINEUPS_Click(); });
  Command1.On(kClick, [this] { Command1_Click(); });
  Command2.On(kClick, [this] { Command2_Click(); });

  VIEWPLAYERMENU.On(kClick, [this] { VIEWPLAYERMENU_Click(); });
  CREATEPLAYER.On(kClick, [this] { CREATEPLAYER_Click(); });
  MODIFYPLAYERMENU.On(kClick, [this] { MODIFYPLAYERMENU_Click(); });
  RELEASEPLAYER.On(kClick, [this] { RELEASEPLAYER_Click(); });
  ERASEPLAYER.On(kClick, [this] { ERASEPLAYER_Click(); });
  TRADEPLAYER.On(kClick, [this] { TRADEPLAYER_Click(); });
  DRAFTPLAYER.On(kClick, [this] { DRAFTPLAYER_Click(); });
  AUTOFILLLINEUPS.On(kClick, [this] { AUTOFILLLINEUPS_Click(); });
  ERASELINEUPS.On(kClick, [this] { ERASELINEUPS_Click(); });
  ALTERTEAM.On(kClick, [this] { ALTERTEAM_Click(); });
  // The five edit commands differ only in the section name they pass on, which EditRoster_Click
  // stores for the grid editor.
  EDITGENERAL.On(kClick, [this] { EditRoster_Click(kGeneralSection); });
  EDITRATINGS.On(kClick, [this] { EditRoster_Click(kRatingsSection); });
  EDITOFFENSE.On(kClick, [this] { EditRoster_Click("OFFENSE"); });
  EDITPASING.On(kClick, [this] { EditRoster_Click("PASSING"); });
  EDITDEFENSE.On(kClick, [this] { EditRoster_Click("DEFENSE"); });
  EDITRETURNS.On(kClick, [this] { EditRoster_Click(kReturnsSection); });
  EDITKICKING.On(kClick, [this] { EditRoster_Click(kKickingSection); });
  DEFAULTRATINGS.On(kClick, [this] { DEFAULTRATINGS_Click(); });
  DEPTHCHARTS.On(kClick, [this] { DEPTHCHARTS_Click(); });
  COMPUTEROFFENSE.On(kClick, [this] { COMPUTEROFFENSE_Click(); });
  COMPUTERDEFENSE.On(kClick, [this] { COMPUTERDEFENSE_Click(); });
  PLAYERUSAGE.On(kClick, [this] { PLAYERUSAGE_Click(); });
  COACHPASSWORD.On(kClick, [this] { COACHPASSWORD_Click(); });
  TEAMREPORTSMENU.On(kClick, [this] { TEAMREPORTSMENU_Click(); });
  INJURYREPORT.On(kClick, [this] { INJURYREPORT_Click(); });
  SALARYREPORT.On(kClick, [this] { SALARYREPORT_Click(); });
  // The number is the statistics set the scouting report uses: 2 for the season entry, 3 for the
  // game entry.
  SEASONSCOUT.On(kClick, [this] { Scout_Click(2); });
  GAMESCOUT.On(kClick, [this] { Scout_Click(3); });
  TEAMNOTEBOOK.On(kClick, [this] { TEAMNOTEBOOK_Click(); });
  RELEASEALLPLAYERS.On(kClick, [this] { RELEASEALLPLAYERS_Click(); });
  RESETALLSTATS.On(kClick, [this] { RESETALLSTATS_Click(); });
  WEEKOFF.On(kClick, [this] { WEEKOFF_Click(); });
  RESETSALARIES.On(kClick, [this] { RESETSALARIES_Click(); });
  PLAYERPHOTOS.On(kClick, [this] { PLAYERPHOTOS_Click(); });
  PrintPlayerCardsMenu.On(kClick, [this] { PrintPlayerCardsMenu_Click(); });
  EXITTEAMROSTER.On(kClick, [this] { PLAYGAME_Click(); });
}

// --- showing the screen -------------------------------------------------------------------------

void ROSTERFORM::Form_Load() {
  // The first tab and side "O" belong together. SSTab1_Click keeps them in step later.
  MasterTab.SetTab(0);
  SSTab1.SetTab(0);
  S().play.LineupSide = "O";
}

void ROSTERFORM::Form_Activate() {
  // Runs each time the screen becomes active, so it resets the selection, sets what is enabled for
  // the present mode and redraws everything.
  auto& s = S();
  const long slot = Slot();
  closing_ = false;
  // In either kind of network play the depth charts and their commands are switched off; the
  // lineups have their own test in LineupLockedOnNet.
  const bool on_net = s.net.InternetClient == "Y" || s.net.NetGameFlag == "Y";
  DepthGrid.SetEnabled(!on_net);
  DepthTab.SetEnabled(!on_net);
  Command1.SetEnabled(!on_net);
  Command2.SetEnabled(!on_net);
  DEPTHCHARTS.SetEnabled(!on_net);

  // No player is chosen after activation, so a number left from another team cannot be used by a
  // player command.
  s.sel.LoopIndex = 0;
  s.net.SelectedRosterRow = 0;
  // During a game the defending team opens on its defensive lineups, with tab and side changed
  // together.
  if (s.game.GameInProgress == "Y" && s.sel.TeamSlot == s.game.DefenseTeam) {
    SSTab1.SetTab(1);
    s.play.LineupSide = "D";
  }

  OffenseList.Clear();
  DefenseList.Clear();
  // The platoon names are read from index 1 to 7, while the list rows count from 0. The click
  // handlers therefore add 1 to the row.
  for (long k = 1; k <= 7; ++k) {
    OffenseList.AddItem(OffensePlatoonNames()[static_cast<std::size_t>(k)]);
    DefenseList.AddItem(DefensePlatoonNames()[static_cast<std::size_t>(k)]);
  }
  OffenseRatingLabel.SetCaption("");
  DefenseRatingLabel.SetCaption("");

  SetIcon(MainMenuIcon());
  // Injuries of a game are dropped unless a game has started; otherwise List9_DblClick would go on
  // refusing those players.
  if (s.play.GameStarted != "Y") s.slots.PlayerGameInjury.clear();

  DisplayPayroll();
  // Commands that change who is on the team or edit the records are disabled during a game.
  const bool game_mode = RosterInGameMode();
  for (MenuItem* item : {&CREATEPLAYER, &RELEASEPLAYER, &TRADEPLAYER, &DRAFTPLAYER, &MODIFYPLAYERMENU,
                         &ERASEPLAYER, &TEAMREPORTSMENU, &EDITROSTER})
    item->SetEnabled(!game_mode);

  ShowTeamButton();
  const TeamRecord& team = s.slots.TeamRec[slot];
  const std::string city = Trim(team.City.str()), nickname = Trim(team.Nickname.str());
  std::string title = " " + NumText(team.BaseYear) + " " + city;
  // A team whose city and nickname are equal is named once. Springfield and Hawks with base year
  // 1990 give " 1990 Springfield Hawks Roster", while Springfield twice gives " 1990 Springfield".
  if (city != nickname) title += " " + nickname + " Roster";
  SetCaption(title);

  // A reference to the shared value, so the correction to platoon 1 is seen by the lineup methods
  // too.
  Long& platoon = RosterShared().SelectedPlatoon;
  if (platoon < 1 || platoon > 7) platoon = 1;
  // Outside a game the lineups are rebuilt before they are shown. TeamSlot gets the corrected slot
  // first, because the rebuild takes no argument.
  if (s.game.GameInProgress != "Y") {
    s.sel.TeamSlot = slot;
    RebuildTeamLineups();
  }
  DisplayRosterGrid();
  DisplayLineupList();
  DisplayPayroll();

  // A logo that cannot be read leaves the picture empty.
  LOGOImage.SetPicture(LoadPicture(s.sel.LogoFolder, Trim(s.slots.TeamMiscRec[slot].LogoFile.str())));
}

// The button and the shape around it take the team's home colours. It is called again after the
// team editor closes, as the name and colours may have changed there.
void ROSTERFORM::ShowTeamButton() {
  const long slot = Slot();
  const auto& misc = S().slots.TeamMiscRec[slot];
  TeamButton.SetCaption(Trim(S().slots.TeamRec[slot].City.str()));
  TeamButton.SetForeColor(misc.HomeFore);
  TeamButton.SetBackColor(misc.HomeBack);
  TeamLabelShape.SetBorderColor(misc.HomeFore);
  TeamLabelShape.SetFillColor(misc.HomeBack);
}

void ROSTERFORM::Form_QueryUnload(bool& cancel, int unloadMode) {
  // The close box is the Ok command, which hides the screen itself.
  if (unloadMode == kUnloadFromCloseBox && !closing_) {
    // Refuses the unload and leaves through the Ok command, so that the saving or lineup work is
    // done. That command sets closing_, which keeps this branch from running a second time.
    cancel = true;
    PLAYGAME_Click();
  }
}

// --- the grids, the lineup list and the payroll ---------------------------------------------

void ROSTERFORM::DisplayRosterGrid() {
  // Redraws the depth chart as well, so callers that change players or depth need only this one
  // call.
  DisplayDepthGrid();
  const long slot = Slot();
  auto& s = S();
  const auto& misc = s.slots.TeamMiscRec[slot];
  // Keeps the page inside the range of the captions and tables, whatever number the tab reports.
  const int page = std::clamp(ROSTERTAB.Tab(), 0, kRosterPageCount - 1);
  const RosterTable table = BuildRosterTable(slot, s.sel.SlotTeam[slot], page);
  Grid.Clear();
  Grid.SetFixedColors(misc.HomeFore, misc.HomeBack);
  Grid.SetCols(static_cast<int>(table.headings.size()));
  // One row more than there are players, for the headings in row 0. Player rows therefore start at
  // 1.
  Grid.SetRows(static_cast<int>(table.rows.size()) + 1);
  Grid.SetFixedRows(1);
  Grid.SetFixedCols(0);
  Grid.SetSelectionMode(1);
  const double scale = static_cast<double>(Width()) / kDesignWidth;
  for (int c = 0; c < Grid.Cols(); ++c) {
    const int width = table.widths[static_cast<std::size_t>(c)];
    // The first five columns keep their width and the others follow the window, but not below
    // half. A column of 600 becomes 750 in a window 15000 wide; at 5000 the scale would be 0.42,
    // so 0.5 is used and it becomes 300.
    Grid.SetColWidth(c, c < 5 ? width : static_cast<int>(width * std::max(scale, 0.5)));
    Grid.SetTextMatrix(0, c, table.headings[static_cast<std::size_t>(c)]);
  }
  for (std::size_t r = 0; r < table.rows.size(); ++r)
    for (std::size_t c = 0; c < table.rows[r].size(); ++c)
      Grid.SetTextMatrix(static_cast<int>(r) + 1, static_cast<int>(c), table.rows[r][c]);
  // The player card and the printed cards list the grid's rows; the card selection starts over.
  auto& work = s.teams;
  work.CardPlayers.clear();
  work.RosterGridPage = RosterPageCaptions()[static_cast<std::size_t>(page)];
  work.RosterGridCount = 0;
  // Column 0 holds the player number as text, which Grid_Click reads in the same way; a table
  // without it there would break both. At most 75 rows are recorded, and later rows are shown but
  // not listed for the card screens.
  for (const auto& row : table.rows)
    if (work.RosterGridCount < 75) work.RosterGridPlayers[++work.RosterGridCount] = std::atol(row[0].c_str());
}

void ROSTERFORM::DisplayDepthGrid() {
  const long slot = Slot();
  const int page = std::clamp(DepthTab.Tab(), 0, kDepthPageCount - 1);
  DepthGrid.Clear();
  DepthGrid.SetCols(6);
  DepthGrid.SetRows(11);
  DepthGrid.SetFixedRows(1);
  DepthGrid.SetFixedCols(1);
  DepthGrid.SetColWidth(0, 300);
  // Leaves 400 for the number column of 300 and some space at the edge, with 300 as the least
  // width. Columns 2 to 5 get width 0 and so stay out of sight.
  DepthGrid.SetColWidth(1, std::max(300, DepthGrid.Width() - 400));
  for (int c = 2; c < 6; ++c) DepthGrid.SetColWidth(c, 0);
  DepthGrid.SetTextMatrix(0, 1, DepthPageCaptions()[static_cast<std::size_t>(page)] + " Depth Chart");
  const auto names = DepthChartRows(slot, S().sel.SlotTeam[slot], page);
  // Grid row, printed rank and index into names are all the same number from 1 to 10, so index 0
  // of names is not used.
  for (int r = 1; r <= 10; ++r) {
    DepthGrid.SetTextMatrix(r, 0, NumText(r));
    DepthGrid.SetTextMatrix(r, 1, names[static_cast<std::size_t>(r)]);
  }
}

// Shows the lineup for the current side and platoon, then the strengths that go with it. Both
// choices are shared state, which the click handlers set before calling this.
void ROSTERFORM::DisplayLineupList() {
  auto& s = S();
  const long slot = Slot();
  Long& platoon = RosterShared().SelectedPlatoon;
  // A click handler stores 0 when its list has no chosen row, as -1 + 1 is 0. That is turned into
  // platoon 1 here.
  if (platoon < 1 || platoon > 7) platoon = 1;
  List9.Clear();
  for (const std::string& line : LineupListLines(slot, s.play.LineupSide, platoon)) List9.AddItem(line);
  RefreshUnitRatings();
}

void ROSTERFORM::RefreshUnitRatings() {
  auto& s = S();
  const long slot = Slot();
  const long platoon = std::clamp<long>(RosterShared().SelectedPlatoon, 1, 7);
  // Only the unit strengths are recomputed.
  const long saved_slot = s.sel.TeamSlot;
  // FillTeamLineups works on TeamSlot, so the corrected slot is put in for the call and the old
  // value is restored afterwards.
  s.sel.TeamSlot = slot;
  // The flag must be "N" again after the call, or the Autofill command, which uses the same
  // function, would no longer fill any places.
  s.play.SkipAutofill = "Y";
  FillTeamLineups();
  s.play.SkipAutofill = "N";
  s.sel.TeamSlot = saved_slot;
  const auto& play = s.play;
  // The tooltips carry all the strengths of the platoon, the labels only the running figure. Both
  // sides are refreshed whichever one is shown, because one platoon number serves both.
  OffenseList.SetToolTipText("Run block " + NumText(play.PlatoonRunBlock(slot, platoon)) + ", pass block " +
                             NumText(play.PlatoonPassBlock(slot, platoon)));
  OffenseRatingLabel.SetCaption("Run block: " + NumText(play.PlatoonRunBlock(slot, platoon)));
  DefenseList.SetToolTipText("Run defense " + NumText(play.PlatoonRunDefense(slot, platoon)) +
                             ", pass defense " + NumText(play.PlatoonPassDefense(slot, platoon)) +
                             ", pass rush " + NumText(play.PlatoonPassRush(slot, platoon)));
  DefenseRatingLabel.SetCaption("Run defense: " + NumText(play.PlatoonRunDefense(slot, platoon)));
}

void ROSTERFORM::DisplayPayroll() {
  auto& s = S();
  const long slot = s.sel.TeamSlot;
  // A slot above 2 leaves the old captions standing. Lower values go on, and Slot() turns them
  // into 1 for the computation.
  if (slot > 2) return;
  // Besides drawing, this points TeamNumber at the team in the slot during a game. It comes before
  // RosterTeam() is asked for the team.
  if (RosterInGameMode() && slot >= 1) s.sel.TeamNumber = s.sel.SlotTeam[slot];
  const Payroll pay = ComputePayroll(Slot(), RosterTeam());
  PLAYERCOUNTLABEL.SetCaption(NumText(pay.players) + " players on the roster");
  // Salaries are counted in thousands, so the last three zeros are added as text: 45000 is shown
  // as "Payroll: $45,000,000". The label is empty when the salary cap is off.
  SALARYLABEL.SetCaption(s.settings.SalaryCapSwitch == "YES"
                             ? "Payroll: $" + FormatMask(static_cast<double>(pay.salaries), "#,##0") + ",000"
                             : "");
}

void ROSTERFORM::PayrollAfter() {
  DisplayPayroll();
}

// --- grid and list events -----------------------------------------------------------------------

void ROSTERFORM::Grid_Click() {
  const int row = Grid.Row();
  // Row 0 holds the headings, so a click there leaves the chosen player as he was.
  if (row < 1 || row >= Grid.Rows()) return;
  // Despite its name, SelectedRosterRow holds the player number from column 0 and not the grid
  // row. The two differ as soon as the grid is in another order than the records.
  S().net.SelectedRosterRow = std::atol(Grid.TextMatrix(row, 0).c_str());
  Grid.SetSelectionColors(0, 0xFFFFFF);
}

void ROSTERFORM::Grid_DblClick() {
  Grid_Click();
  if (S().net.SelectedRosterRow > 0) {
    S().sel.LoopIndex = S().net.SelectedRosterRow;
    OpenLink(RosterWindows().ShowPlayerCard, "The player card");
  }
}

void ROSTERFORM::Grid_MouseDown(int button) {
  // Button 2 is the right one. This handler does not choose the player under the pointer; the menu
  // works on the player chosen by a click.
  if (button == 2) PopupMenu(PLAYER);
}

// Puts the chosen roster player on the clicked rank of the chart shown. The player has to be
// chosen in the roster grid first.
void ROSTERFORM::DepthGrid_Click() {
  const long slot = Slot();
  const long player = S().net.SelectedRosterRow;
  const int row = DepthGrid.Row(), col = DepthGrid.Col();
  if (player < 1) {
    Message(kNoPlayer, "Depth Chart");
    return;
  }
  // Row 0 and column 0 hold the heading and the rank numbers, not places on the chart.
  if (row < 1 || col < 1) return;
  const int page = std::clamp(DepthTab.Tab(), 0, kDepthPageCount - 1);
  const auto& bio = S().slots.PlayerBio(player, slot);
  // The player's offensive position is compared with the chart's page. A mismatch is only
  // questioned, so a player can still be used out of position.
  if (!DepthCodeFits(page, Trim(bio.OffPositionCode.str())) &&
      !AskYesNo(ShortNameOf(player) + " does not play this position. Put him on the chart anyway?",
                "Depth Chart"))
    return;
  AssignDepth(slot, S().sel.SlotTeam[slot], page, row, player);
  DisplayRosterGrid();
}

void ROSTERFORM::List9_Click() {
  RefreshUnitRatings();
}

void ROSTERFORM::OffenseList_Click() {
  auto& s = S();
  // The side is set together with the platoon, since the two lists share one platoon number and
  // DisplayLineupList needs both.
  RosterShared().SelectedPlatoon = OffenseList.ListIndex() + 1;
  s.play.LineupSide = "O";
  DisplayLineupList();
}

void ROSTERFORM::DefenseList_Click() {
  auto& s = S();
  RosterShared().SelectedPlatoon = DefenseList.ListIndex() + 1;
  s.play.LineupSide = "D";
  DisplayLineupList();
}

void ROSTERFORM::SSTab1_Click() {
  const char* sides[3] = {"O", "D", "S"};
  // Tab 0, 1 or 2 gives "O", "D" or "S". The clamp keeps the index inside the three letters.
  S().play.LineupSide = sides[std::clamp(SSTab1.Tab(), 0, 2)];
  DisplayLineupList();
}

// Tells whether the team in TeamSlot belongs to the other player of a network game. A client may
// change only the side NetLocalSide, the other end only NetRemoteSide: a client with NetLocalSide
// 2 is refused for slot 1. It also sets NetLocalCalls to "Y" on every call, even outside network
// play.
bool ROSTERFORM::LineupLockedOnNet() {
  auto& s = S();
  s.net.NetLocalCalls = "Y";
  if (s.net.InternetClient == "Y" && s.sel.TeamSlot != s.net.NetLocalSide) return true;
  if (s.net.NetGameFlag == "Y" && s.sel.TeamSlot != s.net.NetRemoteSide) return true;
  return false;
}

// Puts the chosen roster player into the double-clicked lineup place. The refusals come first, so
// nothing has changed when one of them returns.
void ROSTERFORM::List9_DblClick() {
  auto& s = S();
  const long slot = Slot();
  // Places count from 1 and list rows from 0; without a chosen row this is 0 and the range test
  // below stops it.
  const long k = List9.ListIndex() + 1;
  if (LineupLockedOnNet() || s.play.SubstitutionLocked == "Y") return;
  const std::string side = s.play.LineupSide;
  const long platoon = RosterShared().SelectedPlatoon;
  // Side "S" is let through without a valid platoon number; the other two sides need one from 1 to
  // 7.
  if (side != "S" && (platoon < 1 || platoon > 7)) {
    Message("Please choose a platoon first.", "Lineups");
    return;
  }
  const long player = s.net.SelectedRosterRow;
  if (player < 1) {
    Message(kNoPlayer, "Lineups");
    return;
  }
  const auto& bio = s.slots.PlayerBio(player, slot);
  // Three separate marks keep a player out: games left of an injury, an injury from the present
  // game, and an inactive mark of exactly 99.
  if (bio.InjuryGames > 0 || s.slots.PlayerGameInjury(player, slot) > 0 || bio.InactiveMark == 99) {
    Message(ShortNameOf(player) + " is not available to play.", "Lineups");
    return;
  }
  if (k < 1 || k > 11) return;
  if (!LineupPlaceFits(slot, side, platoon, k, player) &&
      !AskYesNo(ShortNameOf(player) + " does not play this position. Put him here anyway?", "Lineups", true))
    return;
  AssignLineupPlace(slot, side, platoon, k, player);
  DisplayLineupList();
  const long saved_slot = s.sel.TeamSlot;
  // The rebuild reads TeamSlot, so it is set for the call and put back afterwards. The list is
  // drawn again after it because the rebuild may change the lineups just shown.
  s.sel.TeamSlot = slot;
  RebuildTeamLineups();
  s.sel.TeamSlot = saved_slot;
  DisplayLineupList();
}

// --- player commands ----------------------------------------------------------------------------

long ROSTERFORM::ChosenPlayer(const std::string& title) {
  // Returns 0 after telling the user, so callers need only stop on 0. The upper limit keeps a
  // stray number from reaching the player records.
  const long p = S().net.SelectedRosterRow;
  if (p < 1 || p > kMaxRosterPlayers) {
    Message(kNoPlayer, title);
    return 0;
  }
  return p;
}

void ROSTERFORM::VIEWPLAYERMENU_Click() {
  if (const long p = ChosenPlayer("View Player")) {
    S().sel.LoopIndex = p;
    OpenLink(RosterWindows().ShowPlayerCard, "The player card");
  }
  PayrollAfter();
}

void ROSTERFORM::CREATEPLAYER_Click() {
  auto& s = S();
  // The size is tested before the editor opens, so a full team does not cost the user a filled-in
  // form.
  if (CountTeamPlayers(Slot(), RosterTeam()) >= kMaxRosterPlayers) {
    Message(kTeamFull, "Create Player");
    return;
  }
  // The link is tested before FormMode is changed, so a missing editor leaves the mode as it was.
  if (!RosterWindows().ShowPlayerEditor) {
    OpenLink(nullptr, "The player editor");
    return;
  }
  // FormMode tells the editor to create a player, and StatSet makes it start with set 1. The mode
  // is set back to "ROSTER" as soon as the editor closes.
  s.play.FormMode = kCreatePlayerMode;
  s.sel.StatSet = 1;
  RosterWindows().ShowPlayerEditor();
  s.play.FormMode = "ROSTER";
  DisplayRosterGrid();
  PayrollAfter();
}

void ROSTERFORM::MODIFYPLAYERMENU_Click() {
  auto& s = S();
  const long p = ChosenPlayer("Modify Player");
  if (p == 0) return;
  if (!RosterWindows().ShowPlayerEditor) {
    OpenLink(nullptr, "The player editor");
    return;
  }
  s.play.FormMode = kModifyPlayerMode;
  // The editor finds the player through LoopIndex, so it must be set before the window is shown.
  s.sel.LoopIndex = p;
  s.sel.StatSet = 1;
  RosterWindows().ShowPlayerEditor();
  s.play.FormMode = "ROSTER";
  DisplayRosterGrid();
  PayrollAfter();
}

void ROSTERFORM::RELEASEPLAYER_Click() {
  const long p = ChosenPlayer("Release Player");
  if (p == 0) return;
  // The name is taken before the release, while the player's record is still in place; the
  // messages use this copy.
  const std::string name = ShortNameOf(p);
  if (!AskYesNo("Release " + name + " to the free agents?", "Release " + name, true)) return;
  if (!ReleasePlayer(Slot(), p)) {
    Message("The free-agent file could not be written; " + name + " was not released.", "Release " + name);
    return;
  }
  // The number may no longer mean the same player after a release, so the selection is cleared
  // before anything is redrawn.
  S().net.SelectedRosterRow = 0;
  DisplayRosterGrid();
  DisplayLineupList();
  PayrollAfter();
}

void ROSTERFORM::ERASEPLAYER_Click() {
  const long p = ChosenPlayer("Erase Player");
  if (p == 0) return;
  const std::string name = ShortNameOf(p);
  if (!AskYesNo("Erase " + name + " for good?", "Erase " + name, true)) return;
  // Erasing is given no outcome to test and involves no free-agent message, unlike a release; the
  // question above is the last point at which it can be stopped.
  ErasePlayer(Slot(), p);
  S().net.SelectedRosterRow = 0;
  DisplayRosterGrid();
  PayrollAfter();
}

void ROSTERFORM::TRADEPLAYER_Click() {
  auto& s = S();
  const long p = ChosenPlayer("Trade Player");
  if (p == 0) return;
  s.sel.LoopIndex = p;
  // The team list window is shared, and this mode tells it that a team is being chosen for a trade
  // of player LoopIndex. The lineups are redrawn as well, since a trade can take a player out of
  // them.
  s.play.FormMode = "TRADEPLAYER";
  TheForm<ONETEAM>().ShowModal();
  s.play.FormMode = "ROSTER";
  DisplayRosterGrid();
  DisplayLineupList();
  PayrollAfter();
}

void ROSTERFORM::DRAFTPLAYER_Click() {
  auto& s = S();
  const long team = RosterTeam();
  if (CountTeamPlayers(Slot(), team) >= kMaxRosterPlayers) {
    Message(kTeamFull, "Draft Player");
    return;
  }
  BusyPointer busy;
  // A reference into the team record: answering Yes changes the type in memory, and the SaveTeam
  // call below writes it with the rest.
  auto& type = s.slots.TeamRec[Slot()].TeamType;
  if (Trim(type.str()) != "D" &&
      AskYesNo("This is not a draft team. Make it a draft team?", "Draft Player", true))
    type = "D";
  if (RosterInGameMode()) {
    Message("Players cannot be drafted during a game.", "Draft Player");
    return;
  }
  if (!RosterWindows().ShowDraft) {
    Message("The draft screen is not available yet. Nothing was changed.", kTitle);
    return;
  }
  RosterShared().DraftCurrentTeam = team;
  LoadDraftFiles();
  // The team number is kept aside and the team saved before the draft screen takes over, since the
  // team is loaded afresh afterwards.
  RosterShared().SavedTeamNumber = team;
  SaveTeam();
  s.net.SelectedRosterRow = 0;
  RosterWindows().ShowDraft();
  // Whatever slot and team the draft left behind, the saved team is loaded again into slot 1.
  // Slot, TeamNumber and SlotTeam are all set before LoadTeam, which takes no arguments.
  s.sel.TeamSlot = 1;
  s.sel.TeamNumber = RosterShared().SavedTeamNumber;
  s.sel.SlotTeam[1] = s.sel.TeamNumber;
  LoadTeam();
  DisplayRosterGrid();
  PayrollAfter();
}

// --- team and lineup commands -------------------------------------------------------------------

void ROSTERFORM::ALTERTEAM_Click() {
  auto& s = S();
  // During a game TeamNumber may belong to the other side, so it is pointed at the team shown
  // before the editor opens.
  if (RosterInGameMode()) s.sel.TeamNumber = s.sel.SlotTeam[Slot()];
  TheForm<MODIFYTEAMMENU>().ShowModal();
  ShowTeamButton();
}

void ROSTERFORM::AUTOFILLLINEUPS_Click() {
  auto& s = S();
  if (LineupLockedOnNet()) return;
  // With 19 players the command is refused, with 20 it goes ahead.
  if (s.slots.RosterSize[Slot()] < 20) {
    MsgBox("A team needs at least 20 players before its lineups can be filled.", kOkOnly | kCritical,
           "Autofill Lineups");
    return;
  }
  FillTeamLineups();
  DisplayLineupList();
}

void ROSTERFORM::ERASELINEUPS_Click() {
  if (LineupLockedOnNet()) return;
  EraseLineups(Slot());
  DisplayLineupList();
}

void ROSTERFORM::Command1_Click() {
  if (!AskYesNo("Let the computer coach build the depth charts?",
                "Let the computer coach build the depth charts?"))
    return;
  // Works through shared state and without arguments. DisplayRosterGrid then redraws the depth
  // chart too.
  BuildCoachDepth();
  DisplayRosterGrid();
}

void ROSTERFORM::Command2_Click() {
  if (!AskYesNo("Clear all five depth charts?", "Clear all five depth charts?")) return;
  ClearCoachDepth();
  DisplayRosterGrid();
}

void ROSTERFORM::EditRoster_Click(const std::string& section) {
  if (!RosterWindows().ShowRosterGridEditor) {
    OpenLink(nullptr, "The roster grid editor");
    return;
  }
  // The editor learns which columns to show from this shared value, so it is set before the window
  // opens.
  RosterShared().EditSection = section;
  RosterWindows().ShowRosterGridEditor();
  DisplayRosterGrid();
  PayrollAfter();
}

void ROSTERFORM::DEFAULTRATINGS_Click() {
  TheForm<FBRATINGSFORM>().ShowModal();
  DisplayRosterGrid();
}

void ROSTERFORM::DEPTHCHARTS_Click() {
  S().sel.LoopIndex = 0;
  OpenLink(RosterWindows().ShowCoachDepthCharts, "The depth-chart screen");
  DisplayRosterGrid();
}

void ROSTERFORM::COMPUTEROFFENSE_Click() {
  // Both coach programs ask for the coach password first, and a refusal returns without opening
  // anything.
  if (!ConfirmCoachPassword()) return;
  OpenLink(RosterWindows().ShowOffenseCoachProgram, "The offensive coach program");
}

void ROSTERFORM::COMPUTERDEFENSE_Click() {
  if (!ConfirmCoachPassword()) return;
  OpenLink(RosterWindows().ShowDefenseCoachProgram, "The defensive coach program");
}

void ROSTERFORM::PLAYERUSAGE_Click() {
  auto& s = S();
  if (s.game.GameInProgress == "Y") s.sel.TeamNumber = s.sel.SlotTeam[Slot()];
  if (s.slots.RosterSize[Slot()] < 1) {
    Message("This team has no players.", "Player Usage");
    return;
  }
  TheForm<USAGEFORM>().ShowModal();
}

void ROSTERFORM::COACHPASSWORD_Click() {
  ChangeCoachPassword();
}

void ROSTERFORM::TEAMNOTEBOOK_Click() {
  auto& s = S();
  // TeamNumber is put back afterwards, so the roster goes on with its own team even if the
  // notebook changes it.
  RosterShared().SavedTeamNumber = s.sel.TeamNumber;
  OpenLink(RosterWindows().ShowNotebook, "The notebook");
  s.sel.TeamNumber = RosterShared().SavedTeamNumber;
}

void ROSTERFORM::PLAYERPHOTOS_Click() {
  TheForm<FBPHOTOS>().ShowModal();
}

void ROSTERFORM::PrintPlayerCardsMenu_Click() {
  OpenLink(RosterWindows().ShowPrintedCards, "The printed-card screen");
}

// --- reports ------------------------------------------------------------------------------------

void ROSTERFORM::ShowReportLines(const std::vector<std::string>& lines, std::string_view kind) {
  auto& s = S();
  // The lines go through a file: its name is stored for the report window, the file is written,
  // and the window opens only if that worked. The kind tells the window which report it is
  // showing.
  s.rep.TempFileName = std::string(kReportFileName);
  if (!WriteReportFile(lines)) {
    Message("The report file could not be written.", kTitle);
    return;
  }
  s.play.ReportKind = std::string(kind);
  ShowStatReport();
}

void ROSTERFORM::TEAMREPORTSMENU_Click() {
  auto& s = S();
  if (RosterInGameMode()) s.sel.TeamNumber = s.sel.SlotTeam[Slot()];
  // The reports screen leaves the team and the mode cleared; the roster keeps working on them.
  const long team = s.sel.TeamNumber;
  const std::string mode = s.play.FormMode;
  TheForm<TEAMREPORTS>().ShowModal();
  s.sel.TeamNumber = team;
  s.play.FormMode = mode;
}

void ROSTERFORM::INJURYREPORT_Click() {
  ShowReportLines(InjuryReportLines(Slot(), RosterTeam()), InjuryReportKind);
}

void ROSTERFORM::SALARYREPORT_Click() {
  auto& s = S();
  // The report is refused before TeamNumber is touched when no salary cap is in use.
  if (s.settings.SalaryCapSwitch != "YES") {
    Message(kNoCap, kNoCapTitle);
    return;
  }
  if (s.game.GameInProgress == "Y") s.sel.TeamNumber = s.sel.SlotTeam[Slot()];
  ShowReportLines(SalaryReportLines(Slot(), RosterTeam()), kSalaryReportKind);
}

void ROSTERFORM::Scout_Click(long set) {
  auto& s = S();
  s.sel.StatSet = set;
  // The scouting report writes its own file, so ShowReportLines is not used. The statistics set
  // must be chosen before this call.
  if (!ScoutingReport()) {
    Message("The scouting report could not be written.", kTitle);
    return;
  }
  s.play.ReportKind = std::string(ScoutingReportKind);
  ShowStatReport();
}

// --- roster commands ----------------------------------------------------------------------------

bool ROSTERFORM::RefusedInGame(const std::string& title) {
  // Returns true when the command must stop, and has then already told the user why. Callers ask
  // this before any question of their own.
  if (!RosterInGameMode()) return false;
  Message("This cannot be done during a game.", title);
  return true;
}

void ROSTERFORM::RELEASEALLPLAYERS_Click() {
  constexpr char kReleaseAll[] = "Release All Players";
  if (RefusedInGame(kReleaseAll)) return;
  if (!AskYesNo("Release every player of this team to the free agents?", kReleaseAll, true)) return;
  if (!AskYesNo("Are you sure? The team will have no players left.", kReleaseAll, true)) return;
  auto& s = S();
  s.sel.TeamSlot = Slot();
  // A negative result means the free-agent file failed and the players are still on the team. The
  // redraw below runs in both cases.
  if (ReleaseAllPlayers(Slot(), RosterTeam()) < 0)
    Message("The free-agent file could not be written; no player was released.", kReleaseAll);
  s.net.SelectedRosterRow = 0;
  DisplayRosterGrid();
  DisplayLineupList();
  PayrollAfter();
}

void ROSTERFORM::RESETALLSTATS_Click() {
  if (RefusedInGame("Reset Stats")) return;
  if (!AskYesNo("Reset this team's computer-season statistics?", "Reset Stats")) return;
  // On failure the statistics in memory are unchanged, so the redraw shows the old figures again.
  if (!ResetTeamStatistics())
    Message("The team's files could not be written; the statistics were left as they were.", "Reset Stats");
  DisplayRosterGrid();
  DisplayLineupList();
  PayrollAfter();
}

void ROSTERFORM::WEEKOFF_Click() {
  if (RefusedInGame("Week Off")) return;
  if (!AskYesNo("Give the team a week off? Every injury heals by one game.", "Week Off")) return;
  WeekOff(Slot());
  DisplayRosterGrid();
}

void ROSTERFORM::RESETSALARIES_Click() {
  if (S().settings.SalaryCapSwitch != "YES") {
    Message(kNoCap, kNoCapTitle);
    return;
  }
  if (!AskYesNo("Set every player's salary from the salary formula?", "Reset Salaries", true)) return;
  ResetSalaries(Slot());
  DisplayRosterGrid();
  PayrollAfter();
}

// --- leaving --------------------------------------------------------------------------------------

void ROSTERFORM::PLAYGAME_Click() {
  auto& s = S();
  const long slot = s.sel.TeamSlot;
  // The lineup is sent only for the side that may be changed at this end, the same side that
  // LineupLockedOnNet lets through. It goes out before FillTeamLineups runs below.
  if ((s.net.NetGameFlag == "Y" && slot == s.net.NetRemoteSide) ||
      (s.net.InternetClient == "Y" && slot == s.net.NetLocalSide))
    Net().IntSendLineup();
  closing_ = true;
  if (RosterInGameMode()) {
    s.net.LineupsConfirmed = "Y";
    // Both teams are filled, not just the one shown, because the game needs two complete lineups.
    // TeamSlot is used as the argument and gets its old value back after the loop.
    for (long side = 1; side <= 2; ++side) {
      s.sel.TeamSlot = side;
      FillTeamLineups();
    }
    s.sel.TeamSlot = slot;
    Hide();
    // The game window is shown from here only if the mode was already "GAME"; in both cases the
    // mode is "GAME" afterwards.
    if (s.play.FormMode == "GAME") TheForm<GAMEFORM>().Show();
    s.play.FormMode = "GAME";
    return;
  }
  // SaveTeam works from shared state, so TeamNumber is first set to the team in the slot. This
  // keeps the records from being saved under a number left by another screen.
  s.sel.TeamNumber = s.sel.SlotTeam[Slot()];
  SaveTeam();
  Hide();
}

}  // namespace zentor
