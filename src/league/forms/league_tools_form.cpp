/*
 * Collects ticked tasks in three groups and runs one group over the active league when its button
 * is pressed. Each button follows the same path: check typed input if there is any, ask for
 * confirmation, run the ticked tasks under a wait pointer, then close through Finish. Boxes in the
 * other groups are ignored, so a tick under draft tools does nothing when the roster button is
 * pressed. Activation clears the whole form, so tasks have to be chosen afresh each time.
 */
#include "league/forms/league_tools_form.h"

#include <optional>

#include "league/forms/main_menu.h"
#include "league/league_tools.h"
#include "league/typed_values.h"
#include "model/arith.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "platform/messages.h"
#include "platform/wait.h"

namespace zentor {

using namespace platform;

namespace {

// Check boxes start 120 inside a frame 6840 wide, so 120 + 6600 = 6720 leaves the same margin of
// 120 on the right.
constexpr int kBoxWidth = 6600;

}  // namespace

FBLEAGUETOOLS::FBLEAGUETOOLS()
    : Form(row::Window("FBLEAGUETOOLS", "Zentor League Tools", 7080, 7500),
           {
               row::Frame("StatsFrame", {120, 120, 6840, 1980}, "League Statistic Tools"),
               row::CheckBox("RESETCheck", {120, 300, kBoxWidth, 300},
                             "Reset Statistics - set all league statistics to zero.")
                   .In("StatsFrame"),
               row::CheckBox("RECORDSCheck", {120, 630, kBoxWidth, 300},
                             "Reset Records - set all league records to zero.")
                   .In("StatsFrame"),
               row::Label("WeeksOffLabel1", {390, 1005, 2520, 255}, "Weeks Off - rest all players for")
                   .In("StatsFrame"),
               row::TextBox("WEEKSOFFText", {2940, 960, 600, 315}, "0").In("StatsFrame"),
               row::Label("WeeksOffLabel2", {3660, 1005, 900, 255}, "weeks.").In("StatsFrame"),
               row::CommandButton("StatsCommand", {120, 1410, 3000, 420}, "Reset League &Statistics")
                   .In("StatsFrame")
                   .On(kClick),
               row::Frame("RostersFrame", {120, 2220, 6840, 2820}, "League Roster Tools"),
               row::CheckBox("SALARYCheck", {120, 300, kBoxWidth, 300},
                             "Calculate Salaries - calculate salaries for all players.")
                   .In("RostersFrame"),
               row::CheckBox("ACTIVECheck", {120, 630, kBoxWidth, 300},
                             "All Active - set all players to active status")
                   .In("RostersFrame"),
               row::CheckBox("USAGECheck", {120, 960, kBoxWidth, 300},
                             "Real Usage - set all players to real life usage")
                   .In("RostersFrame"),
               row::CheckBox("AUTOFILLCheck", {120, 1290, kBoxWidth, 300},
                             "Autofill Lineups - generate default lineups for all teams.")
                   .In("RostersFrame"),
               row::CheckBox("DEFAULTCOACHCheck", {120, 1620, kBoxWidth, 300},
                             "Default Coaches - generate default coaches for all teams")
                   .In("RostersFrame"),
               row::CheckBox("DepthChartsCheck", {120, 1950, kBoxWidth, 300},
                             "Default Depth Charts - set depth charts for all teams")
                   .In("RostersFrame"),
               row::CommandButton("RostersCommand", {120, 2280, 3000, 420}, "Reset League &Rosters")
                   .In("RostersFrame")
                   .On(kClick),
               row::Frame("DraftFrame", {120, 5160, 6840, 1500}, "League Draft Tools"),
               row::CheckBox("RELEASEPLAYERSCheck", {120, 300, kBoxWidth, 300},
                             "Release Players - release all players to the free agent pool.")
                   .In("DraftFrame"),
               row::CheckBox("EraseTeamsCheck", {120, 630, kBoxWidth, 300}, "Erase Teams - erase all teams")
                   .In("DraftFrame"),
               row::CommandButton("DraftCommand", {120, 960, 3000, 420}, "Perform &Draft Tasks")
                   .In("DraftFrame")
                   .On(kClick),
               row::CommandButton("CancelCommand", {5160, 6900, 1800, 450}, "&Cancel").Cancel().On(kClick),
               row::FileList("SavedGameList", {120, 6900, 2000, 450}, "*.VUV*").Hidden(),
           }) {
  StatsCommand.On(kClick, [this] { StatsCommand_Click(); });
  RostersCommand.On(kClick, [this] { RostersCommand_Click(); });
  DraftCommand.On(kClick, [this] { DraftCommand_Click(); });
  CancelCommand.On(kClick, [this] { CancelCommand_Click(); });
}

// Points the hidden saved-game list at the league that is active now, which may have changed since
// the form was last used.
void FBLEAGUETOOLS::Form_Activate() {
  SetIcon(MainMenuIcon());
  SavedGameList.SetPath(LeagueFolderPath().string());
  // The tasks cannot be undone, so no tick may survive from an earlier use. A new task's check box
  // must be added to this list as well.
  for (CheckBox* box : {&RESETCheck, &RECORDSCheck, &SALARYCheck, &ACTIVECheck, &USAGECheck, &AUTOFILLCheck,
                        &DEFAULTCOACHCheck, &DepthChartsCheck, &RELEASEPLAYERSCheck, &EraseTeamsCheck}) {
    box->SetValue(0);
  }
  WEEKSOFFText.SetText("0");
}

// Names the league folder in the question, so the user can see which league is about to be
// changed. Any answer other than Yes returns false, and the callers then leave with the form open
// and the ticks kept.
bool FBLEAGUETOOLS::Confirm(const std::string& task) {
  const std::string text = "Perform the " + task + " on every team of the league in " +
                           LeagueFolderPath().string() + "? This cannot be undone.";
  return MsgBox(text, kYesNo + kExclamation, text) == MsgResult::Yes;
}

// The common way out for all four buttons, Cancel included, so the standings mark is set whichever
// of them closes the form.
void FBLEAGUETOOLS::Finish() {
  zentor::State().play.StandingsChanged = "Y";
  Hide();
}

void FBLEAGUETOOLS::StatsCommand_Click() {
  long weeks = 0;
  // A blank box counts as 0 weeks. Other text must parse as a whole number, and this is settled
  // before the confirmation, so a typing error stops the command before anything is reset.
  if (!Trim(WEEKSOFFText.Text()).empty()) {
    const std::optional<long> typed = TypedWholeNumber(WEEKSOFFText.Text());
    if (!typed) {
      Message("The weeks off must be a whole number.", "League Tools");
      return;
    }
    weeks = *typed;
  }
  if (!Confirm("statistics reset")) return;
  {
    BusyPointer busy;
    if (RESETCheck.Value() == 1) ResetStats();
    if (RECORDSCheck.Value() == 1) RESETRECORDS();
    // Depends on the number alone and has no check box: typing 3 with both boxes clear still calls
    // WEEKSOFF(3), while 0 or less skips it.
    if (weeks > 0) WEEKSOFF(weeks);
  }
  // Saved games are the user's: they go only when the user says so.
  SavedGameList.Refresh();
  // Counted after the refresh, because the list was filled on activation and games may have been
  // saved or removed since. With none left the question is not asked.
  const long saved = SavedGameList.ListCount();
  if (saved > 0 &&
      AskYesNo("Delete the " + NumText(saved) + " saved games of this league too?", "League Tools", true)) {
    DeleteSavedGames();
  }
  Finish();
}

// Ticked tasks run in the order in which the boxes stand on the form, whatever order they were
// ticked in. With salaries and depth charts ticked, salaries are done first.
void FBLEAGUETOOLS::RostersCommand_Click() {
  if (!Confirm("roster reset")) return;
  {
    BusyPointer busy;
    if (SALARYCheck.Value() == 1) ResetSalary();
    if (ACTIVECheck.Value() == 1) RESETACTIVE();
    if (USAGECheck.Value() == 1) RESETUSAGE();
    if (AUTOFILLCheck.Value() == 1) RESETAUTOFILL();
    if (DEFAULTCOACHCheck.Value() == 1) RESETCOACHES();
    if (DepthChartsCheck.Value() == 1) ResetDepthCharts();
  }
  Finish();
}

void FBLEAGUETOOLS::DraftCommand_Click() {
  if (!Confirm("draft tasks")) return;
  {
    BusyPointer busy;
    // With both boxes ticked, the players are released before the teams are erased.
    if (RELEASEPLAYERSCheck.Value() == 1) ReleasePlayers();
    if (EraseTeamsCheck.Value() == 1) EraseTeams();
  }
  Finish();
}

void FBLEAGUETOOLS::CancelCommand_Click() {
  Finish();
}

}  // namespace zentor
