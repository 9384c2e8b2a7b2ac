// The clock-management dialog, shown after a play late in a half: a timeout for either side,
// or for the offence a hurry-up, a spike or a slow-down before the next snap. The choice is
// left in ClockChoice for the clock routine.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace zentor {

class CLOCKMANAGEMENT : public platform::Form {
 public:
  CLOCKMANAGEMENT();

  // Finishes the dialog with the choice made; the host's handler calls it once the client's
  // answer has been applied.
  void ExitClock();
  // The turn light: green when this machine's coach may answer.
  void SetTurnLight(bool green);

  platform::Label& DOWNLabel{Ctl<platform::Label>("DOWNLabel")};
  platform::Label& QUARTERLabel{Ctl<platform::Label>("QUARTERLabel")};
  platform::Label& CLOCKLABEL{Ctl<platform::Label>("CLOCKLABEL")};
  platform::Image& Image1{Ctl<platform::Image>("Image1")};
  platform::Shape& Shape1{Ctl<platform::Shape>("Shape1")};
  platform::CommandButton& Command1{Ctl<platform::CommandButton>("Command1")};
  platform::CommandButton& Command2{Ctl<platform::CommandButton>("Command2")};
  platform::CommandButton& HURRYCOMMAND{Ctl<platform::CommandButton>("HURRYCOMMAND")};
  platform::CommandButton& SLOWCommand{Ctl<platform::CommandButton>("SLOWCommand")};
  platform::CommandButton& SPIKECommand{Ctl<platform::CommandButton>("SPIKECommand")};
  platform::CommandButton& CANCELCommand{Ctl<platform::CommandButton>("CANCELCommand")};
  platform::Label& Label1{Ctl<platform::Label>("Label1")};
  platform::Label& Label2{Ctl<platform::Label>("Label2")};

 protected:
  void Form_Activate() override;
  void Form_KeyPress(int& key) override;
  void Form_QueryUnload(bool& cancel, int unloadMode) override;

 private:
  void Command1_Click();
  void Command2_Click();
  void HURRYCOMMAND_Click();
  void SLOWCommand_Click();
  void SPIKECommand_Click();
  void CANCELCommand_Click();
  void Timeout(long side);
  // On the host, the client's answer is awaited before this machine's buttons count.
  bool HostMustWait();
  bool InternetGame() const;
  bool LightRed() const;
  void Close(bool hide);
};

}  // namespace zentor
