/*
 * Shows one week of the schedule and the division standings, and passes clicks and timer ticks on
 * to the autoplay functions. Those functions do the work and several receive the form itself; the
 * form then reads the results back from the league state and fills its grids. During a run,
 * drawing is rationed and a skipped update is only noted, so the handlers that can see a run end
 * finish by drawing what is still owed.
 */
#include "game/forms/autoplay_sked.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/forms/setup_art.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "platform/wait.h"
#include "reports/forms/statreport.h"

namespace zentor {

using namespace platform;

namespace {

// The layout's positions are in this width; SizeColumns scales the columns by the actual width
// against it.
constexpr int kDesignWidth = 12000;
// The week grid's columns as parts of its width, and their headings.
constexpr double kWeekColumns[9] = {0.09, 0.1, 0.015, 0.1, 0.015, 0.16, 0.15, 0.2, 0.18};
constexpr const char* kWeekHeadings[9] = {"Status",  "Visitor",   "",        "Home", "",
                                          "Rushing", "Receiving", "Passing", "Misc"};
// The standings: six divisions side by side, a name column and won, lost and tied for each.
constexpr int kNameColumn = 1085;
constexpr int kCountColumn = 290;
constexpr const char* kCountHeadings[3] = {"W", "L", "T"};
constexpr const char* kWeekLabel = "Week: ";
// While unseen games follow each other the grids are drawn at most this often (seconds): a game
// takes a few milliseconds, and drawing after each one would cost more than the eye can use.
constexpr double kRedrawInterval = 0.1;

// The grids begin with one heading row and one data row and get their real length when filled. The
// standings' 24 columns are six blocks of four, and the week grid's 9 match kWeekColumns.
std::vector<ControlDef> Layout() {
  return {
      row::Resizer("ReSize1"),
      row::Frame("Frame1", {120, 60, 11760, 2280}),
      row::Image("Image5", {120, 210, 1500, 1860}).In("Frame1").Stretch(),
      row::CommandButton("Command2", {1800, 210, 2220, 390}, "Select &Week").In("Frame1").On(kClick),
      row::CommandButton("Command3", {1800, 645, 2220, 390}, "Select &All Games").In("Frame1").On(kClick),
      row::CommandButton("Command8", {1800, 1080, 2220, 390}, "&Unselect Week").In("Frame1").On(kClick),
      row::CommandButton("Command9", {1800, 1515, 2220, 390}, "Unselect A&ll Games").In("Frame1").On(kClick),
      row::CheckBox("TickerCheck", {1800, 1965, 2220, 255}, "Ten Minute Ticker").In("Frame1").On(kClick),
      row::Image("Image1", {4320, 210, 4200, 1230}).In("Frame1").Stretch(),
      row::CommandButton("Command5", {4320, 1605, 1500, 420}, " P&revious Week").In("Frame1").On(kClick),
      row::Label("Label1", {5880, 1665, 1080, 300}, "Week:")
          .In("Frame1")
          .Aligned(Align::Center)
          .Font(9, true),
      row::CommandButton("Command4", {7020, 1605, 1500, 420}, "&Next Week").In("Frame1").On(kClick),
      row::CommandButton("Command1", {8820, 210, 1560, 420}, "Pa&use").In("Frame1").On(kClick),
      row::CommandButton("Command6", {8820, 720, 1560, 420}, "&Cancel").In("Frame1").Cancel().On(kClick),
      row::CommandButton("Command7", {8820, 1230, 1560, 420}, "&Play").In("Frame1").On(kClick),
      row::Image("Image4", {10560, 210, 1080, 1860}).In("Frame1").Stretch(),
      row::Grid("Grid", {120, 2460, 11760, 3060}).Cells(2, 9, 1, 0).Font(7.5).On(kClick),
      row::TabControl("StandTab", {120, 5640, 11760, 2640},
                      {"Divisions 1-6", "Divisions 7-12", "Divisions 13-18"})
          .On(kClick),
      row::Grid("StandList", {60, 360, 11640, 2220}).In("StandTab").Cells(2, 24, 1, 0).Font(7),
      row::Timer("Timer1", 1).On(kTimer),
  };
}

}  // namespace

// The week and selection buttons change the schedule first and then redraw the week grid directly,
// without the time limit in Redraw. The standings are left alone, since choosing games does not
// alter results.
AUTOPLAYSKED::AUTOPLAYSKED()
    : Form(row::Window("AUTOPLAYSKED", "Autoplay Schedule", kDesignWidth, 8400).Sizable(), Layout()) {
  Command1.On(kClick, [this] { Command1_Click(); });
  Command2.On(kClick, [this] {
    SelectWeek();
    DisplaySked();
  });
  Command3.On(kClick, [this] {
    SelectAllGames();
    DisplaySked();
  });
  Command8.On(kClick, [this] {
    UnselectWeek();
    DisplaySked();
  });
  Command9.On(kClick, [this] {
    UnselectAllGames();
    DisplaySked();
  });
  Command4.On(kClick, [this] {
    NextWeek();
    DisplaySked();
  });
  Command5.On(kClick, [this] {
    PreviousWeek();
    DisplaySked();
  });
  Command6.On(kClick, [this] { Command6_Click(); });
  Command7.On(kClick, [this] { Command7_Click(); });
  TickerCheck.On(kClick, [this] {
    // Goes through Redraw, so a click during a run is held to the same drawing limit as the games.
    SetTicker(TickerCheck.Value() == 1);
    Redraw();
  });
  Grid.On(kClick, [this] { Grid_Click(); });
  StandTab.On(kClick, [this] { DisplayAutoplayStandings(); });
  Timer1.On(kTimer, [this] { Timer1_Timer(); });
}

void AUTOPLAYSKED::Form_Load() {
  Image5.SetPicture(FootballArt(100, 124));
  Image1.SetPicture(GoalPostArt(280, 82));
  Image4.SetPicture(FootballArt(72, 124));
  // A click acts on its cell at once; no row needs to stand out.
  Grid.SetHighlight(false);
  Timer1.SetEnabled(true);
}

// The autoplay state is activated before the standings and the week are read from it, so the grids
// show what activation left.
void AUTOPLAYSKED::Form_Activate() {
  SizeColumns();
  ActivateAutoplay();
  DisplayAutoplayStandings();
  TickerCheck.SetValue(zentor::State().settings.TickerOn == "YES" ? 1 : 0);
  DisplaySked();
}

void AUTOPLAYSKED::Form_Resize() {
  SizeColumns();
}

void AUTOPLAYSKED::SizeColumns() {
  // A form without a width yet is treated as being at its design width, which keeps the columns
  // from shrinking to nothing.
  const double scale = ScaleWidth() > 0 ? ScaleWidth() / static_cast<double>(kDesignWidth) : 1.0;
  // The columns share the grid's width less its frame and a scroll bar for a long week.
  double parts = 0;
  for (double part : kWeekColumns) parts += part;
  // The parts add up to 1.01, not 1, so dividing by their sum keeps the columns within the grid.
  // At a grid width of 11760 the rushing column gets 1805.
  const double week_width = (Grid.Width() - 360) / parts;
  for (int c = 0; c < 9; ++c) Grid.SetColWidth(c, static_cast<int>(week_width * kWeekColumns[c] * scale));
  for (int c = 0; c < 24; ++c)
    StandList.SetColWidth(c, static_cast<int>((c % 4 == 0 ? kNameColumn : kCountColumn) * scale));
}

void AUTOPLAYSKED::DisplaySked() {
  // The leading scope is needed: the plain name would find this method and call it without end.
  const std::vector<WeekRow> rows = ::zentor::DisplaySked();
  Label1.SetCaption(kWeekLabel + NumText(zentor::State().play.ScheduleWeek));
  Grid.Clear();
  Grid.SetRows(1 + static_cast<int>(rows.size()));
  for (int c = 0; c < 9; ++c) Grid.SetTextMatrix(0, c, kWeekHeadings[c]);
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (int c = 0; c < 9; ++c) Grid.SetTextMatrix(static_cast<int>(r) + 1, c, rows[r].cells[c]);
}

void AUTOPLAYSKED::DisplayAutoplayStandings() {
  const std::vector<DivisionStandings> divisions = ::zentor::DisplayAutoplayStandings();
  // Tab 0 starts at division 0, tab 1 at 6 and tab 2 at 12, so the list must hold 18 divisions.
  const int first = StandTab.Tab() * 6;
  std::size_t most = 0;
  for (int k = 0; k < 6; ++k) most = std::max(most, divisions[first + k].rows.size());
  StandList.Clear();
  // The longest division on the tab sets the height, and one data row remains even when all six
  // are empty.
  StandList.SetRows(1 + static_cast<int>(std::max<std::size_t>(most, 1)));
  for (int k = 0; k < 6; ++k) {
    const DivisionStandings& d = divisions[first + k];
    const int col = 4 * k;
    // An empty division leaves its four columns blank, heading included, and the others keep their
    // places.
    if (d.rows.empty()) continue;
    StandList.SetTextMatrix(0, col, d.header);
    for (int c = 0; c < 3; ++c) StandList.SetTextMatrix(0, col + 1 + c, kCountHeadings[c]);
    for (std::size_t r = 0; r < d.rows.size(); ++r) {
      const int row = static_cast<int>(r) + 1;
      StandList.SetTextMatrix(row, col, d.rows[r].name);
      StandList.SetTextMatrix(row, col + 1, d.rows[r].won);
      StandList.SetTextMatrix(row, col + 2, d.rows[r].lost);
      StandList.SetTextMatrix(row, col + 3, d.rows[r].tied);
    }
  }
}

void AUTOPLAYSKED::Redraw() {
  const double now = TimeOfDay();
  const bool running = zentor::State().play.AutoplayNextFlag == "Y";
  // Only a run is rationed; otherwise drawing is immediate. The time of day starts again at
  // midnight, and without the first comparison the difference would then be negative and hold back
  // drawing for almost a day.
  if (running && now >= lastDrawn_ && now - lastDrawn_ < kRedrawInterval) {
    redrawPending_ = true;
    return;
  }
  lastDrawn_ = now;
  redrawPending_ = false;
  DisplaySked();
  DisplayAutoplayStandings();
}

// Draws the update that Redraw put off, once the run has stopped. Without it the last games of a
// run could stay off the screen. While the run goes on it does nothing, as a later Redraw will
// catch up.
void AUTOPLAYSKED::FinishRedraw() {
  if (redrawPending_ && zentor::State().play.AutoplayNextFlag != "Y") {
    lastDrawn_ = -1;
    Redraw();
  }
}

// Calls may nest. Only the outermost one saves the pointer, since an inner one would save the busy
// pointer, and only its matching end restores it. A surplus end is ignored.
void AUTOPLAYSKED::SetBusy(bool busy) {
  if (busy) {
    if (busyDepth_++ == 0) {
      previousPointer_ = ScreenPointer();
      SetScreenPointer(kBusyPointer);
    }
  } else if (busyDepth_ > 0 && --busyDepth_ == 0) {
    SetScreenPointer(previousPointer_);
  }
}

void AUTOPLAYSKED::ShowReport() {
  ShowStatReport();
}

// Pausing comes first, because FinishRedraw draws only when the run flag is off.
void AUTOPLAYSKED::Command1_Click() {
  PauseAutoplay();
  FinishRedraw();
}

void AUTOPLAYSKED::Command6_Click() {
  CancelAutoplay(*this);
}

void AUTOPLAYSKED::Command7_Click() {
  AutoplayPlay(false, *this);
  FinishRedraw();
}

void AUTOPLAYSKED::Grid_Click() {
  const int row = Grid.MouseRow(), col = Grid.MouseCol();
  // Row 0 holds the headings, so the first game is row 1; clicks on the headings or outside the
  // cells do nothing.
  if (row < 1 || col < 0) return;
  ClickWeekGrid(row, col, *this);
  DisplaySked();
}

// A run may end within a tick with a drawing still owed, so each tick checks for one.
void AUTOPLAYSKED::Timer1_Timer() {
  AutoplayTimer(*this);
  FinishRedraw();
}

}  // namespace zentor
