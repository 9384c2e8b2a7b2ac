// The replay challenge: the coach of the challenging side has ten seconds to challenge the
// ruling on the field or let it stand; a computer challenger and the replay booth decide after a
// moment. One draw against the overturn chance settles the review.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace zentor {

class FBReplayChallenge : public platform::Form {
 public:
  FBReplayChallenge();

  // The ruling: reversed (the play's result changes) or standing (the challenger pays). The
  // internet host's handler calls them when the client's challenge has been drawn.
  void ResolveChallenge();
  void SettleUpheldChallenge();
  // "Y" while this machine's coach may still answer.
  const std::string& ChallengeTimerOn() const { return timer_on_; }

  platform::Label& ChallengeLabel{Ctl<platform::Label>("ChallengeLabel")};
  platform::CommandButton& ChallengeCommand{Ctl<platform::CommandButton>("ChallengeCommand")};
  platform::Label& ChallengePctLabel{Ctl<platform::Label>("ChallengePctLabel")};
  platform::CommandButton& CancelCommand{Ctl<platform::CommandButton>("CancelCommand")};
  platform::Label& ReplayTimerLabel{Ctl<platform::Label>("ReplayTimerLabel")};
  platform::Timer& ReplayTimer{Ctl<platform::Timer>("ReplayTimer")};
  platform::Shape& ChallengeShape{Ctl<platform::Shape>("ChallengeShape")};

 protected:
  void Form_Activate() override;
  void Form_QueryUnload(bool& cancel, int unloadMode) override;

 private:
  void ChallengeCommand_Click();
  void CancelCommand_Click();
  void ReplayTimer_Timer();
  void Draw();
  void ShowRuling(bool hide_pbp);
  void ShowButtons(bool shown);
  void StopCountdown();

  std::string timer_on_ = "N";
};

}  // namespace zentor
