// USAGEFORM: the computer coach's use of each player of the team in slot `TeamSlot`: active or
// not, and the rushing, receiving and passing levels. Changes stay in memory; the roster screen
// saves the team.
#pragma once

#include <vector>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/grid.h"

namespace zentor {

class USAGEFORM : public platform::Form {
 public:
  USAGEFORM();

  platform::Grid& StatusList{Ctl<platform::Grid>("StatusList")};
  platform::CommandButton& setreal{Ctl<platform::CommandButton>("setreal")};
  platform::CommandButton& Command2{Ctl<platform::CommandButton>("Command2")};
  platform::CommandButton& Command1{Ctl<platform::CommandButton>("Command1")};

  // Redraws the grid from the players' records.
  void displaySTATUS();
  // The player of each data row (row 1 first).
  const std::vector<long>& Players() const { return players_; }

 protected:
  void Form_Activate() override;

 private:
  void StatusList_Click();
  void setreal_Click();
  void Command2_Click();
  void Command1_Click();

  std::vector<long> players_;
};

}  // namespace zentor
