/*
 * Lays out the scenario window and passes its entries on to the scenario code. Activation fills
 * the possession list and the two score labels. OK gathers the raw text of the controls into a
 * ScenarioEntries and gives it to ApplyScenario, which answers with an empty string on success or
 * the text of the problem. The Random button and the window's close box both end in the same
 * Command1_Click, so the checks lie on one path.
 */
#include "game/forms/scenario_form.h"

#include <string>
#include <vector>

#include "game/scenario.h"
#include "platform/messages.h"

namespace zentor {

using namespace platform;

namespace {

std::vector<ControlDef> Layout() {
  constexpr int kBox = 600, kBoxHeight = 315, kRow = 360;
  // Top of the first row of the lower block. Rows step by kRow, so the third starts at 2280 + 2 *
  // 360 = 3000 and ends at 3315, above the buttons at 3480. Labels sit 45 units lower than their
  // boxes to line up with the typed text.
  constexpr int kTop = 2280;
  return {
      row::Label("Label1", {120, 150, 1140, 255}, "Possesion"),
      row::ListBox("POSSLIST", {1320, 120, 3960, 1230}),
      row::Label("Label2", {120, 1485, 1140, 255}, "Score"),
      row::Label("VISITORLabel", {1320, 1485, 2760, 255}, "VISITORLABEL"),
      row::TextBox("VISITORSCORE", {4200, 1440, kBox, kBoxHeight}).MaxLength(2),
      row::Label("HOMELabel", {1320, 1845, 2760, 255}, "HOMELABEL"),
      row::TextBox("HOMESCORE", {4200, 1800, kBox, kBoxHeight}).MaxLength(2),
      row::Label("Label3", {120, kTop + 45, 1140, 255}, "Quarter"),
      row::TextBox("QUARTERText", {1320, kTop, kBox, kBoxHeight}).MaxLength(1),
      row::Label("Label4", {120, kTop + kRow + 45, 1140, 255}, "Minutes"),
      row::TextBox("MINUTESText", {1320, kTop + kRow, kBox, kBoxHeight}).MaxLength(2),
      row::Label("Label5", {120, kTop + 2 * kRow + 45, 1140, 255}, "Seconds"),
      row::TextBox("SECONDSText", {1320, kTop + 2 * kRow, kBox, kBoxHeight}).MaxLength(2),
      row::Label("Label6", {2640, kTop + 45, 1440, 255}, "Down"),
      row::TextBox("DOWNText", {4200, kTop, kBox, kBoxHeight}, "1").MaxLength(1),
      row::Label("Label7", {2640, kTop + kRow + 45, 1440, 255}, "To Go"),
      row::TextBox("TOGOText", {4200, kTop + kRow, kBox, kBoxHeight}, "10").MaxLength(2),
      row::Label("Label8", {2640, kTop + 2 * kRow + 45, 1440, 255}, "Yards To Goal"),
      row::TextBox("YARDSTOGOALText", {4200, kTop + 2 * kRow, kBox, kBoxHeight}, "80").MaxLength(2),
      row::CommandButton("RANDOMCommand", {1320, 3480, 1320, 420}, "&Random").On(kClick),
      row::CommandButton("Command1", {2880, 3480, 1320, 420}, "&Ok").Default().On(kClick),
  };
}

}  // namespace

SCENARIOFORM::SCENARIOFORM() : Form(row::Window("SCENARIOFORM", "Scenario Setup", 5400, 4080), Layout()) {
  Command1.On(kClick, [this] { Command1_Click(); });
  RANDOMCommand.On(kClick, [this] { RANDOMCommand_Click(); });
}

void SCENARIOFORM::Form_Activate() {
  // The window can be activated more than once; without the clearing, the entries would be added
  // again each time.
  POSSLIST.Clear();
  for (const std::string& entry : PossessionEntries()) POSSLIST.AddItem(entry);
  POSSLIST.SetListIndex(0);
  VISITORLabel.SetCaption(ScoreLabelText(1));
  HOMELabel.SetCaption(ScoreLabelText(2));
}

// Form_QueryUnload relies on the false result to keep the window open after a wrong entry.
bool SCENARIOFORM::Command1_Click() {
  ScenarioEntries e;
  e.quarter = QUARTERText.Text();
  e.minutes = MINUTESText.Text();
  e.seconds = SECONDSText.Text();
  e.down = DOWNText.Text();
  e.to_go = TOGOText.Text();
  e.yards_to_goal = YARDSTOGOALText.Text();
  e.visitor_score = VISITORSCORE.Text();
  e.home_score = HOMESCORE.Text();
  // A negative index means that no row is selected; the first entry is taken then.
  e.possession = POSSLIST.ListIndex() < 0 ? 0 : POSSLIST.ListIndex();
  const std::string problem = ApplyScenario(e);
  if (!problem.empty()) {
    Message(problem, std::string(kScenarioTitle));
    return false;
  }
  // A random possession shows the side it drew.
  POSSLIST.SetListIndex(e.possession);
  // The question is asked only for a scenario that covers a whole game. Either answer goes on to
  // hide the window, since the situation has already been applied.
  if (ScenarioIsWholeGame() && AskYesNo(std::string(kRegularGameQuestion), std::string(kScenarioTitle)))
    TurnScenarioIntoLeagueGame();
  Hide();
  return true;
}

void SCENARIOFORM::RANDOMCommand_Click() {
  const ScenarioEntries e = RandomScenario();
  QUARTERText.SetText(e.quarter);
  MINUTESText.SetText(e.minutes);
  SECONDSText.SetText(e.seconds);
  DOWNText.SetText(e.down);
  TOGOText.SetText(e.to_go);
  YARDSTOGOALText.SetText(e.yards_to_goal);
  VISITORSCORE.SetText(e.visitor_score);
  HOMESCORE.SetText(e.home_score);
  POSSLIST.SetListIndex(e.possession);
  // Command1_Click reads the controls, so all of them must hold the drawn values before this call.
  Command1_Click();
}

// Other unload modes leave cancel as the caller set it, so they neither apply the entries nor hold
// the window open.
void SCENARIOFORM::Form_QueryUnload(bool& cancel, int unloadMode) {
  // Closing the window takes the situation as OK does; a wrong entry keeps it open.
  if (unloadMode == kUnloadFromCloseBox) cancel = !Command1_Click();
}

}  // namespace zentor
