// FBDRAFTORDER sets the rounds, the draft style and the team holding every pick; FBDRAFTGENERALMANAGERS
// decides per team whether a human or the computer makes its picks.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/grid.h"

namespace zentor {

// Its edits go to the shared draft state record, not to members of the form; the grid is a view
// that DisplayGrid rebuilds from that record.
class FBDRAFTORDER : public platform::Form {
 public:
  FBDRAFTORDER();

  platform::ListBox& TeamList{Ctl<platform::ListBox>("TeamList")};
  platform::ComboBox& RoundsList{Ctl<platform::ComboBox>("RoundsList")};
  platform::ControlArray<platform::OptionButton>& DraftStyle{Arr<platform::OptionButton>("DraftStyle")};
  platform::Grid& Grid{Ctl<platform::Grid>("Grid")};
  platform::CommandButton& Command1{Ctl<platform::CommandButton>("Command1")};
  platform::MenuItem& ClearDraftOrder{Ctl<platform::MenuItem>("ClearDraftOrder")};
  platform::MenuItem& SetRandomDraftOrder{Ctl<platform::MenuItem>("SetRandomDraftOrder")};

  // Must be called after a change to rounds, holders or made picks, because the grid does not
  // follow the record by itself.
  void DisplayGrid();

  void TeamList_Click();
  void RoundsList_Click();
  void DraftStyle_Click(int index);
  void Grid_Click();
  void Command1_Click();
  void ClearDraftOrder_Click();
  void SetRandomDraftOrder_Click();

 protected:
  void Form_Activate() override;

 private:
  // True while Form_Activate sets the controls; the rounds and style handlers then ignore clicks.
  bool filling_ = false;
};

// The team chosen in the list is the one both options act on, and it lives in TheDraft(), not
// here.
class FBDRAFTGENERALMANAGERS : public platform::Form {
 public:
  FBDRAFTGENERALMANAGERS();

  platform::ListBox& TeamList{Ctl<platform::ListBox>("TeamList")};
  platform::Frame& Frame2{Ctl<platform::Frame>("Frame2")};
  platform::ControlArray<platform::OptionButton>& GMOption{Arr<platform::OptionButton>("GMOption")};
  platform::Label& TeamLabel{Ctl<platform::Label>("TeamLabel")};
  platform::CommandButton& Command1{Ctl<platform::CommandButton>("Command1")};
  platform::MenuItem& AllHumanGeneralManagers{Ctl<platform::MenuItem>("AllHumanGeneralManagers")};
  platform::MenuItem& AllComputerGeneralManagers{Ctl<platform::MenuItem>("AllComputerGeneralManagers")};

  // Does nothing for a team number outside 1 to 192.
  void DisplayTeam();

  void TeamList_Click();
  void GMOption_Click(int index);
  void Command1_Click();
  void AllHumanGeneralManagers_Click();
  void AllComputerGeneralManagers_Click();

 protected:
  void Form_Activate() override;

 private:
  // True while DisplayTeam sets an option, so that GMOption_Click does not take it for a user's
  // choice.
  bool showing_ = false;
};

}  // namespace zentor
