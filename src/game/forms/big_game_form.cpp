/*
 * Lets the user pick a category and a quantity and turns them into a report in the report viewer.
 * The layout table creates the controls, Form_Load adds the pictures and the default quantity, and
 * View Report hands both choices to BigGameChartLines. The resulting lines go to the report file
 * first, and the viewer opens only once that write has succeeded.
 */
#include "game/forms/big_game_form.h"

#include "game/big_game_chart.h"
#include "game/forms/setup_art.h"
#include "league/forms/main_menu.h"
#include "model/league_state.h"
#include "platform/messages.h"
#include "reports/forms/statreport.h"
#include "reports/report_file.h"
#include "reports/report_kinds.h"

namespace zentor {

using namespace platform;

namespace {

std::vector<ControlDef> Layout() {
  std::vector<ControlDef> rows = {
      row::Frame("Frame1", {120, 120, 3120, 3360}, "Available Reports"),
  };
  for (int k = 1; k <= kBigGameOptions; ++k) {
    // Options stand 375 apart, measured inside the frame: number 1 at 300, number 2 at 675.
    auto option =
        row::OptionButton("Option1", k, {240, 300 + (k - 1) * 375, 2760, 300}, std::string(BigGameCaption(k)))
            .In("Frame1");
    rows.push_back(k == 1 ? option.Value(1) : option);
  }
  rows.push_back(row::Label("Label1", {3480, 240, 1800, 255}, "View Quantity"));
  rows.push_back(row::TextBox("Text1", {3480, 540, 900, 315}, "Text1").MaxLength(3));
  rows.push_back(row::CommandButton("Command1", {3480, 1080, 1800, 420}, "&View Report").On(kClick));
  rows.push_back(row::CommandButton("Command2", {3480, 1620, 1800, 420}, "&Cancel").Cancel().On(kClick));
  rows.push_back(row::Image("Image1", {3480, 2280, 1800, 1080}).Stretch());
  return rows;
}

}  // namespace

BIGGAMEFORM::BIGGAMEFORM() : Form(row::Window("BIGGAMEFORM", "Big Game Chart", 5520, 3600), Layout()) {
  Command1.On(kClick, [this] { Command1_Click(); });
  Command2.On(kClick, [this] { Command2_Click(); });
}

void BIGGAMEFORM::Form_Load() {
  SetIcon(MainMenuIcon());
  Image1.SetPicture(FootballArt(120, 72));
  Text1.SetText(std::string(kDefaultBigGameQuantity));
}

long BIGGAMEFORM::ChosenCategory() {
  for (int k = 1; k <= kBigGameOptions; ++k)
    if (Option1(k).Value()) return k;
  // Matches the option the layout presets, so a category results even with no option set.
  return 1;
}

void BIGGAMEFORM::Command1_Click() {
  const long category = ChosenCategory();
  // A failed write leaves the form open and ReportKind unchanged, so the viewer is not shown.
  if (!WriteReportFile(BigGameChartLines(category, Text1.Text()))) {
    Message("The report could not be written.", "Big Game Chart");
    return;
  }
  zentor::State().play.ReportKind = std::string(BigGamesReportKind);
  ShowStatReport();
}

void BIGGAMEFORM::Command2_Click() {
  Hide();
}

}  // namespace zentor
