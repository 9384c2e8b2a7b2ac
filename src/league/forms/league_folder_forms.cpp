/*
 * Runs five dialogs that choose a league folder, or collect folders for creating, installing,
 * backing up or modelling a league. Constructors lay out the controls and bind their events,
 * loading and activation set the starting folders, and the command button passes the chosen paths
 * to league functions that do the disk work. While the code itself positions the lists it raises
 * opening_, and the drive handlers then do nothing, so only later changes count as a choice. A
 * failed command shows its message and leaves the dialog open; a successful one hides or unloads
 * it.
 */
#include "league/forms/league_folder_forms.h"

#include <filesystem>
#include <system_error>

#include "league/forms/main_menu.h"
#include "league/league_folders.h"
#include "model/arith.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/settings_files.h"
#include "platform/messages.h"
#include "platform/wait.h"
#include "platform/zip.h"

namespace zentor {

using namespace platform;
namespace fs = std::filesystem;

namespace {

// The caller supplies the leading space in `rest`: " Setup" gives "Zentor Setup".
std::string ProductTitle(const std::string& rest) {
  return "Zentor" + rest;
}

std::string Upper(std::string text) {
  return ToUpper(text);
}

// Opens the folder lists of a drive and folder pair at `folder` (the drive of the program
// folder when the folder cannot be read).
void OpenFolder(DriveList& drive, DirList& dir, const std::string& folder) {
  if (!dir.SetPath(folder)) dir.SetPath(ProgramFolderPath().string());
  // The drive comes from where the folder list ended up, not from the folder asked for, so the two
  // lists still agree after the fallback to the program folder.
  drive.SetDrive(dir.Path());
}

// A drive change moves the folder list; an unreadable drive keeps the list where it was.
bool FollowDrive(DriveList& drive, DirList& dir) {
  if (dir.SetDrive(drive.Drive())) return true;
  const std::string letter = Upper(drive.Drive());
  Message("The drive " + letter + " cannot be read.", "Drive Error");
  // The drive list still shows the drive that failed, so it is set back from the folder list's
  // path. With the folders on C: and an unreadable D: picked, the user sees the message about D:
  // and the drive list returns to C:.
  drive.SetDrive(dir.Path());
  return false;
}

// Adapts UnzipFiles to the callback that InstallSeasonFiles takes, where an empty string means
// success.
std::string UnzipSeason(const fs::path& archive, const fs::path& folder,
                        const std::vector<std::string>& members) {
  const ZipResult r = UnzipFiles(archive, folder, members);
  // A failure without a text of its own gets a general one, because an empty result here would be
  // read as success.
  return r.ok ? std::string() : (r.error.empty() ? std::string("the archive could not be read") : r.error);
}

// The second callback for InstallSeasonFiles; it passes on just the names from the archive
// listing.
std::vector<std::string> ListSeasonZip(const fs::path& archive) {
  return ListZip(archive).names;
}

// Formats the problems of a folder job as lines to append to a message. Each line starts with its
// own line break, so no problems give an empty string and the sentence before it stands alone. Ten
// are shown at most to keep the message box readable: 12 problems give ten lines and then "...".
std::string ProblemList(const FolderWork& work) {
  std::string text;
  for (std::size_t i = 0; i < work.problems.size() && i < 10; ++i) text += "\n" + work.problems[i];
  if (work.problems.size() > 10) text += "\n...";
  return text;
}

}  // namespace

// ---------------------------------------------------------------- active season

SETUPFORM::SETUPFORM()
    : Form(
          row::Window("SETUPFORM", ProductTitle(" Setup"), 5400, 4980),
          {
              row::Label("Label1", {120, 120, 5160, 255}, "Active Season:"),
              row::Label("SEASONDIRLABEL", {120, 420, 5160, 300}).Colors(0, 16777215),
              row::DriveList("Drive1", {120, 840, 5160, 330}).On(kChange),
              row::DirList("Dir1", {120, 1260, 5160, 2940}).On(kChange),
              row::CommandButton("SAVECommand", {120, 4350, 2520, 450}, "&Save Changes").Default().On(kClick),
              row::CommandButton("CANCELCommand", {2760, 4350, 2520, 450}, "&Cancel").Cancel().On(kClick),
          }) {
  // The rows passed to Form come first, since the base is built before the control references in
  // the header look the controls up by name. A name changed in a row must therefore be changed
  // there too.
  Drive1.On(kChange, [this] { Drive1_Change(); });
  Dir1.On(kChange, [this] { Dir1_Change(); });
  SAVECommand.On(kClick, [this] { SAVECommand_Click(); });
  CANCELCommand.On(kClick, [this] { CANCELCommand_Click(); });
}

// Starts the lists at the active league each time the form is activated, so a folder picked
// earlier and then cancelled is not offered again.
void SETUPFORM::Form_Activate() {
  SetIcon(MainMenuIcon());
  LoadPreferences();
  opening_ = true;
  OpenFolder(Drive1, Dir1, LeagueFolderPath().string());
  opening_ = false;
  // Set directly as well, so the label is right even if positioning the list reported no change.
  SEASONDIRLABEL.SetCaption(Dir1.Path());
}

void SETUPFORM::Drive1_Change() {
  if (!opening_) FollowDrive(Drive1, Dir1);
}

// Unlike the drive handler this does not test opening_: the label mirrors the folder list at all
// times, including while the form positions it.
void SETUPFORM::Dir1_Change() {
  SEASONDIRLABEL.SetCaption(Dir1.Path());
}

// The label's caption is the value that gets saved, so whatever writes SEASONDIRLABEL decides the
// new active league. When the switch is refused, the reason comes back in `error` and the form
// stays open for another choice.
void SETUPFORM::SAVECommand_Click() {
  std::string error;
  if (!SwitchActiveLeague(SEASONDIRLABEL.Caption(), &error)) {
    Message(error, "Active Season");
    return;
  }
  Hide();
}

void SETUPFORM::CANCELCommand_Click() {
  Hide();
}

// ---------------------------------------------------------------- blank league

BLANKLEAGUE::BLANKLEAGUE()
    : Form(row::Window("BLANKLEAGUE", "Create Blank League", 5400, 5400),
           {
               row::Label("Label1", {120, 120, 5160, 255}, "Enter a folder to create a blank league in."),
               row::TextBox("Text1", {120, 420, 5160, 330}),
               row::DriveList("Drive1", {120, 870, 5160, 330}).On(kChange),
               row::DirList("Dir1", {120, 1290, 5160, 3300}).On(kChange),
               row::CommandButton("CreateCommand", {120, 4770, 2520, 450}, "C&reate Directory")
                   .Default()
                   .On(kClick),
               row::CommandButton("CancelCommand", {2760, 4770, 2520, 450}, "&Cancel").Cancel().On(kClick),
           }) {
  Drive1.On(kChange, [this] { Drive1_Change(); });
  Dir1.On(kChange, [this] { Dir1_Change(); });
  CreateCommand.On(kClick, [this] { CreateCommand_Click(); });
  CancelCommand.On(kClick, [this] { CancelCommand_Click(); });
}

// Begins at the program folder, with a separator at the end of the text so that the user can type
// the new folder's name straight after it.
void BLANKLEAGUE::Form_Activate() {
  SetIcon(MainMenuIcon());
  const std::string program = ProgramFolderPath().string();
  opening_ = true;
  OpenFolder(Drive1, Dir1, program);
  opening_ = false;
  Text1.SetText(WithTrailingSeparator(program));
}

void BLANKLEAGUE::Drive1_Change() {
  if (!opening_) FollowDrive(Drive1, Dir1);
}

void BLANKLEAGUE::Dir1_Change() {
  // Picking a folder replaces the whole text, including a name already typed, so the parent folder
  // has to be picked before the new name is entered.
  if (!opening_) Text1.SetText(WithTrailingSeparator(Dir1.Path()));
}

// CreateBlankLeague returns an empty string on success and otherwise the message to show.
void BLANKLEAGUE::CreateCommand_Click() {
  std::string shown;
  const std::string error = CreateBlankLeague(Text1.Text(), &shown);
  // The text handed back goes into the box before the error is looked at, so after a failure the
  // user corrects the folder as the function reported it.
  if (!shown.empty()) Text1.SetText(shown);
  if (!error.empty()) {
    Message(error, "Create Blank League");
    return;
  }
  Hide();
}

void BLANKLEAGUE::CancelCommand_Click() {
  Hide();
}

// ---------------------------------------------------------------- installation

INSTALLSEASONForm::INSTALLSEASONForm()
    : Form(row::Window("INSTALLSEASONForm", "Install Season", 5640, 6180).CloseUnloads(),
           {
               row::Frame("Frame1", {120, 120, 5400, 3960}, "Install From:"),
               row::DriveList("Drive1", {120, 300, 5160, 330}).In("Frame1").On(kChange),
               row::DirList("Dir1", {120, 720, 5160, 3090}).In("Frame1").On(kChange),
               row::FileList("File1", {120, 720, 5160, 3090}).In("Frame1").Hidden(),
               row::Label("Label1", {120, 4200, 5400, 255}, "Install To:"),
               row::TextBox("INSTALLTEXT", {120, 4500, 5400, 330}),
               row::Label("WarningLabel", {120, 4920, 5400, 255},
                          "Be sure to specify correct 'install from' drive!")
                   .Colors(255),
               row::CommandButton("BeginCommand", {120, 5550, 2640, 450}, "Begin &Installation")
                   .Default()
                   .On(kClick),
               row::CommandButton("CancelCommand", {2880, 5550, 2640, 450}, "&Cancel").Cancel().On(kClick),
           }) {
  Drive1.On(kChange, [this] { Drive1_Change(); });
  Dir1.On(kChange, [this] { Dir1_Change(); });
  BeginCommand.On(kClick, [this] { BeginCommand_Click(); });
  CancelCommand.On(kClick, [this] { CancelCommand_Click(); });
}

// Proposes the standard install folder below the program folder again on each activation; a
// destination typed before that is replaced.
void INSTALLSEASONForm::Form_Activate() {
  SetIcon(MainMenuIcon());
  INSTALLTEXT.SetText(WithTrailingSeparator((ProgramFolderPath() / kInstallFolderName).string()));
  File1.SetPath(Dir1.Path());
}

// The source lists are positioned on loading rather than on activation, so activation alone does
// not move them away from the folder the user picked.
void INSTALLSEASONForm::Form_Load() {
  opening_ = true;
  OpenFolder(Drive1, Dir1, ProgramFolderPath().string());
  opening_ = false;
}

void INSTALLSEASONForm::Drive1_Change() {
  if (!opening_) FollowDrive(Drive1, Dir1);
}

// The hidden file list follows the folder list, so that BeginCommand_Click can count the files of
// the source folder.
void INSTALLSEASONForm::Dir1_Change() {
  File1.SetPath(Dir1.Path());
}

// Works in stages: check the folders, ask before replacing files, copy, and only then make the new
// folder the active league. A stop at an earlier stage leaves the active league alone.
void INSTALLSEASONForm::BeginCommand_Click() {
  constexpr const char* kTitle = "Install Season";
  if (Trim(INSTALLTEXT.Text()).empty()) {
    Message("Enter the folder to install the season to.", kTitle);
    return;
  }
  const std::string source = WithTrailingSeparator(Dir1.Path());
  const std::string destination = WithTrailingSeparator(Trim(INSTALLTEXT.Text()));
  // Both paths carry a trailing separator by now, so they are compared in the same form. A
  // destination inside the source would have the installation writing into the folder it is
  // reading.
  if (FolderInside(destination, source)) {
    Message("The season cannot be installed into the folder it comes from, or a folder inside it.", kTitle);
    return;
  }
  File1.SetPath(Dir1.Path());
  if (File1.ListCount() == 0) Message("There are no files in " + source + ".", kTitle);
  // The question is asked only when the destination holds files; a No leaves the form open with
  // nothing copied.
  if (FolderHoldsFiles(destination) &&
      !AskYesNo(destination + " already holds files, which the installation may replace. Continue?", kTitle,
                true)) {
    return;
  }
  FolderWork work;
  {
    // The inner block ends the wait pointer before the result messages appear. Questions that come
    // up during the copying are asked through the last callback, while it is still in force.
    BusyPointer busy;
    work = InstallSeasonFiles(source, destination, UnzipSeason, ListSeasonZip,
                              [kTitle](const std::string& text) { return AskYesNo(text, kTitle, true); });
  }
  if (!work.ok) {
    Message("The installation did not finish; the active league stays as it was." + ProblemList(work),
            kTitle);
    return;
  }
  std::string error;
  // Reached only after a complete copy. If activation fails, the copied files stay in the
  // destination and the form stays open.
  if (!ActivateInstalledLeague(destination, &error)) {
    Message(error, kTitle);
    return;
  }
  Message("The installation is complete. " + destination + " is the active league.", kTitle);
  // Set only after activation has succeeded, in the play state shared with the rest of the
  // program.
  zentor::State().play.StandingsChanged = "Y";
  Unload();
}

void INSTALLSEASONForm::CancelCommand_Click() {
  Unload();
}

// ---------------------------------------------------------------- backup

BACKUPLEAGUEFORM::BACKUPLEAGUEFORM()
    : Form(row::Window("BACKUPLEAGUEFORM", "Backup League", 5400, 5160),
           {
               row::Label("Label1", {120, 120, 5160, 255}, "Choose Backup Location:"),
               row::DriveList("Drive1", {120, 420, 5160, 330}).On(kChange),
               row::DirList("Dir1", {120, 840, 5160, 3090}),
               row::Label("PLEASEWAIT", {120, 4020, 5160, 300}).Colors(255),
               row::CommandButton("BeginCommand", {120, 4530, 2520, 450}, "&Begin Backup")
                   .Default()
                   .On(kClick),
               row::CommandButton("CancelCommand", {2760, 4530, 2520, 450}, "&Cancel").Cancel().On(kClick),
           }) {
  Drive1.On(kChange, [this] { Drive1_Change(); });
  BeginCommand.On(kClick, [this] { BeginCommand_Click(); });
  CancelCommand.On(kClick, [this] { CancelCommand_Click(); });
}

// The folder list has no change handler on this form, because the target is read from it directly
// when the backup begins.
void BACKUPLEAGUEFORM::Form_Load() {
  opening_ = true;
  OpenFolder(Drive1, Dir1, ProgramFolderPath().string());
  opening_ = false;
}

void BACKUPLEAGUEFORM::Form_Activate() {
  SetIcon(MainMenuIcon());
  PLEASEWAIT.SetCaption("");
}

void BACKUPLEAGUEFORM::Drive1_Change() {
  if (!opening_) FollowDrive(Drive1, Dir1);
}

void BACKUPLEAGUEFORM::BeginCommand_Click() {
  constexpr const char* kTitle = "Backup League";
  const std::string target = WithTrailingSeparator(Dir1.Path());
  FolderWork work;
  {
    BusyPointer busy;
    PLEASEWAIT.SetCaption("Please wait: backing up the league...");
    // The caption is set before this call, which does not return until the backup has ended.
    work = BackupLeague(target);
  }
  // Cleared before the outcome is tested, so the notice is gone whether the backup worked or not.
  PLEASEWAIT.SetCaption("");
  if (!work.ok) {
    Message("The backup is not complete." + ProblemList(work), kTitle);
    return;
  }
  Message("The backup to " + target + " is complete: " + NumText(work.copied) + " files.", kTitle);
  Hide();
}

void BACKUPLEAGUEFORM::CancelCommand_Click() {
  Hide();
}

// ---------------------------------------------------------------- modelling

FBMODEL::FBMODEL()
    : Form(row::Window("FBMODEL", ProductTitle(" League Modeling"), 10560, 4920),
           {
               row::Frame("Frame1", {120, 120, 3360, 4020}, "Original League Folder"),
               row::TextBox("OldText", {120, 300, 3120, 330}).In("Frame1"),
               row::DriveList("Drive1", {120, 720, 3120, 330}).In("Frame1").On(kChange),
               row::DirList("Dir1", {120, 1140, 3120, 2700}).In("Frame1").On(kChange),
               row::Frame("Frame2", {3600, 120, 3360, 4020}, "Use New Data From"),
               row::TextBox("SourceText", {120, 300, 3120, 330}).In("Frame2"),
               row::DriveList("Drive2", {120, 720, 3120, 330}).In("Frame2").On(kChange),
               row::DirList("Dir2", {120, 1140, 3120, 2700}).In("Frame2").On(kChange),
               row::Frame("Frame3", {7080, 120, 3360, 4020}, "New League Folder"),
               row::TextBox("NewText", {120, 300, 3120, 330}).In("Frame3"),
               row::DriveList("Drive3", {120, 720, 3120, 330}).In("Frame3").On(kChange),
               row::DirList("Dir3", {120, 1140, 3120, 2700}).In("Frame3").On(kChange),
               row::CommandButton("BeginCommand", {5280, 4320, 2520, 450}, "&Begin Model")
                   .Default()
                   .On(kClick),
               row::CommandButton("CancelCommand", {7920, 4320, 2520, 450}, "&Cancel").Cancel().On(kClick),
           }) {
  // One loop binds the three drive and folder pairs: 1 is the original league, 2 the source of new
  // data, 3 the new league. `box` is captured by value, since the handlers run long after the loop
  // variable is gone.
  for (int box = 1; box <= 3; ++box) {
    DriveOfBox(box).On(kChange, [this, box] { Drive_Change(box); });
    DirOfBox(box).On(kChange, [this, box] { Dir_Change(box); });
  }
  BeginCommand.On(kClick, [this] { BeginCommand_Click(); });
  CancelCommand.On(kClick, [this] { CancelCommand_Click(); });
}

DriveList& FBMODEL::DriveOfBox(int box) {
  // Any number other than 1 or 2 selects the third box, here and in the two functions below, so
  // callers must keep to 1 to 3.
  return box == 1 ? Drive1 : box == 2 ? Drive2 : Drive3;
}
DirList& FBMODEL::DirOfBox(int box) {
  return box == 1 ? Dir1 : box == 2 ? Dir2 : Dir3;
}
TextBox& FBMODEL::TextOfBox(int box) {
  return box == 1 ? OldText : box == 2 ? SourceText : NewText;
}

// Positions boxes 2 and 3 only. With opening_ raised, Dir_Change writes no text, so SourceText
// stays blank until the user picks or types a folder, and BeginCommand_Click refuses to start
// without one.
void FBMODEL::Form_Load() {
  const std::string program = ProgramFolderPath().string();
  opening_ = true;
  OpenFolder(Drive2, Dir2, program);
  OpenFolder(Drive3, Dir3, program);
  opening_ = false;
}

// Box 1 returns to the active league and the new league's name to its default on each activation,
// while SourceText and the lists of boxes 2 and 3 are left as they were.
void FBMODEL::Form_Activate() {
  SetIcon(MainMenuIcon());
  const std::string league = LeagueFolderPath().string();
  const std::string program = ProgramFolderPath().string();
  opening_ = true;
  OpenFolder(Drive1, Dir1, league);
  opening_ = false;
  OldText.SetText(zentor::State().sel.LeagueFolder);
  NewText.SetText(WithTrailingSeparator(program) + std::string(kModelFolderName));
}

void FBMODEL::Drive_Change(int box) {
  if (!opening_) FollowDrive(DriveOfBox(box), DirOfBox(box));
}

void FBMODEL::Dir_Change(int box) {
  // For box 3 this replaces the proposed model folder as a whole; the folder picked is itself the
  // target, with no name added to it.
  if (!opening_) TextOfBox(box).SetText(DirOfBox(box).Path());
}

void FBMODEL::BeginCommand_Click() {
  constexpr const char* kTitle = "League Modeling";
  if (Trim(OldText.Text()).empty()) {
    Message("Enter the folder of the original league.", kTitle);
    return;
  }
  if (Trim(SourceText.Text()).empty()) {
    Message("Enter the folder to take the new data from.", kTitle);
    return;
  }
  if (Trim(NewText.Text()).empty()) {
    Message("Enter the folder for the new league.", kTitle);
    return;
  }
  // The tidied path is written back before it is used, so the box shows exactly the folder that
  // the question names and ModelLeague receives.
  NewText.SetText(WithTrailingSeparator(Trim(NewText.Text())));
  const std::string target = NewText.Text();
  if (FolderHoldsFiles(target) &&
      !AskYesNo(target + " already holds files, which the new league will replace. Continue?", kTitle,
                true)) {
    return;
  }
  std::string error;
  {
    BusyPointer busy;
    // An empty result means the model was made; any other text is shown and the three folders stay
    // in place for another try.
    error = ModelLeague(Trim(OldText.Text()), Trim(SourceText.Text()), target);
  }
  if (!error.empty()) {
    Message(error, kTitle);
    return;
  }
  Hide();
}

void FBMODEL::CancelCommand_Click() {
  Hide();
}

}  // namespace zentor
