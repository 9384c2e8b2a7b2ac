// FBEDITGRID: edits one section of data (EditSection) for every player of the roster screen's
// grid at once; statistics are those of the real-life set. Typed cells are stored only where
// they lie in their range, when the section changes and on Save; the roster screen writes the
// team.
#pragma once

#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/grid.h"
#include "platform/tab_control.h"

namespace zentor {

class FBEDITGRID : public platform::Form {
 public:
  FBEDITGRID();

  platform::Label& EDITLABEL{Ctl<platform::Label>("EDITLABEL")};
  platform::Label& ROSTERLABEL{Ctl<platform::Label>("ROSTERLABEL")};
  platform::TabControl& SSTab1{Ctl<platform::TabControl>("SSTab1")};
  platform::Grid& EDITGrid{Ctl<platform::Grid>("EDITGrid")};
  platform::TextBox& Text1{Ctl<platform::TextBox>("Text1")};
  platform::CommandButton& SAVECommand{Ctl<platform::CommandButton>("SAVECommand")};
  platform::CommandButton& CANCELCommand{Ctl<platform::CommandButton>("CANCELCommand")};

  // Fills the grid with the section EditSection of the listed players.
  void DisplayGrid();
  // Stores the grid's cells that lie in their ranges; tells which typed ones were not stored.
  void SaveEditGrid();
  // The player of each data row (row 1 first).
  const std::vector<long>& Players() const { return players_; }

  void EDITGrid_Click();
  void Text1_Change();
  void Text1_KeyPress(int& key);
  void SSTab1_Click(int previousTab);
  void SAVECommand_Click();
  void CANCELCommand_Click();

 protected:
  void Form_Activate() override;

 private:
  void SetLabels();
  void HideEditor();

  std::vector<long> players_;
  std::vector<std::vector<std::string>> shown_;  // the cells as drawn, per data row
  int shownTab_ = 0;
  bool quiet_ = false;  // tab set from code: no save, no redraw
};

}  // namespace zentor
