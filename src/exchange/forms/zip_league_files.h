// "Zip League Files": packs chosen groups of the league's files and chosen games' box files into
// one zip file of the league folder, and mails it to the league's members when asked.
#pragma once

#include <vector>

#include "exchange/league_zip.h"
#include "platform/control_array.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/grid.h"

namespace zentor {

class FBZIPLEAGUEFILES : public platform::Form {
 public:
  FBZIPLEAGUEFILES();

  void GameGrid_Click();
  void SelectAllCommand_Click();
  void SelectNoneCommand_Click();
  void ZipCommand_Click();
  void CancelCommand_Click();

  // The game numbers marked in the grid, in game order.
  std::vector<long> MarkedGames() const;

  platform::Label& FolderLabel{Ctl<platform::Label>("FolderLabel")};
  platform::Grid& GameGrid{Ctl<platform::Grid>("GameGrid")};
  platform::ControlArray<platform::CheckBox>& GroupCheck{Arr<platform::CheckBox>("GroupCheck")};
  platform::TextBox& ZipNameText{Ctl<platform::TextBox>("ZipNameText")};
  platform::CommandButton& SelectAllCommand{Ctl<platform::CommandButton>("SelectAllCommand")};
  platform::CommandButton& SelectNoneCommand{Ctl<platform::CommandButton>("SelectNoneCommand")};
  platform::CommandButton& ZipCommand{Ctl<platform::CommandButton>("ZipCommand")};
  platform::CommandButton& CancelCommand{Ctl<platform::CommandButton>("CancelCommand")};

 protected:
  void Form_Activate() override;

 private:
  void ListGames();
  void ShowMark(int row);
  // Zips and, when the user agrees, mails; false after a failure (the message was shown).
  bool ZipAndMail();

  std::vector<ScoredGame> games_;
  std::vector<int> marks_;  // per game number, 1 = marked
};

}  // namespace zentor
