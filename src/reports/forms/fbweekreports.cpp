/*
 * Builds the report of one week, filtered by a set of minimums, and opens it in the viewer. The
 * week list and weeks_ are filled together and share their row numbers, so a double click finds
 * its WeekEntry by position. The report travels through the report file: it is written first, then
 * ShowStatReport is called.
 */
#include "reports/forms/fbweekreports.h"

#include <cstdlib>
#include <string>

#include "league/forms/main_menu.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "platform/wait.h"
#include "reports/forms/statreport.h"
#include "reports/report_file.h"

namespace zentor {

using namespace platform;

namespace {

std::vector<ControlDef> Layout() {
  std::vector<ControlDef> rows = {
      row::Label("WeekLabel", {120, 120, 2400, 285}, "Week:"),
      row::ListBox("WeekList", {120, 420, 2400, 4620})
          .Tip("Double click a week for its report.")
          .On(kDblClick),
      row::Frame("MinimumFrame", {2640, 120, 4440, 4920}, "Report Minimums"),
      row::CommandButton("ClearCommand", {2640, 5160, 2160, 420}, "&Clear Filter").On(kClick),
      row::CommandButton("CancelCommand", {4920, 5160, 2160, 420}, "&Cancel").Cancel().On(kClick),
  };
  // Controls are numbered from 1, the label table from 0. Rows are 300 apart: the first stands at
  // 300, the fifteenth at 4500 and ends at 4785, just inside the frame's height of 4920.
  for (int k = 1; k <= kWeekMinimums; ++k) {
    const int top = 300 + (k - 1) * 300;
    rows.push_back(
        row::Label("MinimumLabel", k, {150, top + 30, 2700, 255}, std::string(kWeekMinimumLabels[k - 1]))
            .In("MinimumFrame"));
    rows.push_back(row::TextBox("MinimumText", k, {2940, top, 1320, 285}).In("MinimumFrame"));
  }
  return rows;
}

}  // namespace

FBWEEKREPORTS::FBWEEKREPORTS()
    : Form(row::Window("FBWEEKREPORTS", "Zentor Week Reports", 7200, 5700), Layout()) {
  WeekList.On(kDblClick, [this] { WeekList_DblClick(); });
  ClearCommand.On(kClick, [this] { ClearCommand_Click(); });
  CancelCommand.On(kClick, [this] { CancelCommand_Click(); });
}

// The defaults are set on loading and not on activation, so minimums the user has typed stay when
// the form is activated again.
void FBWEEKREPORTS::Form_Load() {
  for (int k = 1; k <= kWeekMinimums; ++k)
    MinimumText(k).SetText(NumText(static_cast<long>(kWeekMinimumDefaults[k - 1])));
}

// The weeks are fetched afresh at each activation, as games may have been added in between. Both
// weeks_ and the list must be renewed together to keep their rows matched.
void FBWEEKREPORTS::Form_Activate() {
  SetIcon(MainMenuIcon());
  weeks_ = WeekListEntries();
  WeekList.Clear();
  for (const WeekEntry& w : weeks_) WeekList.AddItem(w.text);
}

void FBWEEKREPORTS::WeekList_DblClick() {
  const int row = WeekList.ListIndex();
  // A double click with no row selected gives a negative index and does nothing.
  if (row < 0 || row >= static_cast<int>(weeks_.size())) return;
  // A blank or unreadable box gives 0, because strtod returns 0 when it finds no number.
  double minimums[kWeekMinimums];
  for (int k = 1; k <= kWeekMinimums; ++k)
    minimums[k - 1] = std::strtod(Trim(MinimumText(k).Text()).c_str(), nullptr);
  {
    BusyPointer busy;
    WriteReportFile(BuildWeekReport(weeks_[static_cast<std::size_t>(row)], minimums));
  }
  ShowStatReport();
}

// Empties the boxes without restoring the defaults; the next report then runs with all minimums at
// 0.
void FBWEEKREPORTS::ClearCommand_Click() {
  for (int k = 1; k <= kWeekMinimums; ++k) MinimumText(k).SetText("");
}

void FBWEEKREPORTS::CancelCommand_Click() {
  Hide();
}

}  // namespace zentor
