/*
 * Lets the user choose the yearly career steps, confirms them, runs them with progress and a stop
 * button, then shows the summary report and, if ticked, the draft. Activation clears the choices
 * and reads the league status, whose unplayed-game count decides whether a second question is
 * asked. The run happens inside the Begin click, while the step callback lets other clicks in;
 * `running_` and `stop_` are how those clicks and the run talk to each other.
 */
#include "career/forms/fbcareertools.h"

#include <QCoreApplication>
#include <string>

#include "career/forms/career_links.h"
#include "career/rookie_names.h"
#include "league/forms/main_menu.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "model/random.h"
#include "platform/messages.h"
#include "platform/wait.h"
#include "reports/forms/statreport.h"
#include "reports/report_file.h"
#include "reports/report_kinds.h"

namespace zentor {

using namespace platform;

namespace {

// Controls placed in a frame have positions relative to it, so moving a frame needs no change to
// its contents.
std::vector<ControlDef> Layout() {
  return {
      row::Frame("StatusFrame", {120, 120, 3420, 1860}, "League Status"),
      row::Label("TeamsLabel", {180, 330, 2640, 285}, "").In("StatusFrame"),
      row::Label("GamesLabel", {180, 690, 2640, 285}, "").In("StatusFrame"),
      row::Label("FreeAgentsLabel", {180, 1050, 2640, 285}, "").In("StatusFrame"),
      row::Label("UnplayedGamesLabel", {180, 1410, 2640, 285}, "").In("StatusFrame"),
      row::Frame("ToolsFrame", {3660, 120, 3480, 3600}, "Career Tools"),
      row::CheckBox("EncCheck", {180, 300, 3120, 300}, "Add Stats To Encyclopedia").In("ToolsFrame"),
      row::CheckBox("ResetCheck", {180, 660, 3120, 300}, "Reset Stats To Zero").In("ToolsFrame"),
      row::CheckBox("AgeCheck", {180, 1020, 3120, 300}, "Age All Players One Year").In("ToolsFrame"),
      row::CheckBox("RetirementCheck", {180, 1380, 3120, 300}, "Random Retirements").In("ToolsFrame"),
      row::Label("FreeAgentLabel", {180, 1800, 3120, 255}, "Random Free Agency").In("ToolsFrame"),
      row::ComboBox("FreeAgentList", {180, 2070, 3120, 315}).Style(2).In("ToolsFrame"),
      row::Label("RookieLabel", {180, 2520, 3120, 255}, "Random Rookies").In("ToolsFrame"),
      row::ComboBox("RookieList", {180, 2790, 3120, 315}).Style(2).In("ToolsFrame"),
      row::CheckBox("DraftCheck", {120, 2160, 3420, 480}, "Proceed To Draft After Career Tools"),
      row::Label("ProgressLabel", {120, 2760, 3420, 900}, ""),
      row::CommandButton("BeginCommand", {3660, 3840, 1680, 420}, "&Begin").Default().On(kClick),
      row::CommandButton("Command1", {5460, 3840, 1680, 420}, "&Cancel").Cancel().On(kClick),
  };
}

std::string Counted(long n, const char* word) {
  return NumText(n) + " " + word;
}

}  // namespace

FBCAREERTOOLS::FBCAREERTOOLS()
    : Form(row::Window("FBCAREERTOOLS", "Zentor Career Tools", 7380, 4800), Layout()) {
  BeginCommand.On(kClick, [this] { BeginCommand_Click(); });
  Command1.On(kClick, [this] { Command1_Click(); });
}

void FBCAREERTOOLS::Form_Load() {
  SetIcon(MainMenuIcon());
  LoadNames();
  FreeAgentList.Clear();
  FreeAgentList.AddItem("None");
  // "None" is entry 0, so the list index is itself the level handed to the run: index 3 reads
  // "Release Level 15 Of 100". The rookie list works alike, index 4 being "200 Rookies".
  for (long k = 1; k <= 20; ++k) FreeAgentList.AddItem("Release Level " + NumText(5 * k) + " Of 100");
  RookieList.Clear();
  RookieList.AddItem("None");
  for (long k = 1; k <= 10; ++k) RookieList.AddItem(NumText(50 * k) + " Rookies");
  FreeAgentList.SetListIndex(0);
  RookieList.SetListIndex(0);
}

// Changes to the league are opt-in at each activation. The draft box is not cleared and keeps its
// last setting.
void FBCAREERTOOLS::Form_Activate() {
  AgeCheck.SetValue(0);
  RetirementCheck.SetValue(0);
  EncCheck.SetValue(0);
  ResetCheck.SetValue(0);
  FreeAgentList.SetListIndex(0);
  RookieList.SetListIndex(0);
  ProgressLabel.SetCaption("");
  displaySTATUS();
}

void FBCAREERTOOLS::displaySTATUS() {
  const CareerLeagueStatus status = ReadCareerLeagueStatus();
  TeamsLabel.SetCaption(Counted(status.teams, "Teams"));
  GamesLabel.SetCaption(Counted(status.games_played, "Games Played"));
  FreeAgentsLabel.SetCaption(Counted(status.free_agents, "Free Agents"));
  UnplayedGamesLabel.SetCaption(Counted(status.unplayed_games, "Unplayed Games"));
  // Kept for BeginCommand_Click, which asks about unplayed games without reading the status again.
  unplayed_ = status.unplayed_games;
}

void FBCAREERTOOLS::BeginCommand_Click() {
  // Events are processed during a run, so a Begin click could arrive inside the one still at work;
  // this keeps a second run from starting.
  if (running_) return;
  RandomizeFromClock();
  // Drops the lines of an earlier run, so that the report covers this one alone.
  summary_.lines.clear();
  const std::string question = "The chosen career tools will change this league's players. Continue?";
  if (!AskYesNo(question, question, true)) return;
  if (unplayed_ > 0) {
    const std::string unplayed = NumText(unplayed_) + " schedule games are still unplayed. Continue anyway?";
    if (!AskYesNo(unplayed, unplayed, true)) return;
  }
  CareerToolsChoice choice;
  choice.encyclopedia = EncCheck.Value() == 1;
  choice.reset = ResetCheck.Value() == 1;
  choice.age = AgeCheck.Value() == 1;
  choice.retire = RetirementCheck.Value() == 1;
  // A list with nothing selected may report a negative index; it counts as "None".
  choice.free_agency_level = std::max(0, FreeAgentList.ListIndex());
  choice.rookie_level = std::max(0, RookieList.ListIndex());

  CareerRunResult result;
  {
    // The inner block ends the busy pointer before any message or report window opens.
    BusyPointer busy;
    running_ = true;
    // Cleared before the first step, or a Stop from an earlier run would end this one at once.
    stop_ = false;
    BeginCommand.SetEnabled(false);
    Command1.SetCaption("&Stop");
    // Between steps the screen shows the next step and takes a click on Stop.
    result = RunCareerTools(choice, summary_, [this](std::string_view step, long number, long steps) {
      ProgressLabel.SetCaption("Step " + NumText(number) + " of " + NumText(steps) + ": " +
                               std::string(step));
      // A click on Stop is delivered here, while no step is at work, and Command1_Click sets
      // `stop_` before the next line reads it.
      QCoreApplication::processEvents();
      return !stop_;
    });
    running_ = false;
    BeginCommand.SetEnabled(true);
    Command1.SetCaption("&Cancel");
  }
  ProgressLabel.SetCaption(result.stopped ? "Stopped before the next step." : "Done.");
  // These steps move players in or out of the league, so the counts on the screen are read again.
  if (choice.retire || choice.free_agency_level > 0 || choice.rookie_level > 0) displaySTATUS();
  for (const std::string& note : result.notes) Message(note, "Career Tools");
  if (!result.failed_step.empty()) {
    Message("The step \"" + result.failed_step +
                "\" could not be saved; the league's files are as they were before it and the "
                "steps after it were not run.",
            "Career Tools");
  }
  // ShowStatReport takes no arguments, so the report file and its kind have to be in place before
  // it is called. A stopped or failed run comes through here too, with the summary gathered so
  // far, and then goes on to the draft check.
  WriteReportFile(CareerSummaryReport(summary_));
  zentor::State().play.ReportKind = std::string(CareerToolsReportKind);
  ShowStatReport();
  Hide();
  ShowDraft();
}

// One button with two roles: during a run it only raises the flag and the window stays open, since
// BeginCommand_Click is still active and hides it at the end; otherwise it closes the window.
void FBCAREERTOOLS::Command1_Click() {
  if (running_) {
    stop_ = true;
    return;
  }
  Hide();
  ShowDraft();
}

// Reached after both Begin and Cancel, so a ticked box opens the draft even when no career step
// was run.
void FBCAREERTOOLS::ShowDraft() {
  if (DraftCheck.Value() != 1) return;
  // Calling an empty std::function would throw, so the link is tested first.
  if (CareerWindows().ShowCareerDraft) {
    CareerWindows().ShowCareerDraft();
  } else {
    Message("The career draft is not available yet.", "Career Tools");
  }
}

}  // namespace zentor
