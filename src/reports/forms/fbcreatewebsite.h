// The web-site builder: which reports go into the league's web site, how many of the latest
// box scores and which weeks of the schedule; "&Build Website" writes the pages.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace zentor {

class FBCREATEWEBSITE : public platform::Form {
 public:
  FBCREATEWEBSITE();

  void BuildCommand_Click();
  void CancelCommand_Click();

  platform::Frame& ReportsFrame{Ctl<platform::Frame>("ReportsFrame")};
  platform::CheckBox& CompareCheck{Ctl<platform::CheckBox>("CompareCheck")};
  platform::CheckBox& LeadersCheck{Ctl<platform::CheckBox>("LeadersCheck")};
  platform::CheckBox& TeamPagesCheck{Ctl<platform::CheckBox>("TeamPagesCheck")};
  platform::ComboBox& BoxScoreCombo{Ctl<platform::ComboBox>("BoxScoreCombo")};
  platform::ComboBox& ScheduleCombo{Ctl<platform::ComboBox>("ScheduleCombo")};
  platform::CommandButton& BuildCommand{Ctl<platform::CommandButton>("BuildCommand")};
  platform::CommandButton& CancelCommand{Ctl<platform::CommandButton>("CancelCommand")};

 protected:
  void Form_Load() override;
};

}  // namespace zentor
