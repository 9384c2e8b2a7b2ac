/*
 * Shows the 18 divisions beside the locations of the chosen one, and uses the picked location
 * either to trade a player or to move a whole team. FormMode in the shared state decides which,
 * and it is read again at each use, so it must not change while the form is open. A double click
 * on a location and the command button run the same path: the row becomes a location number, the
 * target is checked, and the form hides once the work has succeeded. After a refusal or failure it
 * stays open for another choice.
 */
#include "teams/forms/one_team.h"

#include <string>
#include <vector>

#include "league/forms/main_menu.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "platform/messages.h"
#include "teams/team_moves.h"

namespace zentor {

using namespace platform;

namespace {

std::vector<ControlDef> Layout() {
  return {
      row::Label("Label3", {120, 120, 5400, 285}).Aligned(Align::Center).Font(9, true),
      row::Label("Label1", {120, 510, 2640, 255}, "Divison"),
      row::ListBox("DIVlist", {120, 765, 2640, 3390}).On(kClick),
      row::Label("Label2", {2880, 510, 2640, 255}, "New Location"),
      row::ListBox("LOCList", {2880, 765, 2640, 3390}).On(kDblClick),
      row::CommandButton("TRADECommand", {120, 4320, 2640, 450}, "&Trade Player").Default().On(kClick),
      row::CommandButton("Command2", {2880, 4320, 2640, 450}, "&Cancel").Cancel().On(kClick),
  };
}

LeagueState& S() {
  return zentor::State();
}

// Any other value of FormMode counts as relocating a team.
bool TradeMode() {
  return S().play.FormMode == "TRADEPLAYER";
}

// Gives an empty string for a location without a team and for a number outside 1 to 192, so
// callers test for emptiness instead of checking the range.
std::string LocationName(long team) {
  return team >= 1 && team <= 192 ? Trim(S().tables.TeamNames[team]) : std::string();
}

}  // namespace

ONETEAM::ONETEAM() : Form(row::Window("ONETEAM", "One Team", 5640, 4890), Layout()) {
  DIVlist.On(kClick, [this] { DIVlist_Click(); });
  LOCList.On(kDblClick, [this] { LOCList_DblClick(); });
  TRADECommand.On(kClick, [this] { TRADECommand_Click(); });
  Command2.On(kClick, [this] { Command2_Click(); });
}

void ONETEAM::Form_Activate() {
  const auto& s = S();
  DIVlist.Clear();
  for (long d = 1; d <= 18; ++d) DIVlist.AddItem(" " + NumText(d) + " " + Trim(s.tables.DivisionNames[d]));
  // Divisions count from 1 and list rows from 0, so division 5 selects row 4. The division is a
  // member, so activating the same form again returns to the one last shown.
  DIVlist.SetListIndex(static_cast<int>(division_ - 1));
  DISPLAYDIV();
  SetIcon(MainMenuIcon());
  std::string title;
  if (TradeMode()) {
    title = "Choose a new team for " + Trim(s.slots.PlayerBio(s.net.SelectedRosterRow, 1).ShortName.str());
    TRADECommand.SetCaption("&Trade Player");
  } else {
    title = "Choose A New Location For " + LocationName(s.sel.TeamNumber);
    TRADECommand.SetCaption("&Relocate Team");
  }
  SetCaption(title);
  Label3.SetCaption(title);
}

void ONETEAM::DIVlist_Click() {
  // With no row selected the index is negative and the previous division stays in force.
  if (DIVlist.ListIndex() >= 0) division_ = DIVlist.ListIndex() + 1;
  DISPLAYDIV();
}

// Rows are added in the order DivisionLocations returns them, empty locations included with just
// their number. The command handler relies on this order to turn a row back into a location.
void ONETEAM::DISPLAYDIV() {
  LOCList.Clear();
  for (long team : DivisionLocations(division_))
    LOCList.AddItem(" " + NumText(team) + " " + LocationName(team));
}

void ONETEAM::LOCList_DblClick() {
  TRADECommand_Click();
}

void ONETEAM::TRADECommand_Click() {
  const int index = LOCList.ListIndex();
  // Asks for the same sequence that filled the list, so the row indexes it directly: row 2 is the
  // third location of the division.
  const std::vector<long> locations = DivisionLocations(division_);
  if (index < 0 || index >= static_cast<int>(locations.size())) {
    Message("You must select a location.", "You must select a location.");
    return;
  }
  const long target = locations[static_cast<std::size_t>(index)];
  if (TradeMode()) {
    Trade(target);
  } else {
    Relocate(target);
  }
}

void ONETEAM::Trade(long target) {
  auto& s = S();
  const long player = s.net.SelectedRosterRow;
  const std::string name = LocationName(target);
  // A trade needs a team at the target, the reverse of a relocation, which needs the location
  // empty.
  if (name.empty()) {
    Message("There is not a team here!", "Trade Player");
    return;
  }
  if (name == LocationName(s.sel.SlotTeam[1])) {
    Message("This player is already on this team!", "Trade Player");
    return;
  }
  const std::string question =
      "Trade " + Trim(s.slots.PlayerBio(player, 1).ShortName.str()) + " to " + name + "?";
  if (!AskYesNo(question, question)) return;
  // Only a completed trade closes the form. A full team or a failed write leaves it open with the
  // division still listed.
  switch (TradePlayer(player, target)) {
    case TradeOutcome::kTraded:
      Hide();
      break;
    case TradeOutcome::kTeamFull:
      Message("This team is full!");
      break;
    case TradeOutcome::kNotWritten:
      Message("The trade could not be written to the league files. Both teams are as they were.",
              "Trade Player");
      break;
  }
}

void ONETEAM::Relocate(long target) {
  auto& s = S();
  if (!LocationName(target).empty()) {
    Message("A team already exists here!", "Move Team");
    return;
  }
  // The source is the team selected in TeamNumber, the same one named in the title.
  if (!RelocateTeam(s.sel.TeamNumber, target)) {
    Message("The team could not be written to its new location. It stays where it was.", "Move Team");
    return;
  }
  Hide();
}

void ONETEAM::Command2_Click() {
  Hide();
}

}  // namespace zentor
