// SCHEDULEMENU: the league schedule a week at a time, one team's season, games added and
// removed, coaches, scores, the printed schedule and the computer scheduler. Changes stay in
// memory until "&Save Sked".
#pragma once

#include <vector>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/grid.h"

namespace zentor {

class SCHEDULEMENU : public platform::Form {
 public:
  SCHEDULEMENU();

  // The week grid of ScheduleWeek and the game count.
  void DisplaySked();
  // The team grid of the team chosen in the view list.
  void TeamSchedule();

  platform::MenuItem& ToolsMenu{Ctl<platform::MenuItem>("ToolsMenu")};
  platform::MenuItem& RemoveAllItem{Ctl<platform::MenuItem>("RemoveAllItem")};
  platform::MenuItem& AllComputerItem{Ctl<platform::MenuItem>("AllComputerItem")};
  platform::MenuItem& AllHumanItem{Ctl<platform::MenuItem>("AllHumanItem")};
  platform::MenuItem& EraseScoresItem{Ctl<platform::MenuItem>("EraseScoresItem")};
  platform::MenuItem& RestoreItem{Ctl<platform::MenuItem>("RestoreItem")};
  platform::MenuItem& PrintItem{Ctl<platform::MenuItem>("PrintItem")};
  platform::Label& WeekLabel{Ctl<platform::Label>("WeekLabel")};
  platform::Label& GameCountLabel{Ctl<platform::Label>("GameCountLabel")};
  platform::Grid& SKEDgrid{Ctl<platform::Grid>("SKEDgrid")};
  platform::Label& HintLabel{Ctl<platform::Label>("HintLabel")};
  platform::CommandButton& PreviousCommand{Ctl<platform::CommandButton>("PreviousCommand")};
  platform::CommandButton& NextCommand{Ctl<platform::CommandButton>("NextCommand")};
  platform::CommandButton& RemoveCommand{Ctl<platform::CommandButton>("RemoveCommand")};
  platform::CommandButton& SaveCommand{Ctl<platform::CommandButton>("SaveCommand")};
  platform::CommandButton& CancelCommand{Ctl<platform::CommandButton>("CancelCommand")};
  platform::Frame& ViewFrame{Ctl<platform::Frame>("ViewFrame")};
  platform::ComboBox& ViewList{Ctl<platform::ComboBox>("ViewList")};
  platform::Grid& ViewGrid{Ctl<platform::Grid>("ViewGrid")};
  platform::Label& FavoriteLabel{Ctl<platform::Label>("FavoriteLabel")};
  platform::ComboBox& FavoriteTeam{Ctl<platform::ComboBox>("FavoriteTeam")};
  platform::Frame& BuildFrame{Ctl<platform::Frame>("BuildFrame")};
  platform::ListBox& ROADList{Ctl<platform::ListBox>("ROADList")};
  platform::ListBox& HOMEList{Ctl<platform::ListBox>("HOMEList")};
  platform::CommandButton& AddCommand{Ctl<platform::CommandButton>("AddCommand")};
  platform::Frame& SchedulerFrame{Ctl<platform::Frame>("SchedulerFrame")};
  platform::TextBox& DIVISIONTEXT{Ctl<platform::TextBox>("DIVISIONTEXT")};
  platform::TextBox& WEEKTEXT{Ctl<platform::TextBox>("WEEKTEXT")};
  platform::TextBox& GAMETEXT{Ctl<platform::TextBox>("GAMETEXT")};
  platform::CommandButton& GenerateCommand{Ctl<platform::CommandButton>("GenerateCommand")};

 protected:
  void Form_Activate() override;

 private:
  void SKEDgrid_Click();
  void PreviousCommand_Click();
  void NextCommand_Click();
  void RemoveCommand_Click();
  void AddCommand_Click();
  void FavoriteTeam_Click();
  void ViewList_Click();
  void GenerateCommand_Click();
  void SaveCommand_Click();
  void CancelCommand_Click();
  void RemoveAllItem_Click();
  void AllComputerItem_Click();
  void AllHumanItem_Click();
  void EraseScoresItem_Click();
  void RestoreItem_Click();
  void PrintItem_Click();

  // List position -> team number of the road, home and view lists, and of the favourite list.
  std::vector<long> nameOrder_, numberOrder_;
};

}  // namespace zentor
