// FBPLAYOFFS: the sixteen-team playoff bracket. Seeds are chosen per conference, the pairings
// set, and each game is started from its button as a league game; the end of the game moves
// its winner on.
#pragma once

#include <vector>

#include "platform/controls.h"
#include "platform/form.h"

namespace zentor {

class FBPLAYOFFS : public platform::Form {
 public:
  FBPLAYOFFS();

  // The game buttons as the bracket stands.
  void DisplayGames();

  platform::Frame& SeedFrame{Ctl<platform::Frame>("SeedFrame")};
  platform::ControlArray<platform::ComboBox>& TeamList{Arr<platform::ComboBox>("TeamList")};
  platform::ControlArray<platform::CommandButton>& GameCommand{Arr<platform::CommandButton>("GameCommand")};
  platform::Frame& ToolsFrame{Ctl<platform::Frame>("ToolsFrame")};
  platform::CommandButton& PairingsCommand{Ctl<platform::CommandButton>("PairingsCommand")};
  platform::CommandButton& Command2{Ctl<platform::CommandButton>("Command2")};
  platform::CheckBox& UpdateCheck{Ctl<platform::CheckBox>("UpdateCheck")};
  platform::CommandButton& Command1{Ctl<platform::CommandButton>("Command1")};

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(bool& cancel, int unloadMode) override;
  void Form_Unload() override;

 private:
  void TeamList_Click(int index);
  void GameCommand_Click(int index);
  void PairingsCommand_Click();
  void Command2_Click();
  void Command1_Click();
  void StoreUpdateFlag();
  void Closing();

  // Seed-list position -> team number (position 0 is the empty entry).
  std::vector<long> listTeams_;
  // Set while code fills or clears the seed lists, whose clicks then change nothing.
  bool filling_ = false;
};

}  // namespace zentor
