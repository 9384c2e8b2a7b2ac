/*
 * Collects team, opponent and league figures, together with the rating groups to create, and hands
 * them to the default-rating calculation. Activation fills the league boxes from the stored
 * averages. The calculate button asks for confirmation, turns the boxes into numbers held in local
 * structures, has the whole request checked and only then changes ratings. The league averages are
 * saved after the calculation, and the window hides.
 */
#include "teams/forms/ratings_form.h"

#include <optional>
#include <string>
#include <vector>

#include "league/forms/main_menu.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "platform/messages.h"
#include "teams/default_ratings.h"

namespace zentor {

using namespace platform;

namespace {

constexpr char kTitle[] = "Calculate Default Ratings";

// Places a box on a grid inside Frame1 with 2760 between columns and 330 between rows: row 2,
// column 1 stands at 2880, 960.
ControlDef Check(const char* name, int row, int column, const char* caption) {
  return row::CheckBox(name, {120 + column * 2760, 300 + row * 330, 2640, 285}, caption).In("Frame1");
}

// A labelled entry box of a data frame.
void AddEntry(std::vector<ControlDef>& rows, const char* frame, const char* label, const char* box,
              const char* caption, int row) {
  // The label starts 45 lower than its box, which brings its text level with the text inside the
  // box. Both move down by 390 per row.
  rows.push_back(row::Label(label, {120, 345 + row * 390, 2040, 255}, caption).In(frame));
  rows.push_back(row::TextBox(box, {2220, 300 + row * 390, 900, 315}).In(frame).MaxLength(8));
}

// The names given here are the ones the form's members look up, so a name must be changed in both
// places.
std::vector<ControlDef> Layout() {
  std::vector<ControlDef> rows = {
      row::Frame("Frame1", {120, 120, 5640, 1980}, "Select Ratings To Create"),
      Check("LINEMENCheck", 0, 0, "Linemen Blocking *"),
      Check("DEFENSECheck", 1, 0, "Defensive Ratings *"),
      Check("SKILLCheck", 2, 0, "Skill Blocking "),
      Check("SHORTCheck", 3, 0, "Rushing Short Yardage"),
      Check("BREAKCheck", 4, 0, "Rushing Breakaway"),
      Check("AUDIBLECheck", 0, 1, "QB Audible"),
      Check("PRESSURECheck", 1, 1, "QB Pressure"),
      Check("STYLECheck", 2, 1, "Rushing Style"),
      Check("DURABILITYCheck", 3, 1, "Durability"),
      row::Label(
          "Label1", {120, 2220, 7560, 510},
          "* Require starting lineups, team data, opponent data and league data. It is also recommended "
          "that all available statistical data be used."),
      row::Frame("Frame2", {120, 2820, 3360, 2760}, "Team Data"),
      row::Frame("Frame3", {3600, 2820, 3360, 1920}, "League Data"),
      row::CommandButton("EXECUTECommand", {5880, 240, 1800, 450}, "&Calculate Ratings").Default().On(kClick),
      row::CommandButton("CANCELCommand", {5880, 840, 1800, 450}, "&Cancel").Cancel().On(kClick),
  };
  AddEntry(rows, "Frame2", "Label2", "TEAMRUSHINGText", "Team Rushing Ave", 0);
  AddEntry(rows, "Frame2", "Label3", "TEAMSACKText", "Times Sacked/100 Att", 1);
  AddEntry(rows, "Frame2", "Label4", "OPPRUSHTEXT", "Opponent Rushing", 2);
  AddEntry(rows, "Frame2", "Label5", "OPPCOMPTEXT", "Opp Completion%", 3);
  AddEntry(rows, "Frame2", "Label6", "OPPPASSYDSTEXT", "Opp Yards/Comp", 4);
  AddEntry(rows, "Frame2", "Label7", "OPPSACKTEXT", "Sacks/100 Att", 5);
  AddEntry(rows, "Frame3", "Label8", "LEAGUERUSHText", "Rushing Ave", 0);
  AddEntry(rows, "Frame3", "Label9", "LEAGUECOMPText", "Completion%", 1);
  AddEntry(rows, "Frame3", "Label10", "LEAGUEPASSYDSText", "Yards/Comp", 2);
  AddEntry(rows, "Frame3", "Label11", "LEAGUESACKText", "Sacks/100 Att", 3);
  return rows;
}

// Str can put a blank before a number; trimming keeps it out of the entry box.
std::string Shown(double x) {
  return Trim(Str(x));
}

}  // namespace

FBRATINGSFORM::FBRATINGSFORM() : Form(row::Window("FBRATINGSFORM", kTitle, 7800, 5940), Layout()) {
  EXECUTECommand.On(kClick, [this] { EXECUTECommand_Click(); });
  CANCELCommand.On(kClick, [this] { CANCELCommand_Click(); });
}

// Reloads the league boxes on every activation, so league figures typed earlier but not saved are
// replaced. The team and opponent boxes are not touched.
void FBRATINGSFORM::Form_Activate() {
  SetIcon(MainMenuIcon());
  const LeagueAverages league = LoadLeagueAverages();
  LEAGUERUSHText.SetText(Shown(league.Rushing));
  LEAGUECOMPText.SetText(Shown(league.Completion));
  LEAGUEPASSYDSText.SetText(Shown(league.YardsPerCompletion));
  LEAGUESACKText.SetText(Shown(league.Sacks));
}

void FBRATINGSFORM::EXECUTECommand_Click() {
  // Every box must hold a number before anything changes.
  TeamFigures team;
  LeagueAverages league;
  // Ties each box to the name used in its error message and to the field that receives its value.
  // A new figure needs a row here, or its field keeps its initial value.
  const struct {
    TextBox* box;
    const char* what;
    double* into;
  } entries[] = {
      {&TEAMRUSHINGText, "Team Rushing Ave", &team.Rushing},
      {&TEAMSACKText, "Times Sacked/100 Att", &team.Sacked},
      {&OPPRUSHTEXT, "Opponent Rushing", &team.OppRushing},
      {&OPPCOMPTEXT, "Opp Completion%", &team.OppCompletion},
      {&OPPPASSYDSTEXT, "Opp Yards/Comp", &team.OppYardsPerCompletion},
      {&OPPSACKTEXT, "Sacks/100 Att (opponents)", &team.OppSacks},
      {&LEAGUERUSHText, "Rushing Ave (league)", &league.Rushing},
      {&LEAGUECOMPText, "Completion% (league)", &league.Completion},
      {&LEAGUEPASSYDSText, "Yards/Comp (league)", &league.YardsPerCompletion},
      {&LEAGUESACKText, "Sacks/100 Att (league)", &league.Sacks},
  };
  RatingGroups groups;
  groups.Linemen = LINEMENCheck.Value() == 1;
  groups.Defense = DEFENSECheck.Value() == 1;
  groups.Skill = SKILLCheck.Value() == 1;
  groups.ShortYardage = SHORTCheck.Value() == 1;
  groups.Breakaway = BREAKCheck.Value() == 1;
  groups.Audible = AUDIBLECheck.Value() == 1;
  groups.Pressure = PRESSURECheck.Value() == 1;
  groups.Style = STYLECheck.Value() == 1;
  groups.Durability = DURABILITYCheck.Value() == 1;

  // The question comes before the boxes are read, so answering No closes it without complaints
  // about unfinished entries.
  if (!AskYesNo("Calculate the chosen ratings for every player of the team? The ratings they have now are "
                "replaced.",
                kTitle)) {
    return;
  }
  for (const auto& e : entries) {
    const std::string text = Trim(e.box->Text());
    // A team box left empty counts as 0, as before; anything else must be a number.
    const std::optional<double> value = text.empty() ? std::optional<double>(0) : TypedDecimal(text);
    // The first bad box stops the run and gets the focus. Values already copied sit in the local
    // structures only, so no rating has changed at this point.
    if (!value) {
      Message(std::string(e.what) + ": \"" + text + "\" is not a number.", kTitle);
      e.box->SetFocus();
      return;
    }
    *e.into = *value;
  }
  const long slot = zentor::State().sel.TeamSlot;
  if (slot < 1 || slot > 2) return;
  // Checks the groups and figures together before any rating is replaced. An empty text means the
  // calculation may go ahead; otherwise the text is shown and the window stays open for
  // corrections.
  const std::string problem = DefaultRatingsProblem(groups, team, league, slot);
  if (!problem.empty()) {
    Message(problem, kTitle);
    return;
  }
  CalculateDefaultRatings(groups, team, league, slot);
  // The ratings are already in place here. A failed write affects only the stored league averages:
  // the user is told, the new ratings stay and the window still closes.
  if (!SaveLeagueAverages(league))
    Message("The league averages could not be written to the ratings file.", kTitle);
  Hide();
}

void FBRATINGSFORM::CANCELCommand_Click() {
  Hide();
}

}  // namespace zentor
