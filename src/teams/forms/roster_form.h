// ROSTERFORM: one team managed: its players in a grid by position page, its lineups and depth
// charts, its payroll, and every player, team, report and roster command. Works on the team in
// slot `TeamSlot`; opened from the team list (FormMode "ROSTER") or, during a game, from the
// game screen's lineup buttons (a game mode).
#pragma once

#include <string>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/grid.h"
#include "platform/tab_control.h"

namespace zentor {

// Installs the roster screen into the team list and the game screen.
void InstallRosterForm();

class ROSTERFORM : public platform::Form {
 public:
  ROSTERFORM();

  // Redraw the depth grid and the roster grid of the ROSTERTAB page.
  void DisplayRosterGrid();
  void DisplayDepthGrid();
  // The lineup list of LineupSide and SelectedPlatoon, and the unit ratings.
  void DisplayLineupList();
  void DisplayPayroll();
  // The chosen platoons' unit strengths in the lineup controls' tool tips and labels.
  void RefreshUnitRatings();

  platform::TabControl& ROSTERTAB{Ctl<platform::TabControl>("ROSTERTAB")};
  platform::Grid& Grid{Ctl<platform::Grid>("Grid")};
  platform::TabControl& MasterTab{Ctl<platform::TabControl>("MasterTab")};
  platform::TabControl& SSTab1{Ctl<platform::TabControl>("SSTab1")};
  platform::ListBox& OffenseList{Ctl<platform::ListBox>("OffenseList")};
  platform::ListBox& DefenseList{Ctl<platform::ListBox>("DefenseList")};
  platform::Label& OffenseRatingLabel{Ctl<platform::Label>("OffenseRatingLabel")};
  platform::Label& DefenseRatingLabel{Ctl<platform::Label>("DefenseRatingLabel")};
  platform::ListBox& List9{Ctl<platform::ListBox>("List9")};
  platform::CommandButton& Command3{Ctl<platform::CommandButton>("Command3")};
  platform::CommandButton& Command4{Ctl<platform::CommandButton>("Command4")};
  platform::TabControl& DepthTab{Ctl<platform::TabControl>("DepthTab")};
  platform::Grid& DepthGrid{Ctl<platform::Grid>("DepthGrid")};
  platform::CommandButton& Command1{Ctl<platform::CommandButton>("Command1")};
  platform::CommandButton& Command2{Ctl<platform::CommandButton>("Command2")};
  platform::Label& PLAYERCOUNTLABEL{Ctl<platform::Label>("PLAYERCOUNTLABEL")};
  platform::Label& SALARYLABEL{Ctl<platform::Label>("SALARYLABEL")};
  platform::Shape& TeamLabelShape{Ctl<platform::Shape>("TeamLabelShape")};
  platform::CommandButton& TeamButton{Ctl<platform::CommandButton>("TeamButton")};
  platform::Image& LOGOImage{Ctl<platform::Image>("LOGOImage")};
  platform::CommandButton& PLAYGAME{Ctl<platform::CommandButton>("PLAYGAME")};

  platform::MenuItem& PLAYER{Ctl<platform::MenuItem>("PLAYER")};
  platform::MenuItem& VIEWPLAYERMENU{Ctl<platform::MenuItem>("VIEWPLAYERMENU")};
  platform::MenuItem& CREATEPLAYER{Ctl<platform::MenuItem>("CREATEPLAYER")};
  platform::MenuItem& MODIFYPLAYERMENU{Ctl<platform::MenuItem>("MODIFYPLAYERMENU")};
  platform::MenuItem& RELEASEPLAYER{Ctl<platform::MenuItem>("RELEASEPLAYER")};
  platform::MenuItem& ERASEPLAYER{Ctl<platform::MenuItem>("ERASEPLAYER")};
  platform::MenuItem& TRADEPLAYER{Ctl<platform::MenuItem>("TRADEPLAYER")};
  platform::MenuItem& DRAFTPLAYER{Ctl<platform::MenuItem>("DRAFTPLAYER")};
  platform::MenuItem& AUTOFILLLINEUPS{Ctl<platform::MenuItem>("AUTOFILLLINEUPS")};
  platform::MenuItem& ERASELINEUPS{Ctl<platform::MenuItem>("ERASELINEUPS")};
  platform::MenuItem& ALTERTEAM{Ctl<platform::MenuItem>("ALTERTEAM")};
  platform::MenuItem& EDITROSTER{Ctl<platform::MenuItem>("EDITROSTER")};
  platform::MenuItem& EDITGENERAL{Ctl<platform::MenuItem>("EDITGENERAL")};
  platform::MenuItem& EDITRATINGS{Ctl<platform::MenuItem>("EDITRATINGS")};
  platform::MenuItem& EDITOFFENSE{Ctl<platform::MenuItem>("EDITOFFENSE")};
  platform::MenuItem& EDITPASING{Ctl<platform::MenuItem>("EDITPASING")};
  platform::MenuItem& EDITDEFENSE{Ctl<platform::MenuItem>("EDITDEFENSE")};
  platform::MenuItem& EDITRETURNS{Ctl<platform::MenuItem>("EDITRETURNS")};
  platform::MenuItem& EDITKICKING{Ctl<platform::MenuItem>("EDITKICKING")};
  platform::MenuItem& DEFAULTRATINGS{Ctl<platform::MenuItem>("DEFAULTRATINGS")};
  platform::MenuItem& DEPTHCHARTS{Ctl<platform::MenuItem>("DEPTHCHARTS")};
  platform::MenuItem& COMPUTEROFFENSE{Ctl<platform::MenuItem>("COMPUTEROFFENSE")};
  platform::MenuItem& COMPUTERDEFENSE{Ctl<platform::MenuItem>("COMPUTERDEFENSE")};
  platform::MenuItem& PLAYERUSAGE{Ctl<platform::MenuItem>("PLAYERUSAGE")};
  platform::MenuItem& COACHPASSWORD{Ctl<platform::MenuItem>("COACHPASSWORD")};
  platform::MenuItem& TEAMREPORTSMENU{Ctl<platform::MenuItem>("TEAMREPORTSMENU")};
  platform::MenuItem& INJURYREPORT{Ctl<platform::MenuItem>("INJURYREPORT")};
  platform::MenuItem& SALARYREPORT{Ctl<platform::MenuItem>("SALARYREPORT")};
  platform::MenuItem& SEASONSCOUT{Ctl<platform::MenuItem>("SEASONSCOUT")};
  platform::MenuItem& GAMESCOUT{Ctl<platform::MenuItem>("GAMESCOUT")};
  platform::MenuItem& TEAMNOTEBOOK{Ctl<platform::MenuItem>("TEAMNOTEBOOK")};
  platform::MenuItem& RELEASEALLPLAYERS{Ctl<platform::MenuItem>("RELEASEALLPLAYERS")};
  platform::MenuItem& RESETALLSTATS{Ctl<platform::MenuItem>("RESETALLSTATS")};
  platform::MenuItem& WEEKOFF{Ctl<platform::MenuItem>("WEEKOFF")};
  platform::MenuItem& RESETSALARIES{Ctl<platform::MenuItem>("RESETSALARIES")};
  platform::MenuItem& PLAYERPHOTOS{Ctl<platform::MenuItem>("PLAYERPHOTOS")};
  platform::MenuItem& PrintPlayerCardsMenu{Ctl<platform::MenuItem>("PrintPlayerCardsMenu")};
  platform::MenuItem& EXITTEAMROSTER{Ctl<platform::MenuItem>("EXITTEAMROSTER")};

  // Player commands
  void VIEWPLAYERMENU_Click();
  void CREATEPLAYER_Click();
  void MODIFYPLAYERMENU_Click();
  void RELEASEPLAYER_Click();
  void ERASEPLAYER_Click();
  void TRADEPLAYER_Click();
  void DRAFTPLAYER_Click();
  // Team and lineup commands
  void ALTERTEAM_Click();
  void AUTOFILLLINEUPS_Click();
  void ERASELINEUPS_Click();
  void Command1_Click();
  void Command2_Click();
  void EditRoster_Click(const std::string& section);
  void DEFAULTRATINGS_Click();
  void DEPTHCHARTS_Click();
  void COMPUTEROFFENSE_Click();
  void COMPUTERDEFENSE_Click();
  void PLAYERUSAGE_Click();
  void COACHPASSWORD_Click();
  void TEAMNOTEBOOK_Click();
  void PLAYERPHOTOS_Click();
  void PrintPlayerCardsMenu_Click();
  // Reports
  void TEAMREPORTSMENU_Click();
  void INJURYREPORT_Click();
  void SALARYREPORT_Click();
  void Scout_Click(long set);
  // Roster commands
  void RELEASEALLPLAYERS_Click();
  void RESETALLSTATS_Click();
  void WEEKOFF_Click();
  void RESETSALARIES_Click();
  // Ok, Exit and the close box
  void PLAYGAME_Click();

  // Grid, list and tab events
  void Grid_Click();
  void Grid_DblClick();
  void Grid_MouseDown(int button);
  void DepthGrid_Click();
  void List9_Click();
  void List9_DblClick();
  void OffenseList_Click();
  void DefenseList_Click();
  void SSTab1_Click();

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(bool& cancel, int unloadMode) override;

 private:
  // The player chosen in the roster grid, or 0 after a message saying none is.
  long ChosenPlayer(const std::string& title);
  bool RefusedInGame(const std::string& title);
  // The internet refusals of the lineup commands.
  bool LineupLockedOnNet();
  void ShowTeamButton();
  void ShowReportLines(const std::vector<std::string>& lines, std::string_view kind);
  void PayrollAfter();

  bool closing_ = false;
};

}  // namespace zentor
