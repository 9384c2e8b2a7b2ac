// "Import Games": played games exported by another copy of the league (.XBX files) chosen from a
// folder and booked into this league.
#pragma once

#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/file_lists.h"
#include "platform/form.h"

namespace zentor {

class IMPORTGAMESFORM : public platform::Form {
 public:
  IMPORTGAMESFORM();

  void Drive1_Change();
  void Dir1_Change();
  void File1_DblClick();
  void AllCommand_Click();
  void ImportCommand_Click();
  void CancelCommand_Click();

  platform::DriveList& Drive1{Ctl<platform::DriveList>("Drive1")};
  platform::DirList& Dir1{Ctl<platform::DirList>("Dir1")};
  platform::FileList& File1{Ctl<platform::FileList>("File1")};
  platform::ListBox& ChosenList{Ctl<platform::ListBox>("ChosenList")};
  platform::CommandButton& AllCommand{Ctl<platform::CommandButton>("AllCommand")};
  platform::CommandButton& ImportCommand{Ctl<platform::CommandButton>("ImportCommand")};
  platform::CommandButton& CancelCommand{Ctl<platform::CommandButton>("CancelCommand")};

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  // Empties the chosen list and its marks.
  void ClearChosen();
  std::vector<int> marks_;  // per file of the file list: 1 when chosen
};

}  // namespace zentor
