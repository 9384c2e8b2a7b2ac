/*
 * Searches the stored seasons and shows the matches one report at a time, and lets a season folder
 * be added from a modal dialog. DisplayGrid gathers the filter text, reads the encyclopedia and
 * turns the matches into rows_; FillGrid, sorting and printing then work from rows_ and
 * shown_report_ without searching again. Changing a filter, the report or the statistic set shows
 * nothing new until the next refresh. The dialog keeps the folder the user picked in chosen_ and
 * adds nothing until one has been picked and confirmed.
 */
#include "career/forms/fbencyclopedia.h"

#include "career/stat_reports.h"
#include "league/forms/main_menu.h"
#include "model/arith.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/settings_files.h"
#include "platform/messages.h"
#include "platform/wait.h"
#include "reports/forms/statreport.h"
#include "reports/report_file.h"
#include "reports/report_kinds.h"

namespace zentor {

using namespace platform;

namespace {

constexpr const char* kTitle = "Zentor Encyclopedia";

// name is the text box's control name and also the stem of its label's name: "POText" is paired
// with "POTextLabel".
struct Box {
  const char* name;
  const char* caption;
};
// Layout walks this table with a fixed count of 7, so a new entry needs that count raised as well.
constexpr Box kFilterBoxes[] = {{"NAMEText", "Name"},         {"POText", "Offense"},
                                {"PDText", "Defense"},        {"PSText", "Special"},
                                {"ABBREVText", "Team"},       {"FIRSTYEARText", "First Year"},
                                {"LASTYEARText", "Last Year"}};
// The position in this table is the index k of Minimum and of the filter's minimums array.
// Reordering the entries would send a typed number to a different statistic.
constexpr Box kMinimumBoxes[kEncyclopediaMinimums] = {
    {"RNATTEXT", "Rush Attempts"}, {"RNYDText", "Rush Yards"},    {"CANOTEXT", "Receptions"},
    {"CAYDTEXT", "Rec Yards"},     {"PAATTEXT", "Pass Attempts"}, {"PAYDText", "Pass Yards"},
    {"KRNOTEXT", "Kick Returns"},  {"PRNOTEXT", "Punt Returns"},  {"FMNOTEXT", "Fumbles"},
    {"PTNOTEXT", "Punts"},         {"TKText", "Tackles"},         {"SKText", "Sacks"},
    {"INNOTEXT", "Ints"},          {"FGMText", "Field Goals"},    {"DEFText", "Def Rating"},
    {"BLOCKText", "Blocking"}};

std::vector<ControlDef> Layout() {
  std::vector<ControlDef> rows = {
      row::Menu("ToolsMenu", "&Tools"),
      row::Menu("ADDTOENCY", "&Add Data To Encyclopedia").In("ToolsMenu").On(kClick),
      row::Menu("ERASEENCY", "&Erase Current Encyclopedia").In("ToolsMenu").On(kClick),
      row::Label("StatisticLabel", {120, 120, 1800, 255}, "Statistic"),
      row::ComboBox("Zlist", {120, 390, 1800, 315}).Style(2).On(kClick),
      row::Label("ReportLabel", {2040, 120, 2400, 255}, "Report"),
      row::ComboBox("ReportList", {2040, 390, 2400, 315}).Style(2),
      row::Grid("Grid", {120, 840, 7560, 6600}).Cells(2, 4, 1, 0).On(kClick),
      row::Frame("FilterFrame", {7800, 120, 4080, 2760}, "Encyclopedia Search Filter"),
      row::Frame("MinimumFrame", {7800, 3000, 4080, 3180}, "Search Minimums"),
      row::CommandButton("SEARCHVIEWCommand", {120, 7560, 1800, 420}, "&Refresh").Default().On(kClick),
      row::CommandButton("Command1", {2040, 7560, 1800, 420}, "View/Print").On(kClick),
      row::CommandButton("CLEARCOMMAND", {3960, 7560, 1800, 420}, "&Clear Filter").On(kClick),
      row::CommandButton("OKCommand", {5880, 7560, 1800, 420}, "E&xit").Cancel().On(kClick),
  };
  for (int i = 0; i < 7; ++i) {
    const int top = 300 + i * 345;
    rows.push_back(row::Label(std::string(kFilterBoxes[i].name) + "Label", {150, top + 30, 1500, 255},
                              kFilterBoxes[i].caption)
                       .In("FilterFrame"));
    rows.push_back(row::TextBox(kFilterBoxes[i].name, {1680, top, 2220, 300}).In("FilterFrame"));
  }
  for (int i = 0; i < kEncyclopediaMinimums; ++i) {
    // Eight boxes to a column. Box 10 lands in column 1, third row, at top 300 + 2 * 345 = 990 and
    // left 2100.
    const int column = i / 8, top = 300 + (i % 8) * 345;
    const int left = column == 0 ? 120 : 2100;
    rows.push_back(row::Label(std::string(kMinimumBoxes[i].name) + "Label", {left, top + 30, 1380, 255},
                              kMinimumBoxes[i].caption)
                       .In("MinimumFrame"));
    rows.push_back(row::TextBox(kMinimumBoxes[i].name, {left + 1380, top, 540, 300}).In("MinimumFrame"));
  }
  return rows;
}

}  // namespace

FBENCYCLOPEDIA::FBENCYCLOPEDIA() : Form(row::Window("FBENCYCLOPEDIA", kTitle, 12000, 8160), Layout()) {
  Zlist.On(kClick, [this] { Zlist_Click(); });
  Grid.On(kClick, [this] { Grid_Click(); });
  SEARCHVIEWCommand.On(kClick, [this] { SEARCHVIEWCommand_Click(); });
  Command1.On(kClick, [this] { Command1_Click(); });
  CLEARCOMMAND.On(kClick, [this] { CLEARCOMMAND_Click(); });
  OKCommand.On(kClick, [this] { OKCommand_Click(); });
  // The menu items have no member in the class, so they are looked up by the names used in Layout.
  Ctl<MenuItem>("ADDTOENCY").On(kClick, [this] { ADDTOENCY_Click(); });
  Ctl<MenuItem>("ERASEENCY").On(kClick, [this] { ERASEENCY_Click(); });
}

// k is not checked and must lie between 0 and kEncyclopediaMinimums - 1.
TextBox& FBENCYCLOPEDIA::Minimum(int k) {
  return Ctl<TextBox>(kMinimumBoxes[k].name);
}

void FBENCYCLOPEDIA::Form_Load() {
  SetIcon(MainMenuIcon());
  Zlist.Clear();
  Zlist.AddItem("Real Life");
  Zlist.AddItem("Computer");
  Zlist.SetListIndex(0);
  // Set directly as well, so that set_ agrees with item 0 whether or not SetListIndex raises a
  // click.
  set_ = 1;
  ReportList.Clear();
  for (const auto caption : kStatReportCaptions) ReportList.AddItem(std::string(caption));
  ReportList.SetListIndex(0);
}

// The set number is the list position plus one. The rows on screen stay in the old set until the
// next refresh.
void FBENCYCLOPEDIA::Zlist_Click() {
  set_ = std::max(1, Zlist.ListIndex() + 1);
}

void FBENCYCLOPEDIA::SEARCHVIEWCommand_Click() {
  BusyPointer busy;
  DisplayGrid();
}

// Reads the encyclopedia afresh for each search, so a season added or erased since the last one is
// taken into account. The boxes are passed on as typed text, without any checking here.
void FBENCYCLOPEDIA::DisplayGrid() {
  EncyclopediaFilter f;
  f.name = NAMEText.Text();
  f.offense = POText.Text();
  f.defense = PDText.Text();
  f.special = PSText.Text();
  f.team = ABBREVText.Text();
  f.first_year = FIRSTYEARText.Text();
  f.last_year = LASTYEARText.Text();
  for (int k = 0; k < kEncyclopediaMinimums; ++k) f.minimums[k] = Minimum(k).Text();
  const EncyclopediaSearch search = SearchEncyclopedia(ReadEncyclopedia(), f, set_);
  // Leaves before rows_ or shown_report_ change, so the previous result stays on screen and can
  // still be sorted and printed.
  if (search.overflow) {
    Message("More than " + NumText(kEncyclopediaSearchLimit) +
                " player seasons match. Narrow the search filter and refresh again.",
            kTitle);
    return;
  }
  // Remembers the report the rows were built for. Headings and printing use this and not
  // ReportList, which the user may have changed since the search.
  shown_report_ = std::max(0, ReportList.ListIndex());
  rows_ = EncyclopediaRows(search.entries, shown_report_, set_);
  // Forgets the sorted column of the previous result, since the new rows have not been sorted by
  // any heading.
  last_sorted_ = -1;
  FillGrid();
}

void FBENCYCLOPEDIA::FillGrid() {
  const auto headings = EncyclopediaHeadings(shown_report_);
  const int cols = static_cast<int>(headings.size());
  Grid.Clear();
  Grid.SetCols(cols);
  // Row 0 is the heading row. With no matches the grid has that row alone.
  Grid.SetRows(static_cast<int>(rows_.size()) + 1);
  Grid.SetFixedRows(1);
  Grid.SetFixedCols(0);
  for (int c = 0; c < cols; ++c) {
    Grid.SetColWidth(c, c == 1 ? 1500 : 500);  // a four-digit season needs 500
    Grid.SetTextMatrix(0, c, headings[static_cast<std::size_t>(c)]);
  }
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    for (int c = 0; c < cols && c < static_cast<int>(rows_[r].size()); ++c) {
      Grid.SetTextMatrix(static_cast<int>(r) + 1, c, rows_[r][static_cast<std::size_t>(c)]);
    }
  }
}

void FBENCYCLOPEDIA::Grid_Click() {
  if (Grid.MouseRow() > 1 || rows_.empty()) return;
  // Sorts rows_ in place, so the grid and a later printout share the order.
  SortGridRows(rows_, Grid.MouseCol(), last_sorted_);
  FillGrid();
}

// Prints the rows already found, in their present order, without a new search. The report file and
// its kind must both be ready before the viewer opens.
void FBENCYCLOPEDIA::Command1_Click() {
  WriteReportFile(EncyclopediaReport(shown_report_, EncyclopediaHeadings(shown_report_), rows_));
  zentor::State().play.ReportKind = std::string(DatabaseReportKind);
  ShowStatReport();
}

// Empties the boxes only; the rows found earlier stay until the next refresh.
void FBENCYCLOPEDIA::CLEARCOMMAND_Click() {
  for (const Box& box : kFilterBoxes) Ctl<TextBox>(box.name).SetText("");
  for (int k = 0; k < kEncyclopediaMinimums; ++k) Minimum(k).SetText("");
}

// The dialog is modal, so the preferences are loaded again only once it has closed. The grid is
// not searched again, and an added season appears after a refresh.
void FBENCYCLOPEDIA::ADDTOENCY_Click() {
  TheForm<ADDENCYCLOPEDIA>().ShowModal();
  LoadPreferences();
}

void FBENCYCLOPEDIA::ERASEENCY_Click() {
  const std::string question = "Erase " + std::string(kEncyclopediaFile) + " and every season it holds?";
  // Anything but a yes leaves both the file and the grid alone.
  if (!AskYesNo(question, question, true)) return;
  EraseEncyclopedia();
  // Without this the erased seasons could still be sorted and printed from memory.
  rows_.clear();
  FillGrid();
}

void FBENCYCLOPEDIA::OKCommand_Click() {
  Hide();
}

// ------------------------------------------------------------------ ADDENCYCLOPEDIA

ADDENCYCLOPEDIA::ADDENCYCLOPEDIA()
    : Form(row::Window("ADDENCYCLOPEDIA", kTitle, 6960, 4560),
           {
               row::DriveList("Drive1", {120, 120, 3360, 330}).On(kChange),
               row::DirList("Dir1", {120, 540, 3360, 3330}).On(kChange),
               row::Label("Label1", {3600, 120, 3240, 1500},
                          "To add season statistics to the encyclopedia highlight a season folder then, "
                          "select 'Add Data'."),
               row::CommandButton("Command1", {3600, 3450, 1560, 420}, "&Add Data").Default().On(kClick),
               row::CommandButton("Command2", {5280, 3450, 1560, 420}, "&Cancel").Cancel().On(kClick),
           }) {
  Drive1.On(kChange, [this] { Drive1_Change(); });
  Dir1.On(kChange, [this] { Dir1_Change(); });
  Command1.On(kClick, [this] { Command1_Click(); });
  Command2.On(kClick, [this] { Command2_Click(); });
}

// Opens on the league's own folder each time. Forgetting the last choice here means a folder
// picked on an earlier visit cannot be added by mistake.
void ADDENCYCLOPEDIA::Form_Activate() {
  SetIcon(MainMenuIcon());
  chosen_.clear();
  const std::string league = LeagueFolderPath().string();
  // SetDrive and SetPath can raise the change events. While opening_ is set these do not count as
  // a choice, so Add Data still asks for a folder.
  opening_ = true;
  Drive1.SetDrive(league);
  Dir1.SetPath(league);
  opening_ = false;
}

void ADDENCYCLOPEDIA::Drive1_Change() {
  if (opening_) return;
  // Moving the folder list to a new drive can fail, and the user is then told which drive it was.
  if (!Dir1.SetDrive(Drive1.Drive())) {
    Message("The drive " + Drive1.Drive() + " cannot be read.", kTitle);
  }
}

void ADDENCYCLOPEDIA::Dir1_Change() {
  if (!opening_) chosen_ = Dir1.Path();
}

void ADDENCYCLOPEDIA::Command1_Click() {
  // The starting folder shown in the list is not a choice; the user has to change the folder
  // first.
  if (chosen_.empty()) {
    Message("Highlight the season folder to add first.", kTitle);
    return;
  }
  const std::string question = "Add the season in " + chosen_ + " to the encyclopedia?";
  if (MsgBox(question, kYesNo, question) != MsgResult::Yes) return;
  {
    // The inner block ends the busy pointer before the closing message waits for the user.
    BusyPointer busy;
    AddSeasonToEncyclopedia(chosen_);
  }
  Message("The season in " + chosen_ + " was added to the encyclopedia.", kTitle);
  Hide();
}

void ADDENCYCLOPEDIA::Command2_Click() {
  Hide();
}

}  // namespace zentor
