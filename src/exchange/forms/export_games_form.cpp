/*
 * Lists the league's games, lets the user mark some, and copies the box file of each marked game
 * into the chosen folder. Form_Activate loads games_ and sizes marks_; the click handlers then
 * change marks_ and redraw through DISPLAYGAMELIST. List position, game number and marks_ index
 * are treated as one number counted from 1, so games_ must come in number order without gaps.
 */
#include "exchange/forms/export_games_form.h"

#include <system_error>

#include "exchange/forms/folder_lists.h"
#include "exchange/game_export.h"
#include "league/forms/main_menu.h"
#include "model/league_paths.h"
#include "platform/messages.h"
#include "platform/wait.h"

namespace zentor {

using namespace platform;
namespace fs = std::filesystem;

namespace {
constexpr const char* kTitle = "Export Games";
}  // namespace

EXPORTGAMESFORM::EXPORTGAMESFORM()
    : Form(row::Window("EXPORTGAMESFORM", kTitle, 9000, 5580),
           {
               row::Label("Label1", {240, 120, 4560, 270}, "Mark Games For Export:"),
               row::ListBox("GameList", {240, 390, 4560, 4260}).On(kDblClick),
               row::Frame("Frame1", {5040, 120, 3720, 3420}, "Export Folder:"),
               row::DriveList("Drive1", {150, 330, 3420, 330}).In("Frame1").On(kChange),
               row::DirList("Dir1", {150, 780, 3420, 2490}).In("Frame1"),
               row::Label(
                   "NoteLabel", {5040, 3660, 3720, 1050},
                   "Note: For each game selected for export a file with the XBX extension will be sent to "
                   "the 'export folder'. These files should be zipped when sent via email."),
               row::CommandButton("AllCommand", {240, 4920, 1560, 420}, "Export &All").On(kClick),
               row::CommandButton("NoneCommand", {1920, 4920, 1560, 420}, "Export &None").On(kClick),
               row::CommandButton("ExportCommand", {5040, 4920, 1740, 420}, "&Begin Export").On(kClick),
               row::CommandButton("CancelCommand", {7020, 4920, 1740, 420}, "&Cancel").Cancel().On(kClick),
           }) {
  SetIcon(MainMenuIcon());
  GameList.On(kDblClick, [this] { GameList_DblClick(); });
  Drive1.On(kChange, [this] { Drive1_Change(); });
  AllCommand.On(kClick, [this] { AllCommand_Click(); });
  NoneCommand.On(kClick, [this] { NoneCommand_Click(); });
  ExportCommand.On(kClick, [this] { ExportCommand_Click(); });
  CancelCommand.On(kClick, [this] { CancelCommand_Click(); });
}

void EXPORTGAMESFORM::Form_Load() {
  OpenLeagueFolder(Drive1, Dir1);
}

void EXPORTGAMESFORM::Form_Activate() {
  games_ = LeagueGames();
  // One slot more than there are games, because marks are indexed by game number from 1; slot 0
  // stays 0.
  marks_.assign(games_.size() + 1, 0);
  DISPLAYGAMELIST();
}

void EXPORTGAMESFORM::DISPLAYGAMELIST() {
  GameList.Clear();
  for (const ScoredGame& game : games_) {
    GameList.AddItem((marks_[game.number] == 1 ? "* " : "  ") + ExportGameLine(game.score));
  }
  // Refilling the list drops the selection, so it is put back on the line last double-clicked,
  // clamped to the list: with position_ 7 and 5 games, min(max(7, 1), 5) - 1 selects index 4.
  if (GameList.ListCount() > 0)
    GameList.SetListIndex(std::min(std::max(position_, 1), GameList.ListCount()) - 1);
}

void EXPORTGAMESFORM::GameList_DblClick() {
  const int position = GameList.ListIndex() + 1;
  // With no line selected, an index of -1 becomes position 0 and is dropped here.
  if (position < 1 || position >= static_cast<int>(marks_.size())) return;
  position_ = position;
  marks_[position] = marks_[position] == 1 ? 0 : 1;
  DISPLAYGAMELIST();
}

void EXPORTGAMESFORM::AllCommand_Click() {
  // Starts at slot 1: a 1 in slot 0 would pass the "no game is marked" check even with an empty
  // list.
  std::fill(marks_.begin() + 1, marks_.end(), 1);
  DISPLAYGAMELIST();
}

void EXPORTGAMESFORM::NoneCommand_Click() {
  std::fill(marks_.begin(), marks_.end(), 0);
  DISPLAYGAMELIST();
}

void EXPORTGAMESFORM::Drive1_Change() {
  DriveChanged(Drive1, Dir1);
}

void EXPORTGAMESFORM::ExportCommand_Click() {
  if (std::find(marks_.begin(), marks_.end(), 1) == marks_.end()) {
    Message("No game is marked for export.", kTitle);
    return;
  }
  const fs::path folder = Dir1.Path();
  {
    BusyPointer busy;
    for (std::size_t game = 1; game < marks_.size(); ++game) {
      if (marks_[game] != 1) continue;
      const std::string name = ExportedGameName(static_cast<long>(game));
      std::error_code ec;
      const fs::path target = folder / name;
      // The name is tested first because folder / "" is the folder itself, which exists and would
      // raise a pointless question. Answering no skips this game and goes on with the next.
      if (!name.empty() && fs::exists(target, ec) &&
          !AskYesNo(name + " is already in the export folder. Replace it?", kTitle, true)) {
        continue;
      }
      // The error_code overload reports failure as false instead of throwing; overwrite_existing
      // is needed for files whose replacement was just agreed to.
      if (name.empty() || !fs::copy_file(GameBoxPath(static_cast<long>(game)), target,
                                         fs::copy_options::overwrite_existing, ec)) {
        // The first failure ends the run: files already copied stay, and the form remains open
        // with its marks.
        Message("Game " + std::to_string(game) + " could not be exported into " + folder.string() + ".",
                kTitle);
        return;
      }
    }
  }
  Message("The games were exported.", kTitle);
  CancelCommand_Click();
}

void EXPORTGAMESFORM::CancelCommand_Click() {
  games_.clear();
  Hide();
}

}  // namespace zentor
