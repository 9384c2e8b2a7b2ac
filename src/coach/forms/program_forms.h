// The computer-coach program screens: PROGRAMOFFENSE and PROGRAMDEFENSE edit the offensive and
// defensive program of the team in slot `TeamSlot`. Every change goes at once into the team's
// coach record in memory; the screens write no file (the roster screen saves the team).
#pragma once

#include <vector>

#include "model/team_records.h"
#include "platform/control_array.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace zentor {

class PROGRAMOFFENSE : public platform::Form {
 public:
  PROGRAMOFFENSE();

  platform::ComboBox& TeamList{Ctl<platform::ComboBox>("TeamList")};
  platform::ControlArray<platform::CommandButton>& MinusCommand{Arr<platform::CommandButton>("MinusCommand")};
  platform::ControlArray<platform::CommandButton>& PlusCommand{Arr<platform::CommandButton>("PlusCommand")};
  platform::ListBox& DOWNLIST{Ctl<platform::ListBox>("DOWNLIST")};
  platform::ListBox& TOGOLIST{Ctl<platform::ListBox>("TOGOLIST")};
  platform::ListBox& YARDLINELIST{Ctl<platform::ListBox>("YARDLINELIST")};
  platform::ListBox& TIMELIST{Ctl<platform::ListBox>("TIMELIST")};
  platform::ListBox& SCORELIST{Ctl<platform::ListBox>("SCORELIST")};
  platform::ListBox& PLATOONADJUST{Ctl<platform::ListBox>("PLATOONADJUST")};
  platform::ListBox& RUNADJUST{Ctl<platform::ListBox>("RUNADJUST")};
  platform::ControlArray<platform::ScrollBar>& OPTIONSCROLL{Arr<platform::ScrollBar>("OPTIONSCROLL")};
  platform::ControlArray<platform::Label>& OPTIONLABEL{Arr<platform::Label>("OPTIONLABEL")};
  platform::ListBox& PLATOONLIST{Ctl<platform::ListBox>("PLATOONLIST")};
  platform::ControlArray<platform::ScrollBar>& PLAYSCROLL{Arr<platform::ScrollBar>("PLAYSCROLL")};
  platform::ControlArray<platform::Label>& PCTLABEL{Arr<platform::Label>("PCTLABEL")};
  platform::Label& RUNLABEL{Ctl<platform::Label>("RUNLABEL")};
  platform::Label& PASSLABEL{Ctl<platform::Label>("PASSLABEL")};
  platform::CommandButton& Command2{Ctl<platform::CommandButton>("Command2")};
  platform::CommandButton& Command1{Ctl<platform::CommandButton>("Command1")};

  void ShowOffenseBreakdown();
  void LoadSituationScrolls();
  // The team number of each row of the import list.
  const std::vector<long>& ImportTeams() const { return teams_; }

 protected:
  void Form_Activate() override;

 private:
  CoachRecord& Coach();
  Byte& Entry(long e);
  void DOWNLIST_Click();
  void TOGOLIST_Click();
  void YARDLINELIST_Click();
  void TIMELIST_Click();
  void SCORELIST_Click();
  void PLATOONADJUST_Click();
  void RUNADJUST_Click();
  void PLATOONLIST_Click();
  void PLAYSCROLL_Change(int k);
  void OPTIONSCROLL_Change(int i);
  void MinusCommand_Click(int i);
  void PlusCommand_Click(int i);
  void TeamList_Click();
  void Command2_Click();
  void Command1_Click();
  void ShowShares();

  long down_ = 0, togo_ = 3, zone_ = 0, time_ = 0, score_ = 0;
  std::vector<long> teams_;
  bool filling_ = false;
};

class PROGRAMDEFENSE : public platform::Form {
 public:
  PROGRAMDEFENSE();

  platform::ComboBox& TeamList{Ctl<platform::ComboBox>("TeamList")};
  platform::ControlArray<platform::CommandButton>& MinusCommand{Arr<platform::CommandButton>("MinusCommand")};
  platform::ControlArray<platform::CommandButton>& PlusCommand{Arr<platform::CommandButton>("PlusCommand")};
  platform::ListBox& DOWNLIST{Ctl<platform::ListBox>("DOWNLIST")};
  platform::ListBox& TOGOLIST{Ctl<platform::ListBox>("TOGOLIST")};
  platform::ListBox& YARDLINELIST{Ctl<platform::ListBox>("YARDLINELIST")};
  platform::ListBox& TIMELIST{Ctl<platform::ListBox>("TIMELIST")};
  platform::ListBox& SCORELIST{Ctl<platform::ListBox>("SCORELIST")};
  platform::ListBox& PLATOONADJUST{Ctl<platform::ListBox>("PLATOONADJUST")};
  platform::ListBox& RUNADJUST{Ctl<platform::ListBox>("RUNADJUST")};
  platform::ControlArray<platform::ScrollBar>& OPTIONSCROLL{Arr<platform::ScrollBar>("OPTIONSCROLL")};
  platform::ControlArray<platform::Label>& OPTIONLABEL{Arr<platform::Label>("OPTIONLABEL")};
  platform::ListBox& PLATOONLIST{Ctl<platform::ListBox>("PLATOONLIST")};
  platform::ControlArray<platform::ScrollBar>& PLAYSCROLL{Arr<platform::ScrollBar>("PLAYSCROLL")};
  platform::ControlArray<platform::Label>& PCTLABEL{Arr<platform::Label>("PCTLABEL")};
  platform::CommandButton& Command2{Ctl<platform::CommandButton>("Command2")};
  platform::CommandButton& Command1{Ctl<platform::CommandButton>("Command1")};

  void ShowDefenseBreakdown();
  void LoadSituationScrolls();
  const std::vector<long>& ImportTeams() const { return teams_; }

 protected:
  void Form_Activate() override;

 private:
  CoachRecord& Coach();
  Byte& Entry(long e);
  Byte& Option(long bar);
  void DOWNLIST_Click();
  void TOGOLIST_Click();
  void YARDLINELIST_Click();
  void TIMELIST_Click();
  void SCORELIST_Click();
  void PLATOONADJUST_Click();
  void RUNADJUST_Click();
  void PLATOONLIST_Click();
  void PLAYSCROLL_Change(int k);
  void OPTIONSCROLL_Change(int i);
  void MinusCommand_Click(int i);
  void PlusCommand_Click(int i);
  void TeamList_Click();
  void Command2_Click();
  void Command1_Click();
  void ShowShares();

  long down_ = 0, togo_ = 3, zone_ = 0, time_ = 0, score_ = 0;
  std::vector<long> teams_;
  bool filling_ = false;
};

}  // namespace zentor
