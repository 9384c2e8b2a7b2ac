// The main menu: the first screen and the hub of the program. Its menu bar and row of
// label-buttons open every other screen; its two panels show the standings and the leaders of
// the active league. It locks its menus while a game is in progress and owns the exit.
//
// Each menu item and label-button has a handler of its own, <Item>_Click.
#pragma once

#include <QIcon>
#include <functional>
#include <string>

#include "platform/controls.h"
#include "platform/file_lists.h"
#include "platform/form.h"
#include "platform/picture_box.h"

namespace zentor {

// The program's window icon, which every window of the program shows.
QIcon MainMenuIcon();

// What ending the program does (the application's quit; tests put a recorder in its place).
void SetProgramExit(std::function<void()> exit);

class MAINMENU : public platform::Form {
 public:
  MAINMENU();

  // The main screen's texts (the league state holds them) and the league reports.
  void SetNews();
  void BuildLeaders();
  void PaintNews();
  void BuildMainMenuStandings();
  void BuildStandings();
  void BuildRecords();

  // --- Play ---
  void EXHIBITION_Click();
  void SCENARIOGAME_Click();
  void RESUME_Click();
  void PLAYOFFMENU_Click();
  void League_Click();
  void AUTOPLAYGAME_Click();
  // --- Organize ---
  void TEAMS_Click();
  void LEAGUETOOLS_Click();
  void SCHEDULELEAGUE_Click();
  void RULES_Click();
  void DraftPlayers_Click();
  void ModifyDraftOrder_Click();
  void ModifyGeneralManagersMenu_Click();
  void ENCYCLOPEDIA_Click();
  void PLAYERSEARCH_Click();
  void EDITRECORDS_Click();
  void CAREERTOOLS_Click();
  void MODELLEAGUE_Click();
  void LEAGUENOTEBOOK_Click();
  // --- Setup ---
  void GAMEPREFERENCES_Click();
  void INSTALLSEASON_Click();
  void ACTIVESEASON_Click();
  void PLAYBYPLAY_Click();
  void PARKS_Click();
  // --- Reports ---
  void STANDINGS_Click();
  void POWERRANKINGS_Click();
  void RECORDS_Click();
  void BIGGAMES_Click();
  void TEAMCOMPARE_Click();
  void INJURYREPORT_Click();
  void SALARYCAPREPORT_Click();
  void AWARDS_Click();
  void LEAGUEDIRECTORY_Click();
  void TEAMSTATS_Click();
  void LEAGUELEADERS_Click();
  void WEEKREPORTS_Click();
  void PLAYERGAMELOGS_Click();
  void OFFENSIVEANAL_Click();
  void DEFENSIVEANAL_Click();
  void VIEWDATABASE_Click();
  void GAMEBOARDANAL_Click();
  void GAMEFILMS_Click();
  // --- Internet ---
  void InternetSetup_Click();
  void HostGameSession_Click();
  void JoinGameSession_Click();
  void InternetDisconnect_Click();
  void InternetChat_Click();
  void InternetGameReports_Click();
  void FindIpAddress2006_Click();
  void LeagueAddressBook_Click();
  void CREATEWEBSITEMENU_Click();
  // --- Utilities ---
  void BACKUPLEAGUE_Click();
  void EXPORTGAMES_Click();
  void IMPORTGAMES_Click();
  void EXPORTCOACHES_Click();
  void IMPORTCOACHES_Click();
  void CREATEBLANKLEAGUE_Click();
  void COPYDATABASEMENU_Click();
  void ZIPLEAGUEFILES_Click();
  // --- About ---
  void ABOUTMENU_Click();

  // An internet opponent is connected (the host accepted a call; `client`: this copy called):
  // the connected message, chat; on the client the screens that start games or change league
  // data stay locked while connected.
  void InternetConnected(bool client);
  // The connection ended: message cleared, chat off, the internet items and the client's
  // locks released.
  void InternetDisconnected();

  // --- label-buttons and panels ---
  void Label5_Click();
  void RosterLabel_Click();
  void DataBaseLabel_Click();
  void TeamStatsLabel_Click();
  void Label3_Click();
  void LeagueToolsLabel_Click();
  void SetupLabel_Click();
  void ExitLabel_Click();
  void Label1_Click();
  void Label6_Click();
  void Picture1_Click();
  void Picture2_Click();

  // --- developer tools (kept out of sight) ---
  void LeagueStatCheckCommand_Click();
  void StarterListCommand_Click();
  void ProjectionImportCommand_Click();
  void ProjectionYearCommand_Click();
  void StatsConversionCommand_Click();

  // Menu titles.
  platform::MenuItem& PLAYGAME{Ctl<platform::MenuItem>("PLAYGAME")};
  platform::MenuItem& ORGANIZE{Ctl<platform::MenuItem>("ORGANIZE")};
  platform::MenuItem& SETUPMENU{Ctl<platform::MenuItem>("SETUPMENU")};
  platform::MenuItem& REPORTS{Ctl<platform::MenuItem>("REPORTS")};
  platform::MenuItem& InternetTools{Ctl<platform::MenuItem>("InternetTools")};
  platform::MenuItem& UTILITIES{Ctl<platform::MenuItem>("UTILITIES")};
  platform::MenuItem& ABOUTMENU{Ctl<platform::MenuItem>("ABOUTMENU")};
  platform::MenuItem& InternetChat{Ctl<platform::MenuItem>("InternetChat")};

  platform::CommandButton& Label5{Ctl<platform::CommandButton>("Label5")};
  platform::CommandButton& RosterLabel{Ctl<platform::CommandButton>("RosterLabel")};
  platform::CommandButton& DataBaseLabel{Ctl<platform::CommandButton>("DataBaseLabel")};
  platform::CommandButton& TeamStatsLabel{Ctl<platform::CommandButton>("TeamStatsLabel")};
  platform::CommandButton& Label3{Ctl<platform::CommandButton>("Label3")};
  platform::CommandButton& LeagueToolsLabel{Ctl<platform::CommandButton>("LeagueToolsLabel")};
  platform::CommandButton& SetupLabel{Ctl<platform::CommandButton>("SetupLabel")};
  platform::CommandButton& ExitLabel{Ctl<platform::CommandButton>("ExitLabel")};
  platform::Label& Label1{Ctl<platform::Label>("Label1")};
  platform::Label& Label6{Ctl<platform::Label>("Label6")};
  platform::PictureBox& Picture1{Ctl<platform::PictureBox>("Picture1")};
  platform::PictureBox& Picture2{Ctl<platform::PictureBox>("Picture2")};
  platform::Label& CurrentLabel{Ctl<platform::Label>("CurrentLabel")};
  platform::Label& MessageLabel{Ctl<platform::Label>("MessageLabel")};
  platform::Label& EditionLabel{Ctl<platform::Label>("EditionLabel")};
  platform::Image& Image1{Ctl<platform::Image>("Image1")};
  platform::Image& DummyImage{Ctl<platform::Image>("DummyImage")};
  platform::Image& Image2{Ctl<platform::Image>("Image2")};
  platform::FileList& File1{Ctl<platform::FileList>("File1")};
  platform::CommandButton& LeagueStatCheckCommand{Ctl<platform::CommandButton>("LeagueStatCheckCommand")};
  platform::CommandButton& StarterListCommand{Ctl<platform::CommandButton>("StarterListCommand")};
  platform::CommandButton& ProjectionImportCommand{Ctl<platform::CommandButton>("ProjectionImportCommand")};
  platform::CommandButton& ProjectionYearCommand{Ctl<platform::CommandButton>("ProjectionYearCommand")};
  platform::CommandButton& StatsConversionCommand{Ctl<platform::CommandButton>("StatsConversionCommand")};

  // The eight label-buttons, left to right.
  platform::CommandButton* LabelButtons[8] = {&Label5, &RosterLabel,      &DataBaseLabel, &TeamStatsLabel,
                                              &Label3, &LeagueToolsLabel, &SetupLabel,    &ExitLabel};

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(bool& cancel, int unloadMode) override;

 private:
  void Bind();
  // The five locked menus and the eight buttons, enabled or not.
  void EnableMenus(bool enabled);
  // The internet client's lock: the five menus and the label-buttons but Exit.
  void LockForInternetClient();
  void ShowDecorations(bool visible);
  void ExitProgram();
};

}  // namespace zentor
