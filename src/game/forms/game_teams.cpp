/*
 * Builds the team selection screen and carries the choice of game through to its start. The
 * constructor hands the control table to the Form base and connects the events; activation then
 * prepares the selection, goes to the first tab and fills the grids from the league tables. A
 * press on a grid is remembered in clickedGrid_, and the visitor and home buttons turn that grid's
 * current row into a team for their side. Play checks the choice, shows the preferences and starts
 * the game, while Cancel and the close box both give the selection up.
 */
#include "game/forms/game_teams.h"

#include <string>
#include <utility>
#include <vector>

#include "exchange/net_services.h"
#include "game/forms/game_setup_form.h"
#include "game/forms/setup_art.h"
#include "game/game_setup.h"
#include "league/forms/rules_menu.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "platform/colors.h"
#include "platform/messages.h"

namespace zentor {

using namespace platform;

namespace {

// The ten slots of a tab, five to a row; the last one of the second row holds the picture.
constexpr int kSlotLeft[5] = {120, 2322, 4524, 6726, 8928};
// The columns start 2202 apart, so this width leaves a gap of 90 between slots. The last column
// ends at 8928 + 2112 = 11040, inside the tab control's width of 11160.
constexpr int kSlotWidth = 2112;
constexpr int kRowLabelTop[2] = {420, 4005};
constexpr int kLabelHeight = 285;
// A grid in the upper row starts at 420 + 285 + 30 = 735 and ends at 3885, just above the lower
// captions at 4005. In the lower row it ends at 7470, within the tab control's height of 7590.
// Changing one of these heights means checking both sums.
constexpr int kGridHeight = 3150;
// Twelve rows take 12 * 225 = 2700, which fits in the grid height of 3150.
constexpr int kGridRowHeight = 225;
// Slot (row 0..1, column 0..4) of each team grid 1..9.
constexpr int kGridSlotRow[10] = {0, 0, 0, 0, 1, 1, 1, 0, 1, 0};
// Entry 0 is a filler, because grids count from 1. Grids 1 to 3 lie in the upper row and 4 to 6
// below them; 7 and 8 share column 3, and 9 is at the top of column 4. That leaves the lower slot
// of column 4 free for the picture.
constexpr int kGridSlotCol[10] = {0, 0, 1, 2, 0, 1, 2, 3, 3, 4};

constexpr Long kDivisionBack = Rgb(0, 90, 40);

Twips LabelSlot(int grid) {
  return {kSlotLeft[kGridSlotCol[grid]], kRowLabelTop[kGridSlotRow[grid]], kSlotWidth, kLabelHeight};
}

// Places the grid 30 below its caption. Grid 8 is in row 1, column 3, so it gets left 6726 and top
// 4005 + 285 + 30 = 4320. Layout repeats this sum for the two pictures, so change them together.
Twips GridSlot(int grid) {
  return {kSlotLeft[kGridSlotCol[grid]], kRowLabelTop[kGridSlotRow[grid]] + kLabelHeight + 30, kSlotWidth,
          kGridHeight};
}

// "&" in a team name is shown, not taken as an access key.
std::string ButtonText(const std::string& caption) {
  std::string out;
  for (char c : caption) {
    out += c;
    // Doubling the character makes the button show it: "A&M" becomes "A&&M".
    if (c == '&') out += '&';
  }
  return out;
}

// The names given here are the keys by which the reference members in the class find their
// controls. Positions inside a frame or tab control count from that container, as with Option2 at
// 240 inside a frame that starts at 8250.
std::vector<ControlDef> Layout() {
  std::vector<ControlDef> rows = {
      row::Resizer("ReSize1"),
      row::Label("LEAGUETEXT", {120, 60, 11160, 420}, "League")
          .Font(14, true)
          .Aligned(Align::Center)
          .Tip("Click league name to change rules and names.")
          .On(kClick),
      row::TabControl("SSTab1", {120, 540, 11160, 7590}, {"Divisions 1-9", "Divisions 10-18"}).On(kClick),
      row::Label("Label7", {kSlotLeft[4], kRowLabelTop[1], kSlotWidth, kLabelHeight}, "@")
          .In("SSTab1")
          .Font(11, true)
          .Aligned(Align::Center),
      row::Image("Image4", {kSlotLeft[4], kRowLabelTop[1] + kLabelHeight + 30, kSlotWidth, kGridHeight})
          .In("SSTab1")
          .OnTab(0)
          .Stretch(),
      row::Image("Image3", {kSlotLeft[4], kRowLabelTop[1] + kLabelHeight + 30, kSlotWidth, kGridHeight})
          .In("SSTab1")
          .OnTab(1)
          .Stretch(),
  };
  // The division captions: divisions 1..9 over their grids on the first tab, 10..18 on the
  // second, each over the grid that shows its teams.
  for (int tab = 0; tab <= 1; ++tab) {
    for (int grid = 1; grid <= kTeamGrids; ++grid) {
      // The caption's index is the division number, not the grid number, so DivLabel(d) works for
      // 1 to 18 whichever tab is showing. Captions of the two tabs share the same nine places.
      const int division = static_cast<int>(DivisionOfGrid(tab, grid));
      rows.push_back(row::TextBox("DivLabel", division, LabelSlot(grid))
                         .In("SSTab1")
                         .OnTab(tab)
                         .Locked()
                         .Aligned(Align::Center)
                         .Colors(kWhite, kDivisionBack)
                         .Font(8, true));
    }
  }
  // There is one set of grids without a tab of its own, serving both tabs. Their contents
  // therefore have to be refilled whenever the tab changes.
  for (int grid = 1; grid <= kTeamGrids; ++grid) {
    rows.push_back(
        row::Grid("TeamList", grid, GridSlot(grid)).In("SSTab1").Cells(12, 1, 0, 0).On(kMouseDown));
  }
  const std::vector<ControlDef> below = {
      row::Frame("Frame1", {120, 8250, 2520, 1140}, "Game Type"),
      row::OptionButton("Option2", {150, 240, 2250, 270}, "Exhibition Game").In("Frame1"),
      row::OptionButton("Option3", {150, 510, 2250, 270}, "Scenario Game").In("Frame1"),
      row::OptionButton("Option1", {150, 780, 2250, 270}, "League Game").In("Frame1"),
      row::Image("Image1", {2820, 8310, 1200, 990}).Stretch(),
      row::CommandButton("Command1", {4200, 8310, 3600, 450}, "&Visitor").On(kClick),
      row::CommandButton("Command2", {4200, 8850, 3600, 450}, "&Home").On(kClick),
      row::Image("Image2", {7980, 8310, 1200, 990}).Stretch(),
      row::CommandButton("Command3", {9420, 8310, 1860, 450}, "&Cancel").Cancel().On(kClick),
      row::CommandButton("Command4", {9420, 8850, 1860, 450}, "&Play").Default().On(kClick),
      row::Label("PLAYERTEXT", {120, 9450, 11160, 285}, "Player Directory"),
  };
  rows.insert(rows.end(), below.begin(), below.end());
  return rows;
}

}  // namespace

// The base gets the window and the control table first, since the member references look their
// controls up straight after it. The option buttons have no handler; they are read when Play is
// pressed.
GAMETEAMS::GAMETEAMS()
    : Form(row::Window("GAMETEAMS", "Zentor Team Selection", 11400, 9870).Sizable(), Layout()) {
  Command1.On(kClick, [this] { Command1_Click(); });
  Command2.On(kClick, [this] { Command2_Click(); });
  Command3.On(kClick, [this] { Command3_Click(); });
  Command4.On(kClick, [this] { Command4_Click(); });
  LEAGUETEXT.On(kClick, [this] { LEAGUETEXT_Click(); });
  SSTab1.On(kClick, [this] { SSTab1_Click(); });
  TeamList.On(kMouseDown, [this](int index) { TeamList_MouseDown(index); });
}

void GAMETEAMS::Form_Load() {
  // The small pictures are 80 by 66 pixels, which matches their 1200 by 990 twips at 15 twips a
  // pixel.
  Image1.SetPicture(FootballArt(80, 66));
  Image2.SetPicture(GoalPostArt(80, 66));
  Image3.SetPicture(GoalPostArt(141, 195));
  Image4.SetPicture(FootballArt(141, 195));
  for (int grid = 1; grid <= kTeamGrids; ++grid) {
    Grid& g = TeamList(grid);
    g.SetSelectionMode(1);
    // Narrow enough and the grid tall enough that twelve names never need a scroll bar.
    g.SetColWidth(0, g.Width() - 252);
  }
}

void GAMETEAMS::Form_Activate() {
  // The division captions take the league's look.
  for (int d = 1; d <= 18; ++d) {
    DivLabel(d).SetBackColor(kDivisionBack);
    DivLabel(d).SetForeColor(kWhite);
  }
  // The selection is prepared before the game state is read below, and the tab is set before
  // Form_Paint, because the grids are filled for the tab that is current at that moment.
  ActivateTeamSelection();
  SSTab1.SetTab(0);
  const GameState& g = zentor::State().game;
  // League play is tested first, so a game marked "L" shows as a league game even if ScenarioGame
  // is "Y". Whatever is neither of the two shows as an exhibition.
  if (g.GameKind == "L") {
    Option1.SetValue(true);
  } else if (g.ScenarioGame == "Y") {
    Option3.SetValue(true);
  } else {
    Option2.SetValue(true);
  }
  Form_Paint();
}

// Puts the plain captions back on both team buttons, so team names from an earlier selection do
// not remain.
void GAMETEAMS::Form_Paint() {
  const LeagueState& s = zentor::State();
  PaintTeamSelection();
  LEAGUETEXT.SetCaption(s.settings.LeagueName);
  PLAYERTEXT.SetCaption(" " + s.sel.LeagueFolder + " ");
  Command1.SetCaption("&Visitor");
  Command2.SetCaption("&Home");
  RemakeTeamList();
}

void GAMETEAMS::Form_QueryUnload(bool&, int unloadMode) {
  // Closing the window gives up the game as Cancel does, so the menus do not stay locked.
  if (unloadMode == kUnloadFromCloseBox) CancelTeamSelection();
}

void GAMETEAMS::RemakeTeamList() {
  const LeagueState& s = zentor::State();
  const long tab = SSTab1.Tab();
  // Records the tab in the shared state, so code outside this form can tell which divisions are on
  // view.
  zentor::State().play.TeamSelectTab = tab;
  for (int d = 1; d <= 18; ++d) DivLabel(d).SetText(Trim(s.tables.DivisionNames[d]));
  for (int grid = 1; grid <= kTeamGrids; ++grid) {
    Grid& g = TeamList(grid);
    // Team numbers in row order. TeamOfGridRow has to follow the same order for the same tab and
    // grid, or pressing a name would select another team.
    const std::vector<long> teams = TeamGridTeams(tab, grid);
    g.Clear();
    g.SetRows(static_cast<int>(teams.size()));
    // No row stands out until one is pressed.
    g.SetHighlight(false);
    for (int row = 0; row < g.Rows(); ++row) {
      g.SetRowHeight(row, kGridRowHeight);
      g.SetTextMatrix(row, 0, Trim(s.tables.TeamNames[teams[row]]));
    }
  }
}

void GAMETEAMS::SSTab1_Click() {
  RemakeTeamList();
}

void GAMETEAMS::TeamList_MouseDown(int index) {
  // Highlights the pressed grid and clears the other eight, so only one row on the screen looks
  // chosen.
  for (int grid = 1; grid <= kTeamGrids; ++grid) TeamList(grid).SetHighlight(grid == index);
  clickedGrid_ = index;
  zentor::State().sel.TeamNumber = TeamOfGridRow(SSTab1.Tab(), index, TeamList(index).Row());
}

void GAMETEAMS::TakeTeam(bool visitor) {
  // No grid has been pressed yet, so there is no row to take and the button keeps its caption.
  if (clickedGrid_ == 0) return;
  const long team = TeamOfGridRow(SSTab1.Tab(), clickedGrid_, TeamList(clickedGrid_).Row());
  (visitor ? Command1 : Command2).SetCaption(ButtonText(TakeTeamForSide(team, visitor)));
}

void GAMETEAMS::Command1_Click() {
  TakeTeam(true);
}

void GAMETEAMS::Command2_Click() {
  TakeTeam(false);
}

void GAMETEAMS::Command3_Click() {
  CancelTeamSelection();
  Hide();
}

void GAMETEAMS::Command4_Click() {
  // Exhibition is the fallback when neither of the other two options is set.
  const GameChoice choice = Option1.Value()   ? GameChoice::League
                            : Option3.Value() ? GameChoice::Scenario
                                              : GameChoice::Exhibition;
  // On either problem the handler returns with the screen still open, so the teams can be picked
  // again. Only None goes on to the steps below.
  switch (PrepareSelectedGame(choice)) {
    case TeamChoiceProblem::TwoTeams:
      Message(std::string(kTwoTeamsMessage), std::string(kInvalidGameTitle));
      return;
    case TeamChoiceProblem::SameTeam:
      Message(std::string(kDifferentTeamsMessage), std::string(kInvalidGameTitle));
      return;
    case TeamChoiceProblem::None:
      break;
  }
  if (zentor::State().net.NetGameFlag == "Y") Net().ShowInternetCallDialog();
  // The modal call holds this handler until the preferences are closed. Only then is this screen
  // hidden and the game started, so it begins with the settings made there.
  TheForm<GAMESETUP>().ShowModal();
  Hide();
  StartPreparedGame();
}

void GAMETEAMS::LEAGUETEXT_Click() {
  TheForm<RULESMENU>().ShowModal();
  // The league name can be changed from the rules menu, so the caption is read again after it
  // closes.
  LEAGUETEXT.SetCaption(zentor::State().settings.LeagueName);
}

}  // namespace zentor
