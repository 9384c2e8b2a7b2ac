/*
 * One dialog serves three developer tools that work on a shared set of folders. The caller starts
 * Run with a tool; activation loads the stored folders and enables the boxes that tool uses; the
 * Run button stores the folders, carries out the tool and prints the lines it returns. The chosen
 * tool and the "already advanced" answer are kept in members, because the event handlers have no
 * other link to the caller waiting in Run.
 */
#include "league/forms/league_tools_forms_dev.h"

#include <string>
#include <vector>

#include "league/dev_folders.h"
#include "league/dev_projection.h"
#include "league/dev_stats_conversion.h"
#include "league/forms/main_menu.h"
#include "platform/messages.h"
#include "platform/printer.h"
#include "platform/wait.h"

namespace zentor {

using namespace platform;

namespace {

// Labels end at 120 + 2040 = 2160, which leaves a gap of 120 before the boxes at 2280.
constexpr int kLabelLeft = 120, kLabelWidth = 2040, kBoxLeft = 2280, kBoxWidth = 5040;
constexpr int kFirstRow = 600, kRowStep = 450;

// Rows count from 0, so row 3 lies at 600 + 3 * 450 = 1950.
int RowTop(int row) {
  return kFirstRow + row * kRowStep;
}

// Serves as part of the tool label and as the title of the messages. The empty string covers a
// value outside the three tools.
const char* Title(DevTool tool) {
  switch (tool) {
    case DevTool::kProjectionImport:
      return "Projection Import";
    case DevTool::kProjectionYear:
      return "Projection Year Advancement";
    case DevTool::kStatsConversion:
      return "Stats Conversion";
  }
  return "";
}

// Builds the control list in code because the season rows are an indexed group. Labels sit 45
// below the top of their row, which roughly centres their height of 255 against boxes 330 high.
std::vector<ControlDef> Rows() {
  std::vector<ControlDef> rows = {
      row::Label("ToolLabel", {kLabelLeft, 150, 7200, 285}).Font(10, true),
      row::Label("PoolLabel", {kLabelLeft, RowTop(0) + 45, kLabelWidth, 255}, "Pool folder:"),
      row::TextBox("PoolText", {kBoxLeft, RowTop(0), kBoxWidth, 330}),
  };
  const char* seasons[] = {"Oldest season:", "Middle season:", "Latest season:"};
  for (int k = 1; k <= 3; ++k) {
    // The controls are numbered from 1 but the captions from 0, hence k - 1; the same shift
    // applies to DevFolders::seasons further down.
    rows.push_back(
        row::Label("SeasonLabel", k, {kLabelLeft, RowTop(k) + 45, kLabelWidth, 255}, seasons[k - 1]));
    rows.push_back(row::TextBox("SeasonText", k, {kBoxLeft, RowTop(k), kBoxWidth, 330}));
  }
  rows.push_back(
      row::Label("ProjectionLabel", {kLabelLeft, RowTop(4) + 45, kLabelWidth, 255}, "Projection league:"));
  rows.push_back(row::TextBox("ProjectionText", {kBoxLeft, RowTop(4), kBoxWidth, 330}));
  rows.push_back(
      row::Label("RosterLabel", {kLabelLeft, RowTop(5) + 45, kLabelWidth, 255}, "Roster text files:"));
  rows.push_back(row::TextBox("RosterText", {kBoxLeft, RowTop(5), kBoxWidth, 330}));
  rows.push_back(
      row::Label("ConversionLabel", {kLabelLeft, RowTop(6) + 45, kLabelWidth, 255}, "Conversion league:"));
  rows.push_back(row::TextBox("ConversionText", {kBoxLeft, RowTop(6), kBoxWidth, 330}));
  rows.push_back(
      row::CommandButton("RunCommand", {kBoxLeft, RowTop(7) + 120, 2400, 450}, "&Run").Default().On(kClick));
  rows.push_back(row::CommandButton("CancelCommand", {kBoxLeft + 2640, RowTop(7) + 120, 2400, 450}, "&Cancel")
                     .Cancel()
                     .On(kClick));
  return rows;
}

}  // namespace

void PrintDevLines(const std::vector<std::string>& lines) {
  // Leaves before touching the printer, so a tool with nothing to report starts no print job.
  if (lines.empty()) return;
  Printer& printer = ThePrinter();
  printer.SetFontName("Courier New");
  printer.SetFontSize(10);
  printer.SetFontBold(false);
  for (const std::string& line : lines) printer.PrintLine(line);
  // Ends the job once all the lines are in it, so they come out as one document.
  printer.EndDoc();
}

FBDEVTOOLS::FBDEVTOOLS() : Form(row::Window("FBDEVTOOLS", "Developer Tools", 7560, 4800), Rows()) {
  RunCommand.On(kClick, [this] { RunCommand_Click(); });
  CancelCommand.On(kClick, [this] { CancelCommand_Click(); });
}

// Returns true only when the year advancement found its work already done; success, failure and
// Cancel all give false. Both members are set before ShowModal, since activation reads the tool
// and a true left by an earlier run would otherwise be returned again.
bool FBDEVTOOLS::Run(DevTool tool) {
  tool_ = tool;
  already_advanced_ = false;
  ShowModal();
  return already_advanced_;
}

void FBDEVTOOLS::Form_Activate() {
  SetIcon(MainMenuIcon());
  ToolLabel.SetCaption(std::string(Title(tool_)) + ": the folders it works on");
  const DevFolders f = LoadDevFolders();
  // All boxes are filled, including those disabled below. RunCommand_Click saves every box, so one
  // left blank would wipe a folder that another tool needs.
  PoolText.SetText(f.pool);
  for (int k = 1; k <= 3; ++k) SeasonText(k).SetText(f.seasons[k - 1]);
  ProjectionText.SetText(f.projection);
  RosterText.SetText(f.rosters);
  ConversionText.SetText(f.conversion);
  // The import uses the pool, season, roster and projection folders, the year advancement only the
  // projection league, and the conversion only its own league.
  const bool import = tool_ == DevTool::kProjectionImport;
  PoolText.SetEnabled(import);
  for (int k = 1; k <= 3; ++k) SeasonText(k).SetEnabled(import);
  RosterText.SetEnabled(import);
  ProjectionText.SetEnabled(tool_ != DevTool::kStatsConversion);
  ConversionText.SetEnabled(tool_ == DevTool::kStatsConversion);
}

void FBDEVTOOLS::RunCommand_Click() {
  DevFolders f;
  f.pool = PoolText.Text();
  for (int k = 1; k <= 3; ++k) f.seasons[k - 1] = SeasonText(k).Text();
  f.projection = ProjectionText.Text();
  f.rosters = RosterText.Text();
  f.conversion = ConversionText.Text();
  const char* title = Title(tool_);
  // Failing to store the folders costs only the convenience of finding them next time, so the tool
  // still runs with the values in the boxes.
  if (!SaveDevFolders(f)) Message("The folders could not be kept for the next time.", title);

  DevToolResult result;
  // Tested before any work so that the same teams are not advanced twice. The form closes here,
  // and the flag tells the caller of Run why nothing was done.
  if (tool_ == DevTool::kProjectionYear && ProjectionAlreadyAdvanced(f)) {
    Message("These teams are already listed as 2005!", title);
    already_advanced_ = true;
    Hide();
    return;
  }
  {
    BusyPointer busy;
    switch (tool_) {
      case DevTool::kProjectionImport:
        result = ImportProjectionRosters(f);
        break;
      case DevTool::kProjectionYear:
        result = AdvanceProjectionYear(f);
        break;
      case DevTool::kStatsConversion:
        result = ConvertStatistics(f.conversion);
        break;
    }
  }
  // On failure nothing is printed and the form stays open, so the folders can be corrected and the
  // tool run again.
  if (!result.error.empty()) {
    Message(result.error, title);
    return;
  }
  PrintDevLines(result.printed);
  if (tool_ == DevTool::kProjectionImport) Message("Complete!!!!!", title);
  Hide();
}

void FBDEVTOOLS::CancelCommand_Click() {
  Hide();
}

}  // namespace zentor
