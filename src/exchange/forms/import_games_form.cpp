/*
 * Lets the user pick game files from a folder and passes their paths to ImportGames, then reports
 * the outcomes. File1 shows what the folder holds, ChosenList what was picked, and marks_ runs
 * parallel to File1 so that no file is picked twice. Whenever File1 is refreshed or moved to
 * another folder after loading, ClearChosen must follow, or the marks would belong to other files.
 */
#include "exchange/forms/import_games_form.h"

#include <algorithm>
#include <filesystem>

#include "exchange/forms/folder_lists.h"
#include "exchange/game_import.h"
#include "league/forms/main_menu.h"
#include "model/league_state.h"
#include "platform/messages.h"
#include "platform/wait.h"

namespace zentor {

using namespace platform;
namespace fs = std::filesystem;

namespace {
constexpr const char* kTitle = "Import Games";
}  // namespace

IMPORTGAMESFORM::IMPORTGAMESFORM()
    : Form(row::Window("IMPORTGAMESFORM", kTitle, 10080, 5580),
           {
               row::Frame("Frame1", {240, 120, 3840, 4200}, "Import Source Directory"),
               row::DriveList("Drive1", {150, 330, 3540, 330}).In("Frame1").On(kChange),
               row::DirList("Dir1", {150, 780, 3540, 3270}).In("Frame1").On(kChange),
               row::Label("Label1", {4320, 120, 2640, 270}, "Available Games:"),
               row::FileList("File1", {4320, 390, 2640, 3930}, "*.XBX*").On(kDblClick),
               row::Label("Label2", {7200, 120, 2640, 270}, "Chosen For Import"),
               row::ListBox("ChosenList", {7200, 390, 2640, 3930}),
               row::CommandButton("AllCommand", {240, 4560, 2040, 420}, "Select &All Games").On(kClick),
               row::CommandButton("ImportCommand", {5640, 4560, 1980, 420}, "&Begin Import").On(kClick),
               row::CommandButton("CancelCommand", {7860, 4560, 1980, 420}, "&Cancel").Cancel().On(kClick),
           }) {
  SetIcon(MainMenuIcon());
  Drive1.On(kChange, [this] { Drive1_Change(); });
  Dir1.On(kChange, [this] { Dir1_Change(); });
  File1.On(kDblClick, [this] { File1_DblClick(); });
  AllCommand.On(kClick, [this] { AllCommand_Click(); });
  ImportCommand.On(kClick, [this] { ImportCommand_Click(); });
  CancelCommand.On(kClick, [this] { CancelCommand_Click(); });
}

void IMPORTGAMESFORM::Form_Load() {
  OpenLeagueFolder(Drive1, Dir1);
  File1.SetPath(Dir1.Path());
}

void IMPORTGAMESFORM::Form_Activate() {
  // Files come and go between visits.
  File1.Refresh();
  ClearChosen();
}

void IMPORTGAMESFORM::ClearChosen() {
  ChosenList.Clear();
  // Sized to the current file list, so refresh File1 or set its path before calling this.
  marks_.assign(static_cast<std::size_t>(File1.ListCount()), 0);
}

void IMPORTGAMESFORM::Drive1_Change() {
  DriveChanged(Drive1, Dir1);
}

void IMPORTGAMESFORM::Dir1_Change() {
  if (!File1.SetPath(Dir1.Path())) Message("The folder " + Dir1.Path() + " cannot be read.", kTitle);
  ClearChosen();
}

void IMPORTGAMESFORM::File1_DblClick() {
  const int index = File1.ListIndex();
  if (index < 0 || index >= File1.ListCount()) return;
  // Keeps the marks already set and adds zeros if the list has grown, so the index below stays in
  // range.
  marks_.resize(static_cast<std::size_t>(File1.ListCount()), 0);
  // A second double-click on a chosen file does nothing; a single choice cannot be taken back
  // here.
  if (marks_[static_cast<std::size_t>(index)] == 1) return;
  marks_[static_cast<std::size_t>(index)] = 1;
  ChosenList.AddItem(File1.List(index));
}

void IMPORTGAMESFORM::AllCommand_Click() {
  // Starting from an empty list avoids duplicates of files picked by hand, and also gives marks_ a
  // slot for each index used below.
  ClearChosen();
  for (int i = 0; i < File1.ListCount(); ++i) {
    ChosenList.AddItem(File1.List(i));
    marks_[static_cast<std::size_t>(i)] = 1;
  }
}

void IMPORTGAMESFORM::ImportCommand_Click() {
  if (ChosenList.ListCount() == 0) {
    Message("No game is chosen for import.", kTitle);
    return;
  }
  // The chosen names came from File1, so they are joined to its folder.
  const fs::path folder = File1.Path();
  std::vector<fs::path> files;
  for (int i = 0; i < ChosenList.ListCount(); ++i) files.push_back(folder / ChosenList.List(i));
  std::vector<ImportOutcome> outcomes;
  {
    BusyPointer busy;
    outcomes = ImportGames(files);
  }
  // Failures are told one by one while successes are only counted: three outcomes with one failure
  // give that problem's message, then "2 games were imported."
  long imported = 0;
  for (const ImportOutcome& outcome : outcomes) {
    if (outcome.imported) {
      ++imported;
    } else {
      Message(outcome.problem, kTitle);
    }
  }
  // Done after the paths were collected and used, since clearing empties ChosenList.
  File1.Refresh();
  ClearChosen();
  Message(imported == 1 ? "1 game was imported." : std::to_string(imported) + " games were imported.", kTitle);
  zentor::State().play.StandingsChanged = "Y";
  zentor::State().game.GameInProgress = "N";
  Hide();
}

void IMPORTGAMESFORM::CancelCommand_Click() {
  zentor::State().play.ImportingBoxScore = "N";
  Hide();
}

}  // namespace zentor
