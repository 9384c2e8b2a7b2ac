/*
 * Lets the user pick a folder and compares the two loaded teams with the league files there,
 * reporting the first outcome in a message. It also connects the team screens to the rest of the
 * program: InstallTeamWindows fills the function hooks that the game and roster screens call, so
 * those screens need not know the forms behind them.
 */
#include "teams/forms/verify_team_data_form.h"

#include <string>

#include "exchange/coach_exchange.h"
#include "game/forms/game_form.h"
#include "league/forms/main_menu.h"
#include "model/arith.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "platform/messages.h"
#include "teams/forms/password_forms.h"
#include "teams/forms/player_card_form.h"
#include "teams/forms/player_editor_form.h"
#include "teams/forms/printed_cards_form.h"
#include "teams/forms/roster_form.h"
#include "teams/forms/roster_grid_editor_form.h"
#include "teams/forms/roster_links.h"
#include "teams/team_data_check.h"

namespace zentor {

using namespace platform;

FbVerifyTeamDataForm::FbVerifyTeamDataForm()
    : Form(row::Window("FbVerifyTeamDataForm", "Verify Team Data", 5640, 4530),
           {
               row::Label("VerifyLabel", {120, 120, 5400, 480}),
               row::DirList("Dir1", {120, 720, 5400, 3090}),
               row::CommandButton("VerifyCommand", {120, 3960, 2640, 450}, "Verify").Default().On(kClick),
               row::CommandButton("OkCommand", {2880, 3960, 2640, 450}, "Cancel").Cancel().On(kClick),
           }) {
  VerifyCommand.On(kClick, [this] { VerifyCommand_Click(); });
  OkCommand.On(kClick, [this] { OkCommand_Click(); });
}

// Names the teams in slots 1 and 2, so both should be loaded before the form is shown. The folder
// list goes back to the current league folder on each activation.
void FbVerifyTeamDataForm::Form_Activate() {
  const auto& s = zentor::State();
  SetIcon(MainMenuIcon());
  VerifyLabel.SetCaption("Compare the teams of " + Trim(s.slots.TeamRec[1].City.str()) + " and " +
                         Trim(s.slots.TeamRec[2].City.str()) + " with the league files of this folder:");
  Dir1.SetPath(LeagueFolderPath().string());
}

// The form stays open after either message, so another folder can be tried at once.
void FbVerifyTeamDataForm::VerifyCommand_Click() {
  const std::string folder = Dir1.Path();
  const TeamDataCheck check = VerifyTeamData(folder);
  if (!check.match) {
    Message(check.difference, "Team Data Differ");
  } else {
    Message("The team data match the league files in " + folder, "Team Data Match");
  }
}

void FbVerifyTeamDataForm::OkCommand_Click() {
  Hide();
}

// Must run before a hook is used. The lambdas read the shared state when they are called, not when
// they are installed, so each opens on the player and slot current at that moment.
void InstallTeamWindows() {
  GameFormWindows().ShowTeamDataCheck = [] { TheForm<FbVerifyTeamDataForm>().ShowModal(); };
  // A coach imported over a team whose coach has a password needs that password.
  SetCoachPasswordCheck([] { return ConfirmCoachPassword(); });
  InstallRosterForm();
  // The player card: modal from the roster screen, modeless beside the game screen.
  RosterWindows().ShowPlayerCard = [] { ShowPlayerCard(State().sel.LoopIndex, State().sel.TeamSlot, true); };
  // The game screen keeps its selected row in the net state, while the roster screen passes its
  // player through LoopIndex.
  GameFormWindows().ShowPlayerCard = [] {
    ShowPlayerCard(State().net.SelectedRosterRow, State().sel.TeamSlot, false);
  };
  RosterWindows().ShowPrintedCards = [] { TheForm<FBPrintPlayerCards>().ShowModal(); };
  RosterWindows().ShowPlayerEditor = [] { TheForm<MODIFYPLAYER>().ShowModal(); };
  RosterWindows().ShowRosterGridEditor = [] { TheForm<FBEDITGRID>().ShowModal(); };
}

}  // namespace zentor
