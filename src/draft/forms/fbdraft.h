// FBdraft: the league's draft board. Teams take free agents round by round in the order of the
// draft state record, humans at this screen and computer general managers by themselves.
#pragma once

#include <vector>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/grid.h"

namespace zentor {

class FBdraft : public platform::Form {
 public:
  FBdraft();

  platform::ControlArray<platform::OptionButton>& DraftOption{Arr<platform::OptionButton>("DraftOption")};
  platform::ControlArray<platform::OptionButton>& PauseOption{Arr<platform::OptionButton>("PauseOption")};
  platform::ListBox& DraftOptionList{Ctl<platform::ListBox>("DraftOptionList")};
  platform::ListBox& SortList{Ctl<platform::ListBox>("SortList")};
  platform::Grid& Grid{Ctl<platform::Grid>("Grid")};
  platform::Label& AvailableLabel{Ctl<platform::Label>("AvailableLabel")};
  platform::Frame& PlayerFrame{Ctl<platform::Frame>("PlayerFrame")};
  platform::Label& PositionLabel{Ctl<platform::Label>("PositionLabel")};
  platform::Label& PickLabel{Ctl<platform::Label>("PickLabel")};
  platform::Label& TeamLabel{Ctl<platform::Label>("TeamLabel")};
  platform::ComboBox& TeamList{Ctl<platform::ComboBox>("TeamList")};
  platform::ComboBox& ViewDraftPicksList{Ctl<platform::ComboBox>("ViewDraftPicksList")};
  platform::CommandButton& DraftCommand{Ctl<platform::CommandButton>("DraftCommand")};
  platform::CommandButton& ContinueCommand{Ctl<platform::CommandButton>("ContinueCommand")};
  platform::CommandButton& Command5{Ctl<platform::CommandButton>("Command5")};
  platform::CommandButton& Command4{Ctl<platform::CommandButton>("Command4")};
  platform::CommandButton& Command6{Ctl<platform::CommandButton>("Command6")};
  platform::CommandButton& Command7{Ctl<platform::CommandButton>("Command7")};
  platform::CommandButton& Command8{Ctl<platform::CommandButton>("Command8")};
  platform::CommandButton& Command2{Ctl<platform::CommandButton>("Command2")};
  platform::CommandButton& Command3{Ctl<platform::CommandButton>("Command3")};
  platform::CommandButton& Command1{Ctl<platform::CommandButton>("Command1")};

  // Rebuilds the agent list of the chosen group in the chosen order.
  void SortAgents();
  // Shows the highlighted agent's name and positions.
  void DisplayPlayer();
  // The agent shown in a grid row (0 none).
  long AgentOfRow(int row) const;
  long SortOrder() const { return sort_; }

  void DraftOption_Click(int index);
  void PauseOption_Click(int index);
  void DraftOptionList_Click();
  void SortList_Click();
  void TeamList_Click();
  void ViewDraftPicksList_Click();
  void Grid_MouseDown();
  void Grid_DblClick();
  void DraftCommand_Click();
  void ContinueCommand_Click();
  void Command5_Click();
  void Command4_Click();
  void Command6_Click();
  void Command7_Click();
  void Command8_Click();
  void Command2_Click();
  void Command3_Click();
  void Command1_Click();

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void ClearPlayer();
  void StorePickAndGoOn(long agent);
  void ShowReportLines(const std::vector<std::string>& lines);

  long sort_ = 2;
  std::vector<long> rowAgents_;
};

// The main menu's draft item: the draft files loaded, no team on the clock, the board shown
// modally and the pool erased afterwards.
void ShowDraftFromMainMenu();

// Installs the draft screens into the links of the screens that open them.
void InstallDraftWindows();

}  // namespace zentor
