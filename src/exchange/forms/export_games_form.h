// "Export Games": the played games of the league, marked for export, copied as .XBX files into
// a chosen folder.
#pragma once

#include <vector>

#include "exchange/league_zip.h"
#include "platform/controls.h"
#include "platform/file_lists.h"
#include "platform/form.h"

namespace zentor {

class EXPORTGAMESFORM : public platform::Form {
 public:
  EXPORTGAMESFORM();

  // Redraws the game list with its marks.
  void DISPLAYGAMELIST();

  void GameList_DblClick();
  void Drive1_Change();
  void AllCommand_Click();
  void NoneCommand_Click();
  void ExportCommand_Click();
  void CancelCommand_Click();

  platform::ListBox& GameList{Ctl<platform::ListBox>("GameList")};
  platform::DriveList& Drive1{Ctl<platform::DriveList>("Drive1")};
  platform::DirList& Dir1{Ctl<platform::DirList>("Dir1")};
  platform::CommandButton& AllCommand{Ctl<platform::CommandButton>("AllCommand")};
  platform::CommandButton& NoneCommand{Ctl<platform::CommandButton>("NoneCommand")};
  platform::CommandButton& ExportCommand{Ctl<platform::CommandButton>("ExportCommand")};
  platform::CommandButton& CancelCommand{Ctl<platform::CommandButton>("CancelCommand")};

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  std::vector<ScoredGame> games_;
  std::vector<int> marks_;  // per game number
  int position_ = 1;        // the line last double-clicked, from 1
};

}  // namespace zentor
