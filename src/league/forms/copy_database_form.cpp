/*
 * Lets the user copy the current league to another folder. Activation shows the league's folder
 * and proposes a target; the copy button checks the target, asks before files are replaced, and
 * hands the work to CopyLeagueDatabase. The form hides after a complete copy or a cancel, and
 * stays open after a refusal or a failed copy so that the user can try again.
 */
#include "league/forms/copy_database_form.h"

#include <filesystem>
#include <system_error>

#include "league/forms/main_menu.h"
#include "league/league_folders.h"
#include "model/arith.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "platform/messages.h"
#include "platform/wait.h"

namespace zentor {

using namespace platform;
namespace fs = std::filesystem;

namespace {

constexpr const char* kTitle = "Copy Data Base";

// Strips blanks and NUL characters from the end only; leading blanks stay part of the folder name.
std::string RightTrimmed(std::string text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.pop_back();
  return text;
}

}  // namespace

FBCOPYDATABASE::FBCOPYDATABASE()
    : Form(row::Window("FBCOPYDATABASE", "Copy current data base.", 6480, 2460),
           {
               row::Label("Label1", {120, 120, 1500, 255}, "Current Folder:"),
               row::Label("FolderLabel", {1680, 120, 4680, 510}),
               row::Label("Label2", {120, 780, 1500, 255}, "Copy To:"),
               row::TextBox("CopyText", {1680, 735, 4680, 330}),
               row::FileList("File1", {120, 1200, 1500, 300}).Hidden(),
               row::CommandButton("CopyCommand", {1680, 1800, 2280, 450}, "Copy &Data Base")
                   .Default()
                   .On(kClick),
               row::CommandButton("CancelCommand", {4080, 1800, 2280, 450}, "&Cancel").Cancel().On(kClick),
           }) {
  CopyCommand.On(kClick, [this] { CopyCommand_Click(); });
  CancelCommand.On(kClick, [this] { CancelCommand_Click(); });
}

void FBCOPYDATABASE::Form_Activate() {
  SetIcon(MainMenuIcon());
  const std::string league = RightTrimmed(zentor::State().sel.LeagueFolder);
  FolderLabel.SetCaption(league);
  File1.SetPath(LeagueFolderPath().string());
  // Runs at each activation, so a target typed earlier is replaced by the proposal.
  CopyText.SetText(ProposedCopyFolder());
}

void FBCOPYDATABASE::CopyCommand_Click() {
  std::string target = RightTrimmed(CopyText.Text());
  if (Trim(target).empty()) {
    Message("Enter the folder to copy the league to.", kTitle);
    return;
  }
  std::error_code ec;
  if (fs::exists(target, ec) && !fs::is_directory(target, ec)) {
    Message("There is a file named " + target + ". Choose another name for the copy.", kTitle);
    return;
  }
  target = WithTrailingSeparator(target);
  const fs::path league = LeagueFolderPath();
  // A target inside the league would make the copy part of its own source.
  if (FolderInside(target, league)) {
    Message("The league cannot be copied into its own folder or a folder inside it.", kTitle);
    return;
  }
  File1.Refresh();
  if (File1.ListCount() == 0) Message("There are no files in " + league.string() + ".", kTitle);
  // A new or empty folder needs no question. It has to be asked before the copy starts, while a
  // refusal still leaves the target's files alone.
  if (fs::is_directory(target, ec) && FolderHoldsFiles(target) &&
      !AskYesNo(target + " already holds files. Copy the league into it, replacing files of the same names?",
                kTitle, true)) {
    return;
  }
  FolderWork work;
  {
    // The inner block ends the busy pointer before a message about the result can appear.
    BusyPointer busy;
    work = CopyLeagueDatabase(target);
  }
  if (!work.ok) {
    std::string text = "The copy is not complete.";
    // Lists at most ten problems to keep the message readable: of 14, the first 10 are shown.
    for (std::size_t i = 0; i < work.problems.size() && i < 10; ++i) text += "\n" + work.problems[i];
    Message(text, kTitle);
    return;
  }
  Hide();
}

void FBCOPYDATABASE::CancelCommand_Click() {
  Hide();
}

}  // namespace zentor
