/*
 * Loads the teams once, when the form loads, and draws every chart from that one set. ChooseSide
 * remembers the side and fills the main list; loading runs it for both sides to fill the two
 * ten-best boxes from the list's top rows. The report is then built from the same teams, the
 * remembered side and the two typed numbers, written to the report file and shown in the viewer.
 * Unloading gives the team data up again.
 */
#include "reports/forms/teamcompareform.h"

#include <string>

#include "league/forms/main_menu.h"
#include "league/typed_values.h"
#include "model/league_state.h"
#include "platform/text.h"
#include "platform/wait.h"
#include "reports/forms/statreport.h"
#include "reports/report_file.h"
#include "reports/report_kinds.h"

namespace zentor {

using namespace platform;

namespace {

constexpr const char* kChartLabelText = "Team Comparison: ";

std::vector<ControlDef> Layout() {
  return {
      row::Frame("SideFrame", {120, 120, 2400, 960}, "Comparison Charts"),
      row::OptionButton("OffenseOption", {150, 270, 2000, 270}, "Offense").In("SideFrame").On(kClick),
      row::OptionButton("DefenseOption", {150, 570, 2000, 270}, "Defense").In("SideFrame").On(kClick),
      row::Label("ChartLabel", {2640, 120, 6840, 330}).Font(11, true),
      row::Label("HeadingLabel", {2640, 480, 6840, 285}),
      row::ListBox("MainList", {2640, 780, 6840, 3780}),
      row::Frame("OffenseFrame", {120, 4680, 4620, 3060}, "Offense"),
      row::Label("OffenseHeading", {120, 270, 4380, 285}).In("OffenseFrame"),
      row::ListBox("OffenseBox", {120, 570, 4380, 2370}).In("OffenseFrame"),
      row::Frame("DefenseFrame", {4860, 4680, 4620, 3060}, "Defense"),
      row::Label("DefenseHeading", {120, 270, 4380, 285}).In("DefenseFrame"),
      row::ListBox("DefenseBox", {120, 570, 4380, 2370}).In("DefenseFrame"),
      row::Label("Label1", {120, 1260, 1500, 285}, "Main Leader"),
      row::TextBox("MainText", {1680, 1230, 840, 345}, "48"),
      row::Label("Label2", {120, 1680, 1500, 285}, "Secondary"),
      row::TextBox("SecondaryText", {1680, 1650, 840, 345}, "10"),
      row::ListBox("CategoryList", {120, 2160, 2400, 600}).Hidden(),
      row::ListBox("SecondaryList", {120, 2820, 2400, 600}).Hidden(),
      row::CommandButton("ViewCommand", {120, 3480, 2400, 420}, "&View Report").Default().On(kClick),
      row::CommandButton("ExitCommand", {120, 4020, 2400, 420}, "E&xit").Cancel().On(kClick),
  };
}

// Text that is not a whole number, including an empty box, counts as 0.
long Typed(TextBox& box) {
  return TypedWholeNumber(box.Text()).value_or(0);
}

}  // namespace

TEAMCOMPAREFORM::TEAMCOMPAREFORM()
    : Form(row::Window("TEAMCOMPAREFORM", "Team Comparison Charts", 9600, 7860).CloseUnloads(), Layout()) {
  SetIcon(MainMenuIcon());
  // The ten-best boxes are half as wide as the main list: a smaller face keeps their lines whole.
  for (ListBox* list : {&MainList, &OffenseBox, &DefenseBox}) {
    list->SetFontName(FromQString(FixedPitchFont().family()));
    list->SetFontSize(list == &MainList ? 9 : 7.5);
  }
  // Each heading gets the same face and size as the list below it, or its column titles would not
  // stand over the columns.
  for (Label* label : {&HeadingLabel, &OffenseHeading, &DefenseHeading}) {
    label->SetFontName(FromQString(FixedPitchFont().family()));
    label->SetFontSize(label == &HeadingLabel ? 9 : 7.5);
  }
  OffenseOption.On(kClick, [this] { OffenseOption_Click(); });
  DefenseOption.On(kClick, [this] { DefenseOption_Click(); });
  ViewCommand.On(kClick, [this] { ViewCommand_Click(); });
  ExitCommand.On(kClick, [this] { ExitCommand_Click(); });
}

void TEAMCOMPAREFORM::Form_Load() {
  teams_ = LoadCompareTeams();
  // Copies from MainList, so ChooseSide must have filled that list for the wanted side beforehand.
  // With fewer than ten teams charted, it copies the rows there are.
  const auto first_ten = [this](ListBox& box, Label& heading) {
    box.Clear();
    for (int i = 0; i < MainList.ListCount() && i < 10; ++i) box.AddItem(MainList.List(i));
    heading.SetCaption(std::string(16, ' ') + std::string(kCompareColumnHeading));
  };
  // Defense goes first and offense last, because both pass through the one main list. The form
  // therefore opens on the offense chart with defense_ false, while the defense box keeps its
  // copied rows.
  DefenseOption.SetValue(true);
  ChooseSide(true);
  first_ten(DefenseBox, DefenseHeading);
  OffenseOption.SetValue(true);
  ChooseSide(false);
  first_ten(OffenseBox, OffenseHeading);
}

void TEAMCOMPAREFORM::Form_Unload() {
  // Cuts the data down to its first entry. The minimum matters when nothing was loaded: resizing
  // an empty vector to 1 would add an entry.
  teams_.resize(std::min<std::size_t>(teams_.size(), 1));
}

void TEAMCOMPAREFORM::ChooseSide(bool defense) {
  // Kept for BuildCompareCharts, so the report covers the side last put on screen.
  defense_ = defense;
  ChartLabel.SetCaption(kChartLabelText + std::string(defense ? kDefenseSide : kOffenseSide));
  // The 16 blanks move the column titles past the first 16 characters of each line.
  HeadingLabel.SetCaption(std::string(16, ' ') + std::string(kCompareColumnHeading));
  MainList.Clear();
  for (const std::string& line : MainChartLines(teams_, defense)) MainList.AddItem(line);
  CategoryList.Clear();
  // Names are read from index 1, so row 0 of the list holds category 1. Refilling the list also
  // drops the earlier choice of category.
  for (int c = 1; c <= kCompareCategories; ++c) CategoryList.AddItem(std::string(kCompareCategoryNames[c]));
}

void TEAMCOMPAREFORM::FillSecondary(bool defense) {
  SecondaryList.Clear();
  // With no row chosen ListIndex is -1, which gives category 0 and leaves the secondary list
  // empty. Row 2 gives category 3.
  const int category = CategoryList.ListIndex() + 1;
  if (category < 1) return;
  for (const std::string& line : CategoryChartLines(teams_, category, defense)) SecondaryList.AddItem(line);
}

void TEAMCOMPAREFORM::OffenseSort() {
  FillSecondary(false);
}

void TEAMCOMPAREFORM::DefenseSort() {
  FillSecondary(true);
}

void TEAMCOMPAREFORM::OffenseOption_Click() {
  ChooseSide(false);
}

void TEAMCOMPAREFORM::DefenseOption_Click() {
  ChooseSide(true);
}

void TEAMCOMPAREFORM::BuildCompareCharts() {
  BusyPointer busy;
  // The viewer picks its first line and its emphasis by this kind, so it must be set before the
  // viewer opens.
  zentor::State().play.ReportKind = CompareReportKind;
  // The zentor:: prefix is needed: inside this method the plain name would find the member
  // function instead of the free one that builds the lines.
  WriteReportFile(zentor::BuildCompareCharts(teams_, defense_, Typed(MainText), Typed(SecondaryText)));
}

void TEAMCOMPAREFORM::ViewCommand_Click() {
  // The file must be written first, because the viewer reads it when it is activated.
  BuildCompareCharts();
  ShowStatReport();
}

void TEAMCOMPAREFORM::ExitCommand_Click() {
  Unload();
}

}  // namespace zentor
