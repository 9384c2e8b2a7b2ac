// The player database screen: the league's players, and its free agents when asked, in a grid
// for one report at a time, filtered by team, position and minimum, sortable by a heading
// click, printed through the report viewer. Every choice is kept in the preference record.
#pragma once

#include <vector>

#include "career/player_database.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/grid.h"

namespace zentor {

class FBDATABASE : public platform::Form {
 public:
  FBDATABASE();

  // The main menu loads the players before it shows the screen.
  void LoadPlayers();
  void DisplayGrid();

  void ReportList_Click();
  void MinList_Click();
  void PositionList_Click();
  void TeamList_Click();
  void Zlist_Click();
  void RefreshCommand_Click();
  void Grid_Click();
  void PrintDiskCommand_Click();
  void Command1_Click();

  const DatabaseGrid& Shown() const { return grid_; }

  platform::ComboBox& ReportList{Ctl<platform::ComboBox>("ReportList")};
  platform::ComboBox& PositionList{Ctl<platform::ComboBox>("PositionList")};
  platform::ComboBox& TeamList{Ctl<platform::ComboBox>("TeamList")};
  platform::ComboBox& MinList{Ctl<platform::ComboBox>("MinList")};
  platform::ComboBox& Zlist{Ctl<platform::ComboBox>("Zlist")};
  platform::ComboBox& PrintDiskMax{Ctl<platform::ComboBox>("PrintDiskMax")};
  platform::CheckBox& ValueCheck{Ctl<platform::CheckBox>("ValueCheck")};
  platform::CheckBox& FreeAgentCheck{Ctl<platform::CheckBox>("FreeAgentCheck")};
  platform::CheckBox& FumbleCheck{Ctl<platform::CheckBox>("FumbleCheck")};
  platform::CheckBox& AgeCheck{Ctl<platform::CheckBox>("AgeCheck")};
  platform::CheckBox& PositionCheck{Ctl<platform::CheckBox>("PositionCheck")};
  platform::Grid& Grid{Ctl<platform::Grid>("Grid")};
  platform::CommandButton& RefreshCommand{Ctl<platform::CommandButton>("RefreshCommand")};
  platform::CommandButton& PrintDiskCommand{Ctl<platform::CommandButton>("PrintDiskCommand")};
  platform::CommandButton& Command1{Ctl<platform::CommandButton>("Command1")};

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  DatabaseChoice Choice() const;
  void RememberChecks();
  void RememberAll();
  void FillMinList();
  void FillGrid();

  std::vector<DatabasePlayer> players_;
  std::vector<long> team_items_;  // team number of each TeamList item (0 all, 255 free agents)
  DatabaseGrid grid_;
  int last_sorted_ = -1;
  bool ascending_ = true;
  bool restoring_ = false;
};

}  // namespace zentor
