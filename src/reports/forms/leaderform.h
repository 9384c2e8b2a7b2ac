// The league leaders screen: loads the leaders of the chosen part of the league and season,
// shows the top rushers, receivers and passers, and builds the leaders report of the ticked
// categories with the chosen numbers of primary lines and secondary board lengths.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/grid.h"
#include "reports/leaders.h"

namespace zentor {

class LEADERFORM : public platform::Form {
 public:
  LEADERFORM();

  // Empties the report file and fills the three grids.
  void DisplayLeaders();
  // The report of the ticked categories from the screen's boxes.
  std::vector<std::string> ViewCommandRoutine();
  // The check box of category 1..12.
  platform::CheckBox& CategoryCheck(int category);

  void VIEWCommand_Click();
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void Command5_Click();
  void Command6_Click();
  void ConferenceList_Click();
  void LeaderZlist_Click();

  platform::CheckBox& RUSHINGCHECK{Ctl<platform::CheckBox>("RUSHINGCHECK")};
  platform::CheckBox& RECEIVINGCheck{Ctl<platform::CheckBox>("RECEIVINGCheck")};
  platform::CheckBox& PASSINGCheck{Ctl<platform::CheckBox>("PASSINGCheck")};
  platform::CheckBox& INTERCEPTIONSCheck{Ctl<platform::CheckBox>("INTERCEPTIONSCheck")};
  platform::CheckBox& SACKSCheck{Ctl<platform::CheckBox>("SACKSCheck")};
  platform::CheckBox& TACKLESCheck{Ctl<platform::CheckBox>("TACKLESCheck")};
  platform::CheckBox& KICKRETURNSCheck{Ctl<platform::CheckBox>("KICKRETURNSCheck")};
  platform::CheckBox& PUNTRETURNSCHECK{Ctl<platform::CheckBox>("PUNTRETURNSCHECK")};
  platform::CheckBox& KICKINGCheck{Ctl<platform::CheckBox>("KICKINGCheck")};
  platform::CheckBox& PUNTINGCheck{Ctl<platform::CheckBox>("PUNTINGCheck")};
  platform::CheckBox& FUMBLESCheck{Ctl<platform::CheckBox>("FUMBLESCheck")};
  platform::CheckBox& ScoringCheck{Ctl<platform::CheckBox>("ScoringCheck")};
  platform::ControlArray<platform::TextBox>& MAXTEXT{Arr<platform::TextBox>("MAXTEXT")};
  platform::ControlArray<platform::TextBox>& OPTIONText{Arr<platform::TextBox>("OPTIONText")};
  platform::TextBox& PRIMARYText{Ctl<platform::TextBox>("PRIMARYText")};
  platform::TextBox& SECONDARYTEXT{Ctl<platform::TextBox>("SECONDARYTEXT")};
  platform::CommandButton& Command1{Ctl<platform::CommandButton>("Command1")};
  platform::CommandButton& Command2{Ctl<platform::CommandButton>("Command2")};
  platform::CommandButton& Command3{Ctl<platform::CommandButton>("Command3")};
  platform::CommandButton& Command4{Ctl<platform::CommandButton>("Command4")};
  platform::CommandButton& Command5{Ctl<platform::CommandButton>("Command5")};
  platform::CommandButton& Command6{Ctl<platform::CommandButton>("Command6")};
  platform::CommandButton& VIEWCommand{Ctl<platform::CommandButton>("VIEWCommand")};
  platform::ListBox& ConferenceList{Ctl<platform::ListBox>("ConferenceList")};
  platform::ListBox& LeaderZlist{Ctl<platform::ListBox>("LeaderZlist")};
  platform::Grid& RushGrid{Ctl<platform::Grid>("RushGrid")};
  platform::Grid& CatchGrid{Ctl<platform::Grid>("CatchGrid")};
  platform::Grid& PassGrid{Ctl<platform::Grid>("PassGrid")};
  platform::ListBox& List1{Ctl<platform::ListBox>("List1")};
  platform::ListBox& List2{Ctl<platform::ListBox>("List2")};
  platform::ListBox& List3{Ctl<platform::ListBox>("List3")};
  platform::Label& Label3{Ctl<platform::Label>("Label3")};
  platform::Label& Label4{Ctl<platform::Label>("Label4")};

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(bool& cancel, int unloadMode) override;

 private:
  void FillLists();
  // Boxes into the preferences, saved.
  void StoreOptions();
  void ShowOptions();
  bool filling_ = false;
};

}  // namespace zentor
