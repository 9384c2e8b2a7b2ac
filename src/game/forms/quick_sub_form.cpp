/*
 * Lets the user swap a player in the lineup for one from a list of candidates. Each activation
 * shows the selected player and rebuilds the list together with candidates_, which holds the
 * player number for each line. A double click turns the line into a player number, applies the
 * substitution and draws the player panel again from the shared league state.
 */
#include "game/forms/quick_sub_form.h"

#include <string>

#include "game/dialog_pictures.h"
#include "game/quick_sub.h"
#include "model/league_state.h"
#include "platform/colors.h"
#include "platform/picture.h"

namespace zentor {

using namespace platform;

namespace {

constexpr int kPanelLeft = 60;

std::vector<ControlDef> Layout() {
  return {
      row::Label("Label1", {120, 120, 3600, 330}, "Label1").Font(10, true),
      row::Image("Image1", {120, 540, 1320, 1560}).Stretch(),
      row::PictureBox("StatsPicture", {1560, 540, 3600, 3600}).NoBorder().Back(kButtonFace).Font(8),
      row::Label("Label2", {5340, 120, 3300, 300}, "Possible Subs").Font(9, true),
      row::ListBox("List1", {5340, 480, 3300, 3660})
          .Tip("Double click to choose a player")
          .Font(9)
          .On(kDblClick),
      row::CommandButton("Command1", {7320, 4320, 1320, 420}, "&Ok").Cancel().On(kClick),
  };
}

LeagueState& S() {
  return State();
}

}  // namespace

QUICKSUB::QUICKSUB() : Form(row::Window("QUICKSUB", "Quick Sub", 8760, 4860), Layout()) {
  Command1.On(kClick, [this] { Command1_Click(); });
  List1.On(kDblClick, [this] { List1_DblClick(); });
}

void QUICKSUB::Form_Activate() {
  LeagueState& s = S();
  s.net.QuickSubOpen = 1;
  ShowPlayer();
  List1.Clear();
  // The list and candidates_ are emptied and filled together, since the double click relies on
  // equal positions in both.
  candidates_.clear();
  s.sel.TeamSlot = s.net.SelectedTeam;
  // The namespace must be spelled out, because the member function of the same name would
  // otherwise hide the free function that builds the candidates.
  for (const QuickSubCandidate& candidate : zentor::QuickSubCandidates()) {
    List1.AddItem(candidate.line);
    candidates_.push_back(candidate.player);
  }
}

// The clicked (or chosen) player: photo, caption, label in the side's home colours, and the
// panel of his ratings and statistics.
void QUICKSUB::ShowPlayer() {
  const LeagueState& s = S();
  const Long side = s.net.SelectedTeam;
  const auto photo = PlayerPhotoPath(s.net.SelectedRosterRow, side);
  // An empty path sets an empty picture, so the photo of the previous player does not stay.
  Image1.SetPicture(photo.empty() ? Picture() : LoadPicture(photo));
  SetCaption(QuickSubCaption());
  const TeamMiscRecord& misc = s.slots.TeamMiscRec[side];
  Label1.SetCaption(QuickSubPlayerLabel());
  Label1.SetForeColor(misc.HomeFore);
  Label1.SetBackColor(misc.HomeBack);
  Label1.SetOpaque(true);
  // Cls clears the old text before the panel is printed from the top. The left position is set
  // again for each line to keep a common margin.
  StatsPicture.Cls();
  StatsPicture.SetCurrentY(60);
  for (const PanelLine& line : QuickSubPanel()) {
    StatsPicture.SetFontBold(line.bold);
    StatsPicture.SetCurrentX(kPanelLeft);
    StatsPicture.Print(line.text);
  }
  StatsPicture.SetFontBold(false);
}

void QUICKSUB::List1_DblClick() {
  const int row = List1.ListIndex();
  // A double click with no line selected, or on a row without a stored player number, does
  // nothing.
  if (List1.ListCount() == 0 || row < 0 || row >= static_cast<int>(candidates_.size())) return;
  ApplyQuickSub(candidates_[static_cast<std::size_t>(row)]);
  ShowPlayer();
}

void QUICKSUB::Command1_Click() {
  S().net.QuickSubOpen = 0;
  Hide();
}

}  // namespace zentor
