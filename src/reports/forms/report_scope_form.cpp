/*
 * A check list of divisions whose marks live in the report scope, not in the list box. Each click
 * or select-all button changes the scope at once and then rebuilds the list from it, so the screen
 * follows the stored marks. Ok carries the marked divisions over to their teams and hides the
 * form.
 */
#include "reports/forms/report_scope_form.h"

#include "league/forms/main_menu.h"
#include "platform/text.h"
#include "reports/report_scope.h"

namespace zentor {

using namespace platform;

FBREPORTVALID::FBREPORTVALID()
    : Form(row::Window("FBREPORTVALID", "Choose conferences for this report,", 5400, 5520),
           {
               row::Label("Label1", {240, 180, 4920, 480},
                          "Select divisions/conferences to be included in league reports."),
               row::ListBox("DivisionList", {240, 720, 4920, 4020}).On(kClick),
               row::CommandButton("OkCommand", {240, 4920, 1500, 420}, "&Ok").Default().On(kClick),
               row::CommandButton("SelectAllCommand", {1950, 4920, 1500, 420}, "Select &All").On(kClick),
               row::CommandButton("UnselectAllCommand", {3660, 4920, 1500, 420}, "&Unselect All").On(kClick),
           }) {
  SetIcon(MainMenuIcon());
  // The marks line up in a fixed-pitch face.
  DivisionList.SetFontName(FromQString(FixedPitchFont().family()));
  DivisionList.SetFontSize(9);
  DivisionList.On(kClick, [this] { DivisionList_Click(); });
  OkCommand.On(kClick, [this] { OkCommand_Click(); });
  SelectAllCommand.On(kClick, [this] { SelectAllCommand_Click(); });
  UnselectAllCommand.On(kClick, [this] { UnselectAllCommand_Click(); });
}

void FBREPORTVALID::Form_Activate() {
  DisplayList();
}

void FBREPORTVALID::DisplayList() {
  // No entry stays chosen, so that a second click on the same entry flips it back.
  listing_ = true;
  DivisionList.Clear();
  for (const std::string& entry : DivisionScopeEntries()) DivisionList.AddItem(entry);
  listing_ = false;
}

void FBREPORTVALID::DivisionList_Click() {
  // Ignores clicks raised while DisplayList refills the box; acting on one would flip a division
  // and start another rebuild.
  if (listing_) return;
  // List rows count from 0 and divisions from 1, so a click on the third row, ListIndex 2, flips
  // division 3.
  ToggleDivisionIncluded(DivisionList.ListIndex() + 1);
  DisplayList();
}

void FBREPORTVALID::OkCommand_Click() {
  // The toggles change division marks; this step brings the teams in line with them, so it must
  // run before the form is hidden.
  IncludeTeamsOfDivisions();
  Hide();
}

void FBREPORTVALID::SelectAllCommand_Click() {
  IncludeAllDivisions(true);
  DisplayList();
}

void FBREPORTVALID::UnselectAllCommand_Click() {
  IncludeAllDivisions(false);
  DisplayList();
}

}  // namespace zentor
