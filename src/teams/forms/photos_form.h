// FBPHOTOS: gives each player of the team in slot `TeamSlot` a picture of the player-photo
// folder. The assignments stay in memory; the roster screen saves the team.
#pragma once

#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/file_lists.h"
#include "platform/form.h"

namespace zentor {

class FBPHOTOS : public platform::Form {
 public:
  FBPHOTOS();

  platform::ListBox& PLAYERlist{Ctl<platform::ListBox>("PLAYERlist")};
  platform::Label& PLAYERlabel{Ctl<platform::Label>("PLAYERlabel")};
  platform::Label& FileNameLabel{Ctl<platform::Label>("FileNameLabel")};
  platform::Image& LOGOImage{Ctl<platform::Image>("LOGOImage")};
  platform::Label& Label1{Ctl<platform::Label>("Label1")};
  platform::Label& TEAMLABEL{Ctl<platform::Label>("TEAMLABEL")};
  platform::FileList& PIXFile{Ctl<platform::FileList>("PIXFile")};
  platform::Image& AVAILImage{Ctl<platform::Image>("AVAILImage")};
  platform::CommandButton& USECommand{Ctl<platform::CommandButton>("USECommand")};
  platform::CommandButton& DELETECOMMAND{Ctl<platform::CommandButton>("DELETECOMMAND")};
  platform::CommandButton& DELETEALLCommand{Ctl<platform::CommandButton>("DELETEALLCommand")};
  platform::CommandButton& Command2{Ctl<platform::CommandButton>("Command2")};
  platform::CommandButton& Command1{Ctl<platform::CommandButton>("Command1")};

  // The player chosen in the list (0 none).
  long ChosenPlayer() const { return chosen_; }

 protected:
  void Form_Activate() override;

 private:
  void PLAYERlist_Click();
  void PIXFile_Click();
  void USECommand_Click();
  void DELETECOMMAND_Click();
  void DELETEALLCommand_Click();
  void Command2_Click();
  void Command1_Click();
  // Shows the chosen player's photo, or the "No Photo Available" note.
  void ShowCurrentPhoto();

  std::vector<long> players_;
  long chosen_ = 0;
  std::string clickedFile_;
};

}  // namespace zentor
