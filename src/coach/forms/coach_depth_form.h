// FBCoachDepthChart: the computer coach's five depth charts of the team in slot `TeamSlot`,
// built, cleared or edited by hand. The grades go straight into the players' depth records in
// memory; the window writes no file.
#pragma once

#include <vector>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/grid.h"

namespace zentor {

class FBCoachDepthChart : public platform::Form {
 public:
  FBCoachDepthChart();

  platform::ListBox& PlayerList{Ctl<platform::ListBox>("PlayerList")};
  platform::Grid& Grid{Ctl<platform::Grid>("Grid")};
  platform::CommandButton& Command3{Ctl<platform::CommandButton>("Command3")};
  platform::CommandButton& Command2{Ctl<platform::CommandButton>("Command2")};
  platform::CommandButton& Command1{Ctl<platform::CommandButton>("Command1")};

  void RedrawCoachDepth();
  // The player of each row of PlayerList.
  const std::vector<long>& Players() const { return players_; }
  long SelectedPlayer() const { return selected_; }

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void PlayerList_Click();
  void Grid_Click();
  void Command3_Click();
  void Command2_Click();
  void Command1_Click();

  std::vector<long> players_;
  long selected_ = 0;
};

}  // namespace zentor
