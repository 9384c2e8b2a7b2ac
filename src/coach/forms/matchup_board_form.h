// FBGAMEBOARD: the match-up board. One offensive call against one defensive call, evaluated by
// the engine's formulas after every change; the red panel covers the results when the
// combination cannot be evaluated.
#pragma once

#include "coach/matchup_board.h"
#include "platform/control_array.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/grid.h"
#include "platform/picture_box.h"

namespace zentor {

// Sets up one offensive call against one defensive call and shows how the pair rates. Control
// handlers write choices to the shared league state or leave them in the controls, and DisplayGrid
// combines both into one evaluation. Changing a team or platoon first rebuilds the lists that
// depend on the lineup, through DisplayOPlist, ResetCover and SetGameboardBlitzList. The teams_
// vector links list rows to team numbers, and filling_ holds back the handlers during such
// updates.
class FBGAMEBOARD : public platform::Form {
 public:
  FBGAMEBOARD();

  // The references are bound after the base class has been given the layout, so each name must
  // match a control defined there.
  platform::PictureBox& InvalidPicture{Ctl<platform::PictureBox>("InvalidPicture")};
  platform::Label& Label14{Ctl<platform::Label>("Label14")};
  platform::ComboBox& TeamListOffense{Ctl<platform::ComboBox>("TeamListOffense")};
  platform::ListBox& OplatList{Ctl<platform::ListBox>("OplatList")};
  platform::ListBox& OPlist{Ctl<platform::ListBox>("OPlist")};
  platform::ListBox& OffenseList{Ctl<platform::ListBox>("OffenseList")};
  platform::ComboBox& YardsToGoalList{Ctl<platform::ComboBox>("YardsToGoalList")};
  platform::ComboBox& PrecipList{Ctl<platform::ComboBox>("PrecipList")};
  platform::ComboBox& GameTempList{Ctl<platform::ComboBox>("GameTempList")};
  platform::ComboBox& WindList{Ctl<platform::ComboBox>("WindList")};
  // Indexes 1 and 2; captions and visibility follow the backs found in the current lineup.
  platform::ControlArray<platform::CheckBox>& RbWideCheck{Arr<platform::CheckBox>("RbWideCheck")};
  platform::CheckBox& RunSafeCheck{Ctl<platform::CheckBox>("RunSafeCheck")};
  platform::CheckBox& NoDumpOffCheck{Ctl<platform::CheckBox>("NoDumpOffCheck")};
  platform::CheckBox& HomeTeamCheck{Ctl<platform::CheckBox>("HomeTeamCheck")};
  platform::CheckBox& ShotgunCheck{Ctl<platform::CheckBox>("ShotgunCheck")};
  platform::CheckBox& RolloutCheck{Ctl<platform::CheckBox>("RolloutCheck")};
  platform::CheckBox& PlayActionCheck{Ctl<platform::CheckBox>("PlayActionCheck")};
  platform::CheckBox& MaxProtectCheck{Ctl<platform::CheckBox>("MaxProtectCheck")};
  platform::CheckBox& NoScrambleCheck{Ctl<platform::CheckBox>("NoScrambleCheck")};
  platform::CheckBox& HeadOBCheck{Ctl<platform::CheckBox>("HeadOBCheck")};
  platform::CheckBox& StayInBoundsCheck{Ctl<platform::CheckBox>("StayInBoundsCheck")};
  platform::CheckBox& MotionCheck{Ctl<platform::CheckBox>("MotionCheck")};
  platform::CheckBox& CounterCheck{Ctl<platform::CheckBox>("CounterCheck")};
  platform::CommandButton& StrongCommand{Ctl<platform::CommandButton>("StrongCommand")};
  platform::ComboBox& SpecialFormationsList{Ctl<platform::ComboBox>("SpecialFormationsList")};
  platform::ComboBox& TeamListDefense{Ctl<platform::ComboBox>("TeamListDefense")};
  platform::ListBox& DplatList{Ctl<platform::ListBox>("DplatList")};
  platform::ListBox& DefenseList{Ctl<platform::ListBox>("DefenseList")};
  platform::ListBox& DefLineList{Ctl<platform::ListBox>("DefLineList")};
  platform::ListBox& StyleList{Ctl<platform::ListBox>("StyleList")};
  platform::ListBox& KeyList{Ctl<platform::ListBox>("KeyList")};
  // Index 1 is the first double and 2 the second. Row 0 is "None" in both.
  platform::ControlArray<platform::ListBox>& DoubleList{Arr<platform::ListBox>("DoubleList")};
  platform::ListBox& CoverList{Ctl<platform::ListBox>("CoverList")};
  // Indexes 1 to 8, not 0 to 7.
  platform::ControlArray<platform::CheckBox>& BlitzCheck{Arr<platform::CheckBox>("BlitzCheck")};
  platform::ListBox& CoverageList{Ctl<platform::ListBox>("CoverageList")};
  platform::ListBox& DepthList{Ctl<platform::ListBox>("DepthList")};
  platform::ListBox& PassspreadList{Ctl<platform::ListBox>("PassspreadList")};
  platform::CheckBox& SwapCBCheck{Ctl<platform::CheckBox>("SwapCBCheck")};
  platform::Grid& Grid{Ctl<platform::Grid>("Grid")};
  platform::CommandButton& Command1{Ctl<platform::CommandButton>("Command1")};

  // Call it after the shared state has been changed; during a fill it does nothing.
  void DisplayGrid();
  // Leaves the selected platoon as it is but resets the key and double choices.
  void DisplayOPlist();
  void ResetCover();
  // Clears the ticks only; callers reset the stored blitz count themselves.
  void SetGameboardBlitzList();
  // The result of the last evaluation.
  const BoardResult& LastResult() const { return last_; }

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void TeamListOffense_Click();
  void TeamListDefense_Click();
  void OplatList_Click();
  void DplatList_Click();
  void OPlist_Click();
  void OffenseList_Click();
  void DefenseList_Click();
  void CoverageList_Click();
  void BlitzCheck_Click(int k);
  // Shared by the single boxes and the two RB Wide boxes, and compares addresses to find which one
  // was clicked.
  void CheckBox_Click(platform::CheckBox& box);
  void StrongCommand_Click();
  void SwapCBCheck_Click();
  void Command1_Click();

  // Overwritten by each evaluation that DisplayGrid carries out; before the first one it holds its
  // default value.
  BoardResult last_;
  // Team numbers in the order of both team lists, rebuilt together with them at activation.
  std::vector<long> teams_;
  // A plain flag, not a counter: a nested update that lowers it also ends the outer one's
  // protection, so lower it before calling a method that raises it.
  bool filling_ = false;
};

}  // namespace zentor
