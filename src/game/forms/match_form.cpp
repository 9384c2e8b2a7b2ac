/*
 * Compares an offensive platoon with a defensive one and shows the ratings in three grids. Opening
 * the window copies the teams and platoons of the current play into sides_, selects the matching
 * list lines and fills the grids. Picking another line changes only that copy and refills the
 * grids, so a user can try platoons without the handlers here writing to the game state. The play
 * clock text comes from the game screen, once on opening and then through ShowPlayClock.
 */
#include "game/forms/match_form.h"

#include <vector>

#include "game/forms/game_form.h"
#include "game/forms/game_screen_forms.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "platform/colors.h"

namespace zentor {

using namespace platform;

namespace {

constexpr char kClockOff[] = "Off";
// The order of both lists matters, because a line's index plus one is the platoon number. "Run 1"
// is at index 5 in either list and so stands for platoon 6.
const std::vector<std::string> kOffencePlatoons = {"Basic 1", "Basic 2\t", "Basic 3", "Pass 1",
                                                   "Pass 2",  "Run 1",     "Run 2"};
const std::vector<std::string> kDefencePlatoons = {"Basic 1", "Basic 2\t", "Nickel", "Dime",
                                                   "Quarter", "Run 1",     "Run 2"};
constexpr Long kPanel = Rgb(236, 240, 228);

std::vector<ControlDef> Layout() {
  // The controls sit inside element 1 of the TeamFrame array, so their positions are relative to
  // that frame, not to the window.
  const auto in = [](ControlDef d) { return d.In("TeamFrame", 1); };
  const auto heading = [&](const char* name, Twips at, const char* caption) {
    return in(row::Label(name, at, caption).Font(9, true).Transparent());
  };
  return {
      row::Resizer("ReSize1"),
      row::Frame("TeamFrame", 1, {60, 0, 11280, 6960}).Back(kPanel),
      heading("Label1", {180, 300, 1740, 300}, "Offensive Team:"),
      in(row::Label("Label9", {1980, 270, 4200, 330}, "Label9").Font(11, true).Transparent()),
      heading("Label2", {180, 780, 1500, 255}, "Offense"),
      in(row::ListBox("TempOplatList", {180, 1050, 1500, 1800}).Items(kOffencePlatoons).On(kClick)),
      heading("Label3", {180, 3060, 1500, 255}, "Defense"),
      in(row::ListBox("TempDplatList", {180, 3330, 1500, 1800}).Items(kDefencePlatoons).On(kClick)),
      heading("Label8", {1860, 780, 4500, 255}, "Vs Man Coverages"),
      in(row::Grid("CoverGrid", {1860, 1050, 4290, 1890}).Cells(7, 2, 1, 0)),
      heading("Label7", {1860, 3180, 4500, 255}, "Vs Zone Coverages"),
      in(row::Grid("ZoneGrid", {1860, 3450, 2890, 1380}).Cells(5, 2, 1, 0)),
      heading("Label4", {6600, 780, 4500, 255}, "Blocking vs Run Defense"),
      in(row::Grid("RunGrid", {6600, 1050, 3480, 3150}).Cells(11, 3, 1, 0)),
      in(row::Frame("Frame1", {1860, 5040, 9140, 1020})),
      row::Label("Label6", {180, 300, 1200, 300}, "Playclock:").In("Frame1").Font(9, true),
      row::Label("PlayClockLabel", {1440, 270, 1000, 330}, "Label5").In("Frame1").Font(11, true).Colors(kRed),
      row::Label("Label5", {2640, 300, 6360, 600},
                 "Note:Matchup analysis may not be viewed with less than 10 seconds on play clock.")
          .In("Frame1")
          .Font(8),
      in(row::CommandButton("Command1", {9780, 6240, 1200, 480}, "&Ok").Cancel().On(kClick)),
  };
}

// The widths decide the number of columns. Row 0 holds the headings and content row r lands in
// grid row r + 1, so ten content rows give eleven grid rows. A missing heading becomes blank text,
// and cells beyond the last width are dropped.
void Fill(Grid& grid, const MatchupGrid& content, const std::vector<int>& widths) {
  grid.SetRows(static_cast<int>(content.rows.size()) + 1);
  grid.SetCols(static_cast<int>(widths.size()));
  for (std::size_t c = 0; c < widths.size(); ++c) {
    grid.SetColWidth(static_cast<int>(c), widths[c]);
    grid.SetTextMatrix(0, static_cast<int>(c), c < content.header.size() ? content.header[c] : "");
  }
  for (std::size_t r = 0; r < content.rows.size(); ++r)
    for (std::size_t c = 0; c < content.rows[r].size() && c < widths.size(); ++c)
      grid.SetTextMatrix(static_cast<int>(r) + 1, static_cast<int>(c), content.rows[r][c]);
}

LeagueState& S() {
  return State();
}

}  // namespace

// The base class takes the layout first, because the control references in the class look up their
// controls by name right after it is built.
FBMATCH::FBMATCH() : Form(row::Window("FBMATCH", "Team Match-Up Analysis", 11400, 6960).Sizable(), Layout()) {
  Command1.On(kClick, [this] { Command1_Click(); });
  TempOplatList.On(kClick, [this] { TempOplatList_Click(); });
  TempDplatList.On(kClick, [this] { TempDplatList_Click(); });
}

void FBMATCH::Form_Activate() {
  LeagueState& s = S();
  const GameState& g = s.game;
  Label9.SetCaption(Trim(s.slots.TeamRec[g.OffenseTeam].City.str()));
  s.net.MatchFormOpen = 1;
  // With the play clock off the label reads "Off" rather than an old time from the game screen.
  const bool clock = s.play.PlayClockOn == "Y";
  ShowPlayClock(clock ? GameForm().PlayClockLabel.Caption() : kClockOff);
  sides_ = {g.OffenseTeam, g.DefenseTeam, g.OffPlatoon, g.DefPlatoon};
  // Setting a list index can raise the click handlers. The flag makes them return at once, so the
  // grids are filled one time, after both lists are set.
  filling_ = true;
  TempOplatList.SetListIndex(static_cast<int>(sides_.off_platoon) - 1);
  TempDplatList.SetListIndex(static_cast<int>(sides_.def_platoon) - 1);
  filling_ = false;
  FillMatchupGrids();
}

void FBMATCH::FillMatchupGrids() {
  const MatchupAnalysis analysis = AnalyseMatchups(sides_);
  Fill(CoverGrid, analysis.man, {2800, 1400});
  Fill(ZoneGrid, analysis.zone, {1400, 1400});
  Fill(RunGrid, analysis.run, {1400, 600, 1400});
}

void FBMATCH::ShowPlayClock(const std::string& text) {
  PlayClockLabel.SetCaption(text);
}

void FBMATCH::TempOplatList_Click() {
  // A negative index means no line is selected; without this test it would become platoon 0 or
  // lower.
  if (filling_ || TempOplatList.ListIndex() < 0) return;
  sides_.off_platoon = TempOplatList.ListIndex() + 1;
  FillMatchupGrids();
}

void FBMATCH::TempDplatList_Click() {
  if (filling_ || TempDplatList.ListIndex() < 0) return;
  sides_.def_platoon = TempDplatList.ListIndex() + 1;
  FillMatchupGrids();
}

void FBMATCH::Command1_Click() {
  Hide();
}

}  // namespace zentor
