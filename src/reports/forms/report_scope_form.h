// The report scope dialog: the divisions a league-wide report covers, shown before the awards,
// the leaders, the analysis screens and the team comparison.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace zentor {

class FBREPORTVALID : public platform::Form {
 public:
  FBREPORTVALID();

  // Rebuilds the list from DivisionIncluded.
  void DisplayList();

  void DivisionList_Click();
  void OkCommand_Click();
  void SelectAllCommand_Click();
  void UnselectAllCommand_Click();

  platform::Label& Label1{Ctl<platform::Label>("Label1")};
  platform::ListBox& DivisionList{Ctl<platform::ListBox>("DivisionList")};
  platform::CommandButton& OkCommand{Ctl<platform::CommandButton>("OkCommand")};
  platform::CommandButton& SelectAllCommand{Ctl<platform::CommandButton>("SelectAllCommand")};
  platform::CommandButton& UnselectAllCommand{Ctl<platform::CommandButton>("UnselectAllCommand")};

 protected:
  void Form_Activate() override;

 private:
  bool listing_ = false;
};

}  // namespace zentor
