// The saved games of the league folder to resume or delete ("Available Games"), and the resume
// of the main menu's Play menu.
#pragma once

#include "platform/controls.h"
#include "platform/file_lists.h"
#include "platform/form.h"

namespace zentor {

class RESUMECHOICES : public platform::Form {
 public:
  RESUMECHOICES();

  void File1_DblClick();
  void File1_MouseDown(int button);
  void CLEARCOMMAND_Click();
  void CANCELCOMMAND_Click();

  platform::Label& Label1{Ctl<platform::Label>("Label1")};
  platform::FileList& File1{Ctl<platform::FileList>("File1")};
  platform::CommandButton& CLEARCOMMAND{Ctl<platform::CommandButton>("CLEARCOMMAND")};
  platform::CommandButton& CANCELCOMMAND{Ctl<platform::CommandButton>("CANCELCOMMAND")};

 protected:
  void Form_Activate() override;
};

// Play > Resume Game: the chooser, then the chosen game rebuilt and the game screen opened where
// play stopped; a file that cannot be read is reported and nothing changes.
void ResumeSavedGameFromMenu();

}  // namespace zentor
