// The team reports screen: one team's season (name, record and logo, the ten statistics tabs,
// its played games, a click on one shows its box score) and the builder of the team report for
// that team or for every team, shown in the report viewer. The main menu opens it with
// FormMode "TEAMREPORT" (team list, one or all teams); the roster screen opens it for the team
// it shows (TeamNumber, any other FormMode).
#pragma once

#include <vector>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/grid.h"
#include "platform/tab_control.h"
#include "reports/team_report.h"

namespace zentor {

inline constexpr std::string_view kTeamReportMode = "TEAMREPORT";

class TEAMREPORTS : public platform::Form {
 public:
  TEAMREPORTS();

  // The selected tab's table of the team in slot 1, into the grid (and the report file).
  void DisplayTeam();
  // The team's name and record, its colours and its logo.
  void LOADTEAMDATA();
  // The game list of TeamNumber, read from the scores file.
  void LoadGameScores();
  // The ticked sections and choices of the builder.
  TeamReportChoice Choice();

  void TeamList_Click();
  void SSTab1_Click();
  void GameList_Click();
  void BuildCommand_Click();
  void ExitCommand_Click();

  // The team number of each row of the team list.
  const std::vector<long>& ListedTeams() const { return listed_; }
  const std::vector<TeamGame>& Games() const { return games_; }

  platform::ListBox& TeamList{Ctl<platform::ListBox>("TeamList")};
  platform::Label& TeamLabel{Ctl<platform::Label>("TeamLabel")};
  platform::Image& LogoImage{Ctl<platform::Image>("LogoImage")};
  platform::TabControl& SSTab1{Ctl<platform::TabControl>("SSTab1")};
  platform::Grid& StatGrid{Ctl<platform::Grid>("StatGrid")};
  platform::Label& GamesLabel{Ctl<platform::Label>("GamesLabel")};
  platform::ListBox& GameList{Ctl<platform::ListBox>("GameList")};
  platform::Frame& ReportFrame{Ctl<platform::Frame>("ReportFrame")};
  platform::ControlArray<platform::CheckBox>& SectionCheck{Arr<platform::CheckBox>("SectionCheck")};
  platform::Frame& ViewFrame{Ctl<platform::Frame>("ViewFrame")};
  platform::OptionButton& AllTeamsOption{Ctl<platform::OptionButton>("AllTeamsOption")};
  platform::OptionButton& OneTeamOption{Ctl<platform::OptionButton>("OneTeamOption")};
  platform::Frame& StatsFrame{Ctl<platform::Frame>("StatsFrame")};
  platform::OptionButton& RealOption{Ctl<platform::OptionButton>("RealOption")};
  platform::OptionButton& ComputerOption{Ctl<platform::OptionButton>("ComputerOption")};
  platform::CommandButton& BuildCommand{Ctl<platform::CommandButton>("BuildCommand")};
  platform::CommandButton& ExitCommand{Ctl<platform::CommandButton>("ExitCommand")};

 protected:
  void Form_Activate() override;

 private:
  std::vector<long> listed_;
  std::vector<TeamGame> games_;
  bool filling_ = false;
};

}  // namespace zentor
