// The weekly reports screen: the weeks that have games, the fifteen report minimums, and the
// report of a week (double click) in the viewer.
#pragma once

#include <vector>

#include "platform/controls.h"
#include "platform/form.h"
#include "reports/weekly_report.h"

namespace zentor {

class FBWEEKREPORTS : public platform::Form {
 public:
  FBWEEKREPORTS();

  const std::vector<WeekEntry>& Weeks() const { return weeks_; }

  void WeekList_DblClick();
  void ClearCommand_Click();
  void CancelCommand_Click();

  platform::Label& WeekLabel{Ctl<platform::Label>("WeekLabel")};
  platform::ListBox& WeekList{Ctl<platform::ListBox>("WeekList")};
  platform::Frame& MinimumFrame{Ctl<platform::Frame>("MinimumFrame")};
  platform::ControlArray<platform::Label>& MinimumLabel{Arr<platform::Label>("MinimumLabel")};
  platform::ControlArray<platform::TextBox>& MinimumText{Arr<platform::TextBox>("MinimumText")};
  platform::CommandButton& ClearCommand{Ctl<platform::CommandButton>("ClearCommand")};
  platform::CommandButton& CancelCommand{Ctl<platform::CommandButton>("CancelCommand")};

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  std::vector<WeekEntry> weeks_;
};

}  // namespace zentor
