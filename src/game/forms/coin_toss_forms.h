// The two choices of the toss: the winner's (kick, receive or, under college rules, defer) and
// at half time the deferring side's kick or receive.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace zentor {

class COINTOSS : public platform::Form {
 public:
  COINTOSS();

  platform::Label& Label1{Ctl<platform::Label>("Label1")};
  platform::CommandButton& RECEIVECommand{Ctl<platform::CommandButton>("RECEIVECommand")};
  platform::CommandButton& KICKCommand{Ctl<platform::CommandButton>("KICKCommand")};
  platform::CommandButton& DEFERCommand{Ctl<platform::CommandButton>("DEFERCommand")};
  platform::Image& CoinImage{Ctl<platform::Image>("CoinImage")};
  platform::Shape& CoinShape{Ctl<platform::Shape>("CoinShape")};
  platform::Label& Label2{Ctl<platform::Label>("Label2")};

 protected:
  void Form_Activate() override;

 private:
  void RECEIVECommand_Click();
  void KICKCommand_Click();
  void DEFERCommand_Click();
  // False when the press is not this machine's to make (or only goes to the host).
  bool PressCounts(int choice);
  void ShowChooser();
  void HostStatus();
};

class SECONDHALF : public platform::Form {
 public:
  SECONDHALF();

  platform::Label& Label1{Ctl<platform::Label>("Label1")};
  platform::CommandButton& RECEIVECommand{Ctl<platform::CommandButton>("RECEIVECommand")};
  platform::CommandButton& KICKCommand{Ctl<platform::CommandButton>("KICKCommand")};
  platform::Image& LOGOImage{Ctl<platform::Image>("LOGOImage")};

 protected:
  void Form_Activate() override;

 private:
  void RECEIVECommand_Click();
  void KICKCommand_Click();
};

}  // namespace zentor
