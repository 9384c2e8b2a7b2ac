// The "Game Logs" window: a player's figures game by game for his team's games of the season,
// from each game's box file, with his computer-season line last.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/grid.h"
#include "platform/tab_control.h"

namespace zentor {

class FBGAMELOG : public platform::Form {
 public:
  FBGAMELOG();

  // Fills the grid for player SelectedRosterRow of slot 1 and the tab chosen.
  void DisplayPlayer();
  // Collects the score records of team TeamNumber.
  void LoadGameScores();

  void TEAMList_Click();
  void PLAYERList_Click();
  void SSTab1_Click(int previous_tab);
  void CANCELCOMMAND_Click();

  platform::ListBox& TEAMList{Ctl<platform::ListBox>("TEAMList")};
  platform::Label& TEAMLabel{Ctl<platform::Label>("TEAMLabel")};
  platform::ListBox& PLAYERList{Ctl<platform::ListBox>("PLAYERList")};
  platform::Label& PLAYERLabel{Ctl<platform::Label>("PLAYERLabel")};
  platform::TabControl& SSTab1{Ctl<platform::TabControl>("SSTab1")};
  platform::Grid& LOGGRID{Ctl<platform::Grid>("LOGGRID")};
  platform::CommandButton& CANCELCOMMAND{Ctl<platform::CommandButton>("CANCELCOMMAND")};

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  // The grid emptied to `rows` rows with the row labels of `games` games and, when asked, "T".
  void PrepareGrid(int rows, int games, bool total);
};

}  // namespace zentor
