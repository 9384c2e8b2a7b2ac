/*
 * Two windows that choose teams or a folder and leave the file work to the coach exchange
 * functions. The export window keeps its choice in marks_, by team number, and redraws the list
 * from it after each change; lineTeams_ turns a list line back into a team. The import window
 * passes the chosen directory on to its file list and then works through every file listed there,
 * not just a selected one. Problems are reported in message boxes.
 */
#include "exchange/forms/coach_exchange_forms.h"

#include <fstream>
#include <system_error>

#include "exchange/coach_exchange.h"
#include "exchange/forms/folder_lists.h"
#include "league/forms/main_menu.h"
#include "model/arith.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "platform/messages.h"
#include "platform/wait.h"

namespace zentor {

using namespace platform;
namespace fs = std::filesystem;

namespace {

constexpr const char* kExportTitle = "Export Coaches";
constexpr const char* kImportTitle = "Import Coaches";
constexpr const char* kMark = "* ";
// Made and removed again to learn whether the folder takes files.
constexpr const char* kProbeFile = "Zentor coach export.tmp";

}  // namespace

// ---------------------------------------------------------------- export

EXPORTCOACHESFORM::EXPORTCOACHESFORM()
    : Form(row::Window("EXPORTCOACHESFORM", kExportTitle, 8160, 5520),
           {
               row::Label("Label1", {240, 120, 3600, 270}, "Choose  Coaches To Export:"),
               row::ListBox("TeamList", {240, 390, 3600, 4200}).On(kDblClick),
               row::Frame("Frame1", {4080, 120, 3840, 3480}, "Export Location"),
               row::DriveList("Drive1", {150, 330, 3540, 330}).In("Frame1").On(kChange),
               row::DirList("Dir1", {150, 780, 3540, 2550}).In("Frame1"),
               row::Label(
                   "NoteLabel", {4080, 3720, 3840, 870},
                   "Note: A file with the 'COA' extension will be saved in the 'Export Location' folder."),
               row::CommandButton("ExportCommand", {240, 4860, 1800, 420}, "Begin &Export ").On(kClick),
               row::CommandButton("AllCommand", {2160, 4860, 1680, 420}, "Export &All").On(kClick),
               row::CommandButton("NoneCommand", {4080, 4860, 1680, 420}, "Export &None").On(kClick),
               row::CommandButton("CancelCommand", {6240, 4860, 1680, 420}, "&Cancel").Cancel().On(kClick),
           }) {
  SetIcon(MainMenuIcon());
  TeamList.On(kDblClick, [this] { TeamList_DblClick(); });
  Drive1.On(kChange, [this] { Drive1_Change(); });
  ExportCommand.On(kClick, [this] { ExportCommand_Click(); });
  AllCommand.On(kClick, [this] { AllCommand_Click(); });
  NoneCommand.On(kClick, [this] { NoneCommand_Click(); });
  CancelCommand.On(kClick, [this] { CancelCommand_Click(); });
}

void EXPORTCOACHESFORM::Form_Load() {
  OpenLeagueFolder(Drive1, Dir1);
}

void EXPORTCOACHESFORM::Form_Activate() {
  // The choice does not carry over from one visit to the next; each activation starts with no team
  // marked.
  std::fill(marks_.begin(), marks_.end(), 0);
  DISPLAYEXPORTTEAMS();
}

void EXPORTCOACHESFORM::DISPLAYEXPORTTEAMS() {
  const auto& names = zentor::State().tables.TeamNames;
  TeamList.Clear();
  lineTeams_.clear();
  for (long t = 1; t <= 192; ++t) {
    if (Trim(names[t]).empty()) continue;
    TeamList.AddItem((marks_[t] == 1 ? kMark : " ") + Trim(names[t]));
    lineTeams_.push_back(t);
  }
}

void EXPORTCOACHESFORM::TeamList_DblClick() {
  const int line = TeamList.ListIndex();
  if (line < 0 || line >= static_cast<int>(lineTeams_.size())) return;
  // A reference, so the toggle below changes the stored mark itself and the redraw then shows it.
  int& mark = marks_[lineTeams_[line]];
  mark = mark == 1 ? 0 : 1;
  DISPLAYEXPORTTEAMS();
  // The redraw clears the list, so the line has to be selected again.
  TeamList.SetListIndex(line);
}

void EXPORTCOACHESFORM::AllCommand_Click() {
  // Goes through the listed teams only. The export takes every marked number, so marking 1..192
  // would include teams without a name.
  for (long t : lineTeams_) marks_[t] = 1;
  DISPLAYEXPORTTEAMS();
}

void EXPORTCOACHESFORM::NoneCommand_Click() {
  std::fill(marks_.begin(), marks_.end(), 0);
  DISPLAYEXPORTTEAMS();
}

void EXPORTCOACHESFORM::Drive1_Change() {
  DriveChanged(Drive1, Dir1);
}

void EXPORTCOACHESFORM::ExportCommand_Click() {
  std::vector<long> teams;
  // Teams go out in ascending number, so when two share a city name the file of the higher number
  // is the one that remains.
  for (long t = 1; t <= 192; ++t) {
    if (marks_[t] == 1) teams.push_back(t);
  }
  if (teams.empty()) {
    Message("No team is chosen for export.", kExportTitle);
    return;
  }
  const fs::path folder = Dir1.Path();
  {
    std::error_code ec;
    const fs::path probe = folder / kProbeFile;
    // The temporary stream is closed at the end of this statement, before the removal; Windows
    // would not delete a file that is still open.
    const bool writable = static_cast<bool>(std::ofstream(probe));
    // With the error code this overload reports a failure instead of throwing, so an unwritable
    // folder still gets its message below.
    fs::remove(probe, ec);
    if (!writable) {
      Message("The folder " + folder.string() + " does not take files.", kExportTitle);
      return;
    }
  }
  CoachExchangeResult result;
  {
    // The extra scope ends the busy pointer before any result message is shown.
    BusyPointer busy;
    result = ExportCoaches(teams, folder);
  }
  // The window stays open after a failure, with the marks unchanged, so another folder can be
  // tried.
  if (!result.ok) {
    Message(result.error, kExportTitle);
    return;
  }
  Message("The coaches were exported.", kExportTitle);
  Hide();
}

void EXPORTCOACHESFORM::CancelCommand_Click() {
  Hide();
}

// ---------------------------------------------------------------- import

IMPORTCOACHESFORM::IMPORTCOACHESFORM()
    : Form(row::Window("IMPORTCOACHESFORM", kImportTitle, 8160, 5040),
           {
               row::Frame("Frame1", {240, 120, 3840, 4080}, "Choose import source directory:"),
               row::DriveList("Drive1", {150, 330, 3540, 330}).In("Frame1").On(kChange),
               row::DirList("Dir1", {150, 780, 3540, 3150}).In("Frame1").On(kChange),
               row::Label("Label1", {4320, 120, 3600, 270}, "Coaches Available"),
               row::FileList("File1", {4320, 390, 3600, 3810}, "*.COA*"),
               row::CommandButton("ImportCommand", {4320, 4380, 1680, 420}, "Begin &Import").On(kClick),
               row::CommandButton("CancelCommand", {6240, 4380, 1680, 420}, "&Cancel").Cancel().On(kClick),
           }) {
  SetIcon(MainMenuIcon());
  Drive1.On(kChange, [this] { Drive1_Change(); });
  Dir1.On(kChange, [this] { Dir1_Change(); });
  ImportCommand.On(kClick, [this] { ImportCommand_Click(); });
  CancelCommand.On(kClick, [this] { CancelCommand_Click(); });
}

void IMPORTCOACHESFORM::Form_Load() {
  OpenLeagueFolder(Drive1, Dir1);
  // Gives the file list its first folder directly, so it does not depend on a change event from
  // the directory list.
  File1.SetPath(Dir1.Path());
}

void IMPORTCOACHESFORM::Form_Activate() {
  // Files come and go between visits.
  File1.Refresh();
}

// Hands on only to the directory list; the file list follows through Dir1_Change.
void IMPORTCOACHESFORM::Drive1_Change() {
  DriveChanged(Drive1, Dir1);
}

void IMPORTCOACHESFORM::Dir1_Change() {
  File1.SetPath(Dir1.Path());
}

void IMPORTCOACHESFORM::ImportCommand_Click() {
  if (File1.ListCount() == 0) {
    Message("There are no coach files to import.", kImportTitle);
    return;
  }
  const fs::path folder = File1.Path();
  std::vector<std::string> names;
  // The names are copied before the first import, so a refresh of the file list while a message is
  // up cannot shift the loop.
  for (int i = 0; i < File1.ListCount(); ++i) names.push_back(File1.List(i));
  // The files stay where they are: importing them again only repeats the same coaching.
  for (const std::string& name : names) {
    // The team is taken from the file's contents and not from its name, so a renamed file still
    // goes to its own team. If two files hold the same team, the later one in the list prevails.
    const CoachFileContents contents = ReadCoachFile(folder / name);
    if (contents.team == 0) {
      Message(contents.error, kImportTitle);
      // A refused file is reported and skipped, and the remaining files are still imported.
      continue;
    }
    // The reader has already ensured a valid team and block length, so the password is the one
    // cause left for a refusal here.
    if (!ImportCoach(contents)) {
      Message(name + " was not imported: the coach of " +
                  Trim(zentor::State().tables.TeamNames[contents.team]) + " is protected by a password.",
              kImportTitle);
    }
  }
  Message("The coaches were imported.", kImportTitle);
  Hide();
}

void IMPORTCOACHESFORM::CancelCommand_Click() {
  Hide();
}

}  // namespace zentor
