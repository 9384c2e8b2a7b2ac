/*
 * Links photo files to the players of one team, one player at a time or for the whole team at
 * once. Activation rebuilds the player list and drops both choices; a click in the player list
 * sets chosen_, a click in the file list sets clickedFile_, and USECommand_Click joins the two by
 * writing the file name into the player's photo record. The handlers write straight into the
 * shared league state, so Command1_Click only has to hide the window. ShowCurrentPhoto redraws
 * from the stored record, not from the clicked file.
 */
#include "teams/forms/photos_form.h"

#include <filesystem>

#include "league/forms/main_menu.h"
#include "model/arith.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "platform/messages.h"
#include "platform/picture.h"
#include "teams/player_lists.h"
#include "teams/player_photos.h"

namespace zentor {

using namespace platform;

namespace {

namespace fs = std::filesystem;

constexpr char kTitle[] = "Zentor Player Photos";

LeagueState& S() {
  return zentor::State();
}

// A TeamSlot outside 1 to 2 counts as slot 1, so 0 or 3 both give 1 and the result can index the
// slot records.
long Slot() {
  const long slot = S().sel.TeamSlot;
  return slot >= 1 && slot <= 2 ? slot : 1;
}

// Worked out anew on every call, so a changed folder setting counts from the next use; an empty
// setting means the default folder under the program folder.
fs::path PhotoFolder() {
  const std::string& folder = S().sel.PhotoFolder;
  return folder.empty() ? ProgramFolderPath() / kPhotoFolderName : fs::path(folder);
}

// A blank name, or one that is not a plain file name, gives an empty Picture, which
// ShowCurrentPhoto shows as the note.
Picture PhotoPicture(const std::string& name) {
  const std::string file = Trim(name);
  if (file.empty() || !IsPlainFileName(file)) return Picture();
  return LoadPicture(PhotoFolder(), file);
}

}  // namespace

FBPHOTOS::FBPHOTOS()
    : Form(row::Window("FBPHOTOS", kTitle, 9000, 6300),
           {
               row::Label("TEAMLABEL", {120, 120, 8760, 375}).Aligned(Align::Center).Font(11, true),
               row::ListBox("PLAYERlist", {120, 600, 2640, 4650}).On(kClick),
               row::Label("PLAYERlabel", {2880, 600, 2400, 285}).Aligned(Align::Center).Font(9, true),
               row::Label("Label1", {2880, 1200, 2400, 1200}, "No Photo Available").Aligned(Align::Center),
               row::Image("LOGOImage", {2880, 960, 2400, 2400}).Stretch(),
               row::Label("Label2", {2880, 3480, 2400, 255}, "File Name"),
               row::Label("FileNameLabel", {2880, 3735, 2400, 285}).Framed(),
               row::CommandButton("USECommand", {2880, 4200, 2400, 450}, "< Use Photo").On(kClick),
               row::CommandButton("DELETECOMMAND", {2880, 4740, 2400, 450}, "Delete  Photo Assignment")
                   .On(kClick),
               row::Label("Label3", {5400, 600, 3480, 255}, "Available Photos:"),
               row::FileList("PIXFile", {5400, 855, 3480, 1935}, "*.JPG*;*.WMF*;*.BMP*").On(kClick),
               row::Image("AVAILImage", {5400, 2880, 3480, 2370}).Stretch(),
               row::CommandButton("DELETEALLCommand", {120, 5400, 2640, 450}, "Delete All Assignments")
                   .On(kClick),
               row::CommandButton("Command2", {2880, 5400, 3360, 450}, "Assign Default Names Last_First.JPG")
                   .On(kClick),
               row::CommandButton("Command1", {6360, 5400, 2520, 450}, "&Ok").Default().Cancel().On(kClick),
               row::Label("Label4", {120, 5940, 8760, 255},
                          "Note:Player photos should be saved in the 'PlayerPhotos' folder."),
           }) {
  PLAYERlist.On(kClick, [this] { PLAYERlist_Click(); });
  PIXFile.On(kClick, [this] { PIXFile_Click(); });
  USECommand.On(kClick, [this] { USECommand_Click(); });
  DELETECOMMAND.On(kClick, [this] { DELETECOMMAND_Click(); });
  DELETEALLCommand.On(kClick, [this] { DELETEALLCommand_Click(); });
  Command2.On(kClick, [this] { Command2_Click(); });
  Command1.On(kClick, [this] { Command1_Click(); });
}

void FBPHOTOS::Form_Activate() {
  auto& s = S();
  const long slot = Slot();
  SetIcon(MainMenuIcon());
  PIXFile.SetPath(PhotoFolder().string());
  // Hidden until a player is picked, because its caption names that player.
  USECommand.SetVisible(false);
  PLAYERlabel.SetCaption("");
  FileNameLabel.SetCaption("");
  const auto& misc = s.slots.TeamMiscRec[slot];
  TEAMLABEL.SetCaption(Trim(s.slots.TeamRec[slot].City.str()));
  TEAMLABEL.SetForeColor(misc.HomeFore);
  TEAMLABEL.SetBackColor(misc.HomeBack);
  // players_ and the list box are filled in the same order, so a list index is also an index into
  // players_; PLAYERlist_Click depends on that.
  players_ = TeamPlayersByName(slot, s.sel.TeamNumber);
  PLAYERlist.Clear();
  for (long p : players_) PLAYERlist.AddItem(Trim(s.slots.PlayerBio(p, slot).FullName.str()));
  // Both choices are dropped because they may belong to the team or folder of an earlier
  // activation.
  chosen_ = 0;
  clickedFile_.clear();
  AVAILImage.SetPicture(Picture());
  ShowCurrentPhoto();
}

void FBPHOTOS::ShowCurrentPhoto() {
  const Picture photo =
      chosen_ > 0 ? PhotoPicture(S().slots.PlayerPhotoRec(chosen_, Slot()).PhotoFile.str()) : Picture();
  LOGOImage.SetPicture(photo);
  // The image and the note overlap on the form, so exactly one of them is made visible.
  LOGOImage.SetVisible(!photo.Empty());
  Label1.SetVisible(photo.Empty());
}

void FBPHOTOS::PLAYERlist_Click() {
  const int index = PLAYERlist.ListIndex();
  // With no valid line selected, the earlier choice stays as it was.
  if (index < 0 || index >= static_cast<int>(players_.size())) return;
  chosen_ = players_[static_cast<std::size_t>(index)];
  const auto& bio = S().slots.PlayerBio(chosen_, Slot());
  const std::string short_name = Trim(bio.ShortName.str());
  USECommand.SetCaption("< Use Photo for " + short_name);
  USECommand.SetVisible(true);
  PLAYERlabel.SetCaption(short_name);
  FileNameLabel.SetCaption(Trim(S().slots.PlayerPhotoRec(chosen_, Slot()).PhotoFile.str()));
  ShowCurrentPhoto();
}

void FBPHOTOS::PIXFile_Click() {
  clickedFile_ = PIXFile.FileName();
  // This is a preview only; the player's record changes when USECommand_Click runs.
  if (!clickedFile_.empty()) AVAILImage.SetPicture(LoadPicture(PhotoFolder(), clickedFile_));
}

void FBPHOTOS::USECommand_Click() {
  if (clickedFile_.empty() || chosen_ < 1) return;
  auto& field = S().slots.PlayerPhotoRec(chosen_, Slot()).PhotoFile;
  // The record keeps a name of at most kLength characters. A longer one is refused whole and the
  // old assignment stays.
  if (clickedFile_.size() > field.kLength) {
    Message("The file name " + clickedFile_ + " is longer than the " +
                NumText(static_cast<long>(field.kLength)) +
                " characters a photo name can keep. Rename the file and choose it again.",
            kTitle);
    return;
  }
  field = clickedFile_;
  FileNameLabel.SetCaption(clickedFile_);
  ShowCurrentPhoto();
}

void FBPHOTOS::DELETECOMMAND_Click() {
  if (chosen_ < 1) return;
  // Only the name in the record is cleared; the picture file is left alone.
  S().slots.PlayerPhotoRec(chosen_, Slot()).PhotoFile = "";
  FileNameLabel.SetCaption("");
  ShowCurrentPhoto();
}

void FBPHOTOS::DELETEALLCommand_Click() {
  if (!AskYesNo("Delete the photo assignments of every player of the team?", kTitle)) return;
  // Goes through all 75 photo records of the slot, not just the players in the list.
  for (long p = 1; p <= 75; ++p) S().slots.PlayerPhotoRec(p, Slot()).PhotoFile = "";
  FileNameLabel.SetCaption("");
  ShowCurrentPhoto();
}

void FBPHOTOS::Command2_Click() {
  // The names are changed in the records outside this class, so the chosen player's label has to
  // be read back afterwards.
  AssignDefaultPhotoNames(Slot());
  if (chosen_ > 0) FileNameLabel.SetCaption(Trim(S().slots.PlayerPhotoRec(chosen_, Slot()).PhotoFile.str()));
  ShowCurrentPhoto();
}

void FBPHOTOS::Command1_Click() {
  Hide();
}

}  // namespace zentor
