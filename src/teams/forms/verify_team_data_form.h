// FbVerifyTeamDataForm: compares the two teams of the game in progress, as they stand in
// memory, with the team files of a chosen league folder and says whether they match. It reads
// only.
#pragma once

#include "platform/controls.h"
#include "platform/file_lists.h"
#include "platform/form.h"

namespace zentor {

class FbVerifyTeamDataForm : public platform::Form {
 public:
  FbVerifyTeamDataForm();

  platform::Label& VerifyLabel{Ctl<platform::Label>("VerifyLabel")};
  platform::DirList& Dir1{Ctl<platform::DirList>("Dir1")};
  platform::CommandButton& VerifyCommand{Ctl<platform::CommandButton>("VerifyCommand")};
  platform::CommandButton& OkCommand{Ctl<platform::CommandButton>("OkCommand")};

  void VerifyCommand_Click();
  void OkCommand_Click();

 protected:
  void Form_Activate() override;
};

// Installs the team screens that other screens open through their links (the game screen's
// team data check).
void InstallTeamWindows();

}  // namespace zentor
