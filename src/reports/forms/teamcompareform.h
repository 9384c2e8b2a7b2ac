// The team comparison charts screen: the ten best teams on offence and on defence at a glance,
// the main chart of the chosen side, and the report of every chart in the viewer.
#pragma once

#include <vector>

#include "platform/controls.h"
#include "platform/form.h"
#include "reports/team_compare.h"

namespace zentor {

class TEAMCOMPAREFORM : public platform::Form {
 public:
  TEAMCOMPAREFORM();

  // The secondary list of the category chosen in the category list, for each side.
  void OffenseSort();
  void DefenseSort();
  // The charts into the report file.
  void BuildCompareCharts();
  bool Defense() const { return defense_; }

  void OffenseOption_Click();
  void DefenseOption_Click();
  void ViewCommand_Click();
  void ExitCommand_Click();

  platform::Frame& SideFrame{Ctl<platform::Frame>("SideFrame")};
  platform::OptionButton& OffenseOption{Ctl<platform::OptionButton>("OffenseOption")};
  platform::OptionButton& DefenseOption{Ctl<platform::OptionButton>("DefenseOption")};
  platform::Label& ChartLabel{Ctl<platform::Label>("ChartLabel")};
  platform::Label& HeadingLabel{Ctl<platform::Label>("HeadingLabel")};
  platform::ListBox& MainList{Ctl<platform::ListBox>("MainList")};
  platform::Frame& OffenseFrame{Ctl<platform::Frame>("OffenseFrame")};
  platform::Label& OffenseHeading{Ctl<platform::Label>("OffenseHeading")};
  platform::ListBox& OffenseBox{Ctl<platform::ListBox>("OffenseBox")};
  platform::Frame& DefenseFrame{Ctl<platform::Frame>("DefenseFrame")};
  platform::Label& DefenseHeading{Ctl<platform::Label>("DefenseHeading")};
  platform::ListBox& DefenseBox{Ctl<platform::ListBox>("DefenseBox")};
  platform::TextBox& MainText{Ctl<platform::TextBox>("MainText")};
  platform::TextBox& SecondaryText{Ctl<platform::TextBox>("SecondaryText")};
  platform::ListBox& CategoryList{Ctl<platform::ListBox>("CategoryList")};
  platform::ListBox& SecondaryList{Ctl<platform::ListBox>("SecondaryList")};
  platform::CommandButton& ViewCommand{Ctl<platform::CommandButton>("ViewCommand")};
  platform::CommandButton& ExitCommand{Ctl<platform::CommandButton>("ExitCommand")};

 protected:
  void Form_Load() override;
  void Form_Unload() override;

 private:
  void ChooseSide(bool defense);
  void FillSecondary(bool defense);
  std::vector<CompareTeam> teams_;
  bool defense_ = false;
};

}  // namespace zentor
