/*
 * Lists the league's saved games in a modal dialog, deletes them on request, and resumes the one
 * picked. Dialog and caller share one field, game.SavedGameFile: the caller empties it before the
 * dialog opens, a double click stores the chosen name there and hides the form, and a field still
 * empty afterwards means that nothing was picked.
 */
#include "league/forms/resume_choices.h"

#include "exchange/net_services.h"
#include "game/game_screen_services.h"
#include "league/forms/main_menu.h"
#include "league/resume_game.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "platform/messages.h"

namespace zentor {

using namespace platform;

namespace {

constexpr const char* kResumeTitle = "Resume Game";
constexpr const char* kClearQuestion = "Delete all saved games?";

std::vector<ControlDef> Layout() {
  return {
      row::Label("Label1", {240, 120, 4320, 255}, "Available Games:"),
      row::FileList("File1", {240, 420, 4320, 2760}, std::string(kSavedGamePattern))
          .Tip("Double click to select game.")
          .On(kDblClick | kMouseDown),
      row::CommandButton("CLEARCOMMAND", {240, 3300, 2700, 420}, "&Clear All Saved Games").On(kClick),
      row::CommandButton("CANCELCOMMAND", {3060, 3300, 1500, 420}, "&Cancel").Cancel().On(kClick),
  };
}

bool AskToDelete(const std::string& question) {
  return MsgBox(question, kYesNo | kExclamation, question) == MsgResult::Yes;
}

}  // namespace

RESUMECHOICES::RESUMECHOICES() : Form(row::Window("RESUMECHOICES", "Available Games", 4800, 3900), Layout()) {
  SetIcon(MainMenuIcon());
  File1.On(kDblClick, [this] { File1_DblClick(); });
  File1.On(kMouseDown, [this](EventArgs& e) { File1_MouseDown(e.button); });
  CLEARCOMMAND.On(kClick, [this] { CLEARCOMMAND_Click(); });
  CANCELCOMMAND.On(kClick, [this] { CANCELCOMMAND_Click(); });
}

// The second path is the one that stays, so the league folder must be set last.
void RESUMECHOICES::Form_Activate() {
  File1.SetPath(ProgramFolderPath().string());
  File1.SetPath(LeagueFolderPath().string());
}

void RESUMECHOICES::File1_DblClick() {
  const std::string name = File1.FileName();
  if (name.empty()) return;
  zentor::State().game.SavedGameFile = name;
  Hide();
}

// Acts only on button 2 with a file selected; other presses pass through, so that a double click
// can still choose the game.
void RESUMECHOICES::File1_MouseDown(int button) {
  const std::string name = File1.FileName();
  if (button != 2 || name.empty()) return;
  if (!AskToDelete("Delete the saved game " + name + "?")) return;
  if (!DeleteSavedGame(name)) Message("The saved game " + name + " could not be deleted.", kResumeTitle);
  File1.Refresh();
}

void RESUMECHOICES::CLEARCOMMAND_Click() {
  if (!AskToDelete(kClearQuestion)) return;
  // The list is refreshed after the loop, not inside it, so that positions do not shift under i.
  for (int i = 0; i < File1.ListCount(); ++i) DeleteSavedGame(File1.List(i));
  File1.Refresh();
}

void RESUMECHOICES::CANCELCOMMAND_Click() {
  Hide();
}

void ResumeSavedGameFromMenu() {
  LeagueState& s = zentor::State();
  // A name left from an earlier resume would otherwise look like a choice after Cancel.
  s.game.SavedGameFile.clear();
  TheForm<RESUMECHOICES>().ShowModal();
  if (s.game.SavedGameFile.empty()) return;
  std::string problem;
  if (!ResumeSavedGame(&problem)) {
    Message(problem, kResumeTitle);
    return;
  }
  if (s.net.NetGameFlag == "Y") Net().ShowInternetCallDialog();
  GameScreen().ShowGameForm();
}

}  // namespace zentor
