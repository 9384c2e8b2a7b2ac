// The career tools: carries a league into its next season by the chosen steps (encyclopedia,
// statistics reset, aging, retirements, free agency, random rookies), shows the summary of who
// retired or was released, and goes on to the draft when asked.
#pragma once

#include "career/season_rollover.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace zentor {

class FBCAREERTOOLS : public platform::Form {
 public:
  FBCAREERTOOLS();

  void displaySTATUS();
  void BeginCommand_Click();
  void Command1_Click();

  const CareerSummary& Summary() const { return summary_; }

  platform::Frame& StatusFrame{Ctl<platform::Frame>("StatusFrame")};
  platform::Label& TeamsLabel{Ctl<platform::Label>("TeamsLabel")};
  platform::Label& GamesLabel{Ctl<platform::Label>("GamesLabel")};
  platform::Label& FreeAgentsLabel{Ctl<platform::Label>("FreeAgentsLabel")};
  platform::Label& UnplayedGamesLabel{Ctl<platform::Label>("UnplayedGamesLabel")};
  platform::Frame& ToolsFrame{Ctl<platform::Frame>("ToolsFrame")};
  platform::CheckBox& EncCheck{Ctl<platform::CheckBox>("EncCheck")};
  platform::CheckBox& ResetCheck{Ctl<platform::CheckBox>("ResetCheck")};
  platform::CheckBox& AgeCheck{Ctl<platform::CheckBox>("AgeCheck")};
  platform::CheckBox& RetirementCheck{Ctl<platform::CheckBox>("RetirementCheck")};
  platform::ComboBox& FreeAgentList{Ctl<platform::ComboBox>("FreeAgentList")};
  platform::ComboBox& RookieList{Ctl<platform::ComboBox>("RookieList")};
  platform::CheckBox& DraftCheck{Ctl<platform::CheckBox>("DraftCheck")};
  platform::Label& ProgressLabel{Ctl<platform::Label>("ProgressLabel")};
  platform::CommandButton& BeginCommand{Ctl<platform::CommandButton>("BeginCommand")};
  platform::CommandButton& Command1{Ctl<platform::CommandButton>("Command1")};

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void ShowDraft();

  CareerSummary summary_;
  long unplayed_ = 0;
  bool running_ = false;
  bool stop_ = false;
};

}  // namespace zentor
