/*
 * Finds players by name and position codes and opens the card of the one double-clicked. A search
 * fills matches_ and List1 together, and the double click uses the list position to get back to
 * the match. It then selects the player's team and roster place in the shared league state and
 * loads the team, because the card is opened without arguments.
 */
#include "career/forms/searchform.h"

#include "league/forms/main_menu.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "model/team_files.h"
#include "platform/messages.h"
#include "platform/wait.h"
#include "teams/forms/roster_links.h"

namespace zentor {

using namespace platform;

namespace {

std::vector<ControlDef> Layout() {
  return {
      row::Frame("FilterFrame", {120, 120, 2760, 1920}, "Search Filter"),
      row::Label("NameLabel", {150, 330, 900, 255}, "Name").In("FilterFrame"),
      row::TextBox("NAMEText", {1080, 300, 1500, 315}).In("FilterFrame"),
      row::Label("OffLabel", {150, 720, 900, 255}, "Offense").In("FilterFrame"),
      row::TextBox("OFFText", {1080, 690, 1500, 315}).In("FilterFrame"),
      row::Label("DefLabel", {150, 1110, 900, 255}, "Defense").In("FilterFrame"),
      row::TextBox("DEFText", {1080, 1080, 1500, 315}).In("FilterFrame"),
      row::Label("SpecialLabel", {150, 1500, 900, 255}, "Special").In("FilterFrame"),
      row::TextBox("SPECIALText", {1080, 1470, 1500, 315}).In("FilterFrame"),
      row::CommandButton("SEARCHCommand", {120, 2220, 2760, 420}, "&Search").Default().On(kClick),
      row::CommandButton("Command2", {120, 2760, 2760, 420}, "Cl&ear Filter").On(kClick),
      row::CommandButton("Command1", {120, 3300, 2760, 420}, "&Cancel").Cancel().On(kClick),
      row::Label("FOUNDLabel", {3120, 120, 3600, 285}, "Players Found"),
      row::ListBox("List1", {3120, 450, 3600, 3270}).Font(9, false, "Courier New").On(kDblClick),
      row::Label("NoteLabel", {120, 3840, 6600, 285}, "Double click to view ratings and statistics."),
  };
}

}  // namespace

searchform::searchform() : Form(row::Window("searchform", "Player Search", 6960, 4380), Layout()) {
  SEARCHCommand.On(kClick, [this] { SEARCHCommand_Click(); });
  Command2.On(kClick, [this] { Command2_Click(); });
  Command1.On(kClick, [this] { Command1_Click(); });
  List1.On(kDblClick, [this] { List1_DblClick(); });
}

void searchform::Form_Load() {
  List1.Clear();
  SetIcon(MainMenuIcon());
}

// An empty filter is passed on like any other. List1 gets one line for each match, in the same
// order, and List1_DblClick depends on that.
void searchform::SEARCHCommand_Click() {
  BusyPointer busy;
  List1.Clear();
  matches_ = SearchPlayers({NAMEText.Text(), OFFText.Text(), DEFText.Text(), SPECIALText.Text()});
  for (const PlayerMatch& m : matches_) List1.AddItem(m.line);
  FOUNDLabel.SetCaption(NumText(static_cast<long>(matches_.size())) + " Players Found");
}

// Clears the filter boxes only; the list and the count still show the last search.
void searchform::Command2_Click() {
  NAMEText.SetText("");
  OFFText.SetText("");
  DEFText.SetText("");
  SPECIALText.SetText("");
}

void searchform::Command1_Click() {
  Hide();
}

void searchform::List1_DblClick() {
  const int k = List1.ListIndex();
  // A double click with nothing selected gives -1, which must not reach matches_.
  if (k < 0 || k >= static_cast<int>(matches_.size())) return;
  auto& st = zentor::State();
  const PlayerMatch& m = matches_[static_cast<std::size_t>(k)];
  // LoadTeam takes no arguments, so the team number and slot 1 have to be in place before it is
  // called. This replaces whatever team slot 1 held.
  st.sel.TeamNumber = m.team;
  st.net.SelectedRosterRow = m.roster_place;
  st.sel.TeamSlot = 1;
  LoadTeam();
  st.sel.LoopIndex = m.roster_place;
  // ShowPlayerCard is a link that may not have been set, so it is tested before the call and a
  // message takes its place.
  if (RosterWindows().ShowPlayerCard) {
    RosterWindows().ShowPlayerCard();
  } else {
    Message("The player card is not available yet.", "Player Search");
  }
}

}  // namespace zentor
