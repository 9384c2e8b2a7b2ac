// TEAMMENU: the league's 192 team locations by division on two pages, the league and division
// names, and the entry to creating, modifying, erasing, relocating and importing a team and to
// its roster.
#pragma once

#include <functional>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/grid.h"
#include "platform/tab_control.h"

namespace zentor {

// Windows of later screens that the team list opens. Each stays empty until the screen that
// owns it is built and installs it; until then the command says that it is not available.
struct TeamMenuLinks {
  // ROSTERFORM, modal, on the team loaded into slot 1 with FormMode "ROSTER".
  std::function<void()> ShowRosterForm;
};
TeamMenuLinks& TeamMenuWindows();

class TEAMMENU : public platform::Form {
 public:
  TEAMMENU();

  // Rebuilds the grids and division boxes of the page shown.
  void RemakeTeamList();
  // Opens the roster of the team at TeamNumber.
  void TEAMCHOSEN();

  platform::TextBox& LEAGUELABEL{Ctl<platform::TextBox>("LEAGUELABEL")};
  platform::Label& DIRLABEL{Ctl<platform::Label>("DIRLABEL")};
  platform::TabControl& SSTab1{Ctl<platform::TabControl>("SSTab1")};
  platform::ControlArray<platform::Grid>& TeamList{Arr<platform::Grid>("TeamList")};
  platform::ControlArray<platform::TextBox>& DivLabel{Arr<platform::TextBox>("DivLabel")};
  platform::CommandButton& CREATETEAM{Ctl<platform::CommandButton>("CREATETEAM")};
  platform::CommandButton& MODIFYTEAM{Ctl<platform::CommandButton>("MODIFYTEAM")};
  platform::CommandButton& ERASETEAM{Ctl<platform::CommandButton>("ERASETEAM")};
  platform::CommandButton& RELOCATETEAM{Ctl<platform::CommandButton>("RELOCATETEAM")};
  platform::CommandButton& IMPORTCommand{Ctl<platform::CommandButton>("IMPORTCommand")};
  platform::CommandButton& TEAMROSTER{Ctl<platform::CommandButton>("TEAMROSTER")};
  platform::CommandButton& EXITTEAMMENU{Ctl<platform::CommandButton>("EXITTEAMMENU")};

  void CREATETEAM_Click();
  void MODIFYTEAM_Click();
  void ERASETEAM_Click();
  void RELOCATETEAM_Click();
  void IMPORTCommand_Click();
  void TEAMROSTER_Click();
  void EXITTEAMMENU_Click();

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(bool& cancel, int unloadMode) override;

 private:
  void TeamList_MouseDown(int index);
  void TeamList_DblClick(int index);
  void SSTab1_Click();
  void DivLabel_Change(int index);
  // The chosen location from the grid's current row.
  void ChooseLocation(int grid);
  // What every command does once the screen it opened has closed.
  void AfterCommand();
  void StoreNames();

  bool filling_ = false;  // set while RemakeTeamList writes the division boxes
};

}  // namespace zentor
