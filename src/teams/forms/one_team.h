// ONETEAM: the location chooser. With FormMode "TRADEPLAYER" it trades the roster's selected
// player (SelectedRosterRow of slot 1) to the team at the chosen location; with "MOVETEAM" it
// moves the team at TeamNumber to the chosen empty location.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace zentor {

class ONETEAM : public platform::Form {
 public:
  ONETEAM();

  // Lists the locations of the division chosen in DIVlist.
  void DISPLAYDIV();
  // The division shown (1..18).
  long Division() const { return division_; }

  platform::Label& Label3{Ctl<platform::Label>("Label3")};
  platform::ListBox& DIVlist{Ctl<platform::ListBox>("DIVlist")};
  platform::ListBox& LOCList{Ctl<platform::ListBox>("LOCList")};
  platform::CommandButton& TRADECommand{Ctl<platform::CommandButton>("TRADECommand")};
  platform::CommandButton& Command2{Ctl<platform::CommandButton>("Command2")};

  void TRADECommand_Click();
  void Command2_Click();

 protected:
  void Form_Activate() override;

 private:
  void DIVlist_Click();
  void LOCList_DblClick();
  void Trade(long target);
  void Relocate(long target);

  long division_ = 1;
};

}  // namespace zentor
