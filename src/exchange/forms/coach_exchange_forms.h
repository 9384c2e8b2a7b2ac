// "Export Coaches" and "Import Coaches": coach files written into a chosen folder for the teams
// marked, and the coach files of a chosen folder applied to their teams.
#pragma once

#include <vector>

#include "platform/controls.h"
#include "platform/file_lists.h"
#include "platform/form.h"

namespace zentor {

class EXPORTCOACHESFORM : public platform::Form {
 public:
  EXPORTCOACHESFORM();

  // Redraws the team list with its marks.
  void DISPLAYEXPORTTEAMS();

  void TeamList_DblClick();
  void Drive1_Change();
  void ExportCommand_Click();
  void AllCommand_Click();
  void NoneCommand_Click();
  void CancelCommand_Click();

  platform::ListBox& TeamList{Ctl<platform::ListBox>("TeamList")};
  platform::DriveList& Drive1{Ctl<platform::DriveList>("Drive1")};
  platform::DirList& Dir1{Ctl<platform::DirList>("Dir1")};
  platform::CommandButton& ExportCommand{Ctl<platform::CommandButton>("ExportCommand")};
  platform::CommandButton& AllCommand{Ctl<platform::CommandButton>("AllCommand")};
  platform::CommandButton& NoneCommand{Ctl<platform::CommandButton>("NoneCommand")};
  platform::CommandButton& CancelCommand{Ctl<platform::CommandButton>("CancelCommand")};

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  std::vector<int> marks_ = std::vector<int>(193, 0);  // per team number
  std::vector<long> lineTeams_;                        // list line → team number
};

class IMPORTCOACHESFORM : public platform::Form {
 public:
  IMPORTCOACHESFORM();

  void Drive1_Change();
  void Dir1_Change();
  void ImportCommand_Click();
  void CancelCommand_Click();

  platform::DriveList& Drive1{Ctl<platform::DriveList>("Drive1")};
  platform::DirList& Dir1{Ctl<platform::DirList>("Dir1")};
  platform::FileList& File1{Ctl<platform::FileList>("File1")};
  platform::CommandButton& ImportCommand{Ctl<platform::CommandButton>("ImportCommand")};
  platform::CommandButton& CancelCommand{Ctl<platform::CommandButton>("CancelCommand")};

 protected:
  void Form_Load() override;
  void Form_Activate() override;
};

}  // namespace zentor
