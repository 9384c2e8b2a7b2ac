// IMPORTTEAMFORM: copies a team of another league folder into the empty location
// `ImportTargetTeam` of the active league. Browsing reads the other folder's team list only;
// nothing is written there.
#pragma once

#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/file_lists.h"
#include "platform/form.h"

namespace zentor {

class IMPORTTEAMFORM : public platform::Form {
 public:
  IMPORTTEAMFORM();

  // Lists the teams of the folder chosen in Dir1.
  void FILLTEAMLIST();

  platform::DriveList& Drive1{Ctl<platform::DriveList>("Drive1")};
  platform::DirList& Dir1{Ctl<platform::DirList>("Dir1")};
  platform::ListBox& TEAMLIST{Ctl<platform::ListBox>("TEAMLIST")};
  platform::CommandButton& IMPORTCommand{Ctl<platform::CommandButton>("IMPORTCommand")};
  platform::CommandButton& CANCEL{Ctl<platform::CommandButton>("CANCEL")};

  void IMPORTCommand_Click();
  void CANCEL_Click();

 protected:
  void Form_Activate() override;
  void Form_QueryUnload(bool& cancel, int unloadMode) override;

 private:
  void Drive1_Change();
  void Dir1_Change();
  void TEAMLIST_Click();

  std::string activeFolder_;
  std::vector<long> listed_;        // list position -> location in the browsed league
  std::vector<std::string> names_;  // and its name there
  bool opening_ = false;
};

}  // namespace zentor
