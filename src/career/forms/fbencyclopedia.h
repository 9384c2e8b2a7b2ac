// The encyclopedia screen: past seasons searched by name, codes, team, years and minimums,
// shown for one report at a time, sorted by a heading click and printed with career totals;
// and its dialog that adds a season folder to the encyclopedia.
#pragma once

#include <string>

#include "career/encyclopedia.h"
#include "platform/controls.h"
#include "platform/file_lists.h"
#include "platform/form.h"
#include "platform/grid.h"

namespace zentor {

class FBENCYCLOPEDIA : public platform::Form {
 public:
  FBENCYCLOPEDIA();

  void Zlist_Click();
  void SEARCHVIEWCommand_Click();
  void DisplayGrid();
  void Grid_Click();
  void Command1_Click();
  void CLEARCOMMAND_Click();
  void ADDTOENCY_Click();
  void ERASEENCY_Click();
  void OKCommand_Click();

  const GridRows& Rows() const { return rows_; }

  platform::ComboBox& Zlist{Ctl<platform::ComboBox>("Zlist")};
  platform::ComboBox& ReportList{Ctl<platform::ComboBox>("ReportList")};
  platform::Grid& Grid{Ctl<platform::Grid>("Grid")};
  platform::CommandButton& SEARCHVIEWCommand{Ctl<platform::CommandButton>("SEARCHVIEWCommand")};
  platform::CommandButton& Command1{Ctl<platform::CommandButton>("Command1")};
  platform::CommandButton& CLEARCOMMAND{Ctl<platform::CommandButton>("CLEARCOMMAND")};
  platform::CommandButton& OKCommand{Ctl<platform::CommandButton>("OKCommand")};
  platform::TextBox& NAMEText{Ctl<platform::TextBox>("NAMEText")};
  platform::TextBox& POText{Ctl<platform::TextBox>("POText")};
  platform::TextBox& PDText{Ctl<platform::TextBox>("PDText")};
  platform::TextBox& PSText{Ctl<platform::TextBox>("PSText")};
  platform::TextBox& ABBREVText{Ctl<platform::TextBox>("ABBREVText")};
  platform::TextBox& FIRSTYEARText{Ctl<platform::TextBox>("FIRSTYEARText")};
  platform::TextBox& LASTYEARText{Ctl<platform::TextBox>("LASTYEARText")};
  // The sixteen minimum boxes in their screen order.
  platform::TextBox& Minimum(int k);

 protected:
  void Form_Load() override;

 private:
  void FillGrid();

  int set_ = 1;
  int last_sorted_ = -1;
  int shown_report_ = 0;
  GridRows rows_;
};

class ADDENCYCLOPEDIA : public platform::Form {
 public:
  ADDENCYCLOPEDIA();

  void Drive1_Change();
  void Dir1_Change();
  void Command1_Click();
  void Command2_Click();

  std::string Chosen() const { return chosen_; }

  platform::DriveList& Drive1{Ctl<platform::DriveList>("Drive1")};
  platform::DirList& Dir1{Ctl<platform::DirList>("Dir1")};
  platform::CommandButton& Command1{Ctl<platform::CommandButton>("Command1")};
  platform::CommandButton& Command2{Ctl<platform::CommandButton>("Command2")};

 protected:
  void Form_Activate() override;

 private:
  std::string chosen_;
  bool opening_ = false;
};

}  // namespace zentor
