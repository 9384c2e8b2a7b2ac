/*
 * Lets the user browse drives and folders, pick a team found there and bring it into the active
 * league. Each refill of the list also fills two parallel vectors, so a clicked row can be turned
 * into a location number, which is kept in the shared state as ImportSourceTeam. The importing
 * step reads that number together with ImportTargetTeam, which must be set before the form is
 * used. The league folder noted on activation is put back into the shared state before the import
 * and on leaving.
 */
#include "teams/forms/import_team_form.h"

#include "league/forms/main_menu.h"
#include "model/arith.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/settings_files.h"
#include "platform/messages.h"
#include "teams/team_moves.h"

namespace zentor {

using namespace platform;

namespace {

constexpr char kTitle[] = "Import Team";

LeagueState& S() {
  return zentor::State();
}

}  // namespace

IMPORTTEAMFORM::IMPORTTEAMFORM()
    : Form(row::Window("IMPORTTEAMFORM", kTitle, 7080, 4680),
           {
               row::DriveList("Drive1", {120, 120, 3360, 330}).On(kChange),
               row::DirList("Dir1", {120, 540, 3360, 3330}).On(kChange),
               row::Label("Label1", {3600, 165, 3360, 255}, "Available Teams:"),
               row::ListBox("TEAMLIST", {3600, 540, 3360, 3330}).On(kClick),
               row::CommandButton("IMPORTCommand", {120, 4050, 3360, 450}, "&Import Team")
                   .Default()
                   .On(kClick),
               row::CommandButton("CANCEL", {3600, 4050, 3360, 450}, "&Cancel").Cancel().On(kClick),
           }) {
  Drive1.On(kChange, [this] { Drive1_Change(); });
  Dir1.On(kChange, [this] { Dir1_Change(); });
  TEAMLIST.On(kClick, [this] { TEAMLIST_Click(); });
  IMPORTCommand.On(kClick, [this] { IMPORTCommand_Click(); });
  CANCEL.On(kClick, [this] { CANCEL_Click(); });
}

void IMPORTTEAMFORM::Form_Activate() {
  auto& s = S();
  SetIcon(MainMenuIcon());
  // Both tables are blanked on activation, so what the slots held in them is gone even if the user
  // then cancels.
  for (auto& flags : s.slots.PlayerFlagsRec) flags = PlayerFlagsRecord{};
  for (auto& stats : s.slots.PlayerStats) stats = PlayerStatsRecord{};
  s.teams.ImportSourceTeam = 0;
  activeFolder_ = s.sel.LeagueFolder;
  const std::string program = ProgramFolderPath().string();
  // Setting the drive and the folder can raise their change events. The flag makes both handlers
  // return at once, so the list is filled a single time, after both controls agree.
  opening_ = true;
  Drive1.SetDrive(program);
  Dir1.SetPath(program);
  opening_ = false;
  FILLTEAMLIST();
}

void IMPORTTEAMFORM::FILLTEAMLIST() {
  TEAMLIST.Clear();
  listed_.clear();
  names_.clear();
  for (const auto& [team, name] : TeamsOfFolder(Dir1.Path())) {
    TEAMLIST.AddItem(name);
    listed_.push_back(team);
    names_.push_back(name);
  }
  // The old choice is a location in the folder listed before. Kept, it would point at a different
  // team, or none, in the new one.
  S().teams.ImportSourceTeam = 0;
}

void IMPORTTEAMFORM::Drive1_Change() {
  if (opening_) return;
  if (!Dir1.SetDrive(Drive1.Drive())) {
    const std::string message = "The drive " + Drive1.Drive() + " cannot be read.";
    // The list and the chosen team stay as they were, since the refill below is skipped.
    Message(message, message);
    return;
  }
  FILLTEAMLIST();
}

void IMPORTTEAMFORM::Dir1_Change() {
  if (!opening_) FILLTEAMLIST();
}

void IMPORTTEAMFORM::TEAMLIST_Click() {
  const int index = TEAMLIST.ListIndex();
  // Rows count from 0 while locations need not be consecutive: with listed_ holding 3, 7 and 20,
  // row 1 gives 7. No selection gives 0, which the import refuses.
  S().teams.ImportSourceTeam = index >= 0 && index < static_cast<int>(listed_.size()) ? listed_[index] : 0;
}

void IMPORTTEAMFORM::IMPORTCommand_Click() {
  auto& s = S();
  const long source = s.teams.ImportSourceTeam;
  if (source < 1) {
    Message("You must choose a team to import.", kTitle);
    return;
  }
  const long target = s.teams.ImportTargetTeam;
  // The range test comes first because it guards the index into TeamNames. A location counts as
  // empty when its trimmed name is blank.
  if (target < 1 || target > 192 || !Trim(s.tables.TeamNames[target]).empty()) {
    Message("The team can only go to an empty location from 1 to 192.", kTitle);
    return;
  }
  std::string name;
  for (std::size_t i = 0; i < listed_.size(); ++i) {
    if (listed_[i] == source) name = names_[i];
  }
  s.sel.LeagueFolder = activeFolder_;
  if (!ImportTeam(Dir1.Path(), source, target, name)) {
    Message("The team could not be written into the league files. The location stays empty.", kTitle);
  }
  // The form closes after a failed import too, and the team list is loaded again either way.
  CANCEL_Click();
}

void IMPORTTEAMFORM::CANCEL_Click() {
  S().sel.LeagueFolder = activeFolder_;
  LoadTeamList();
  Hide();
}

void IMPORTTEAMFORM::Form_QueryUnload(bool&, int unloadMode) {
  // The Cancel path restores the folder and reloads the list itself, so this covers the window's
  // close box.
  if (unloadMode == kUnloadFromCloseBox) {
    S().sel.LeagueFolder = activeFolder_;
    LoadTeamList();
  }
}

}  // namespace zentor
