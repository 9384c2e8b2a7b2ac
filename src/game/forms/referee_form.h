// The penalty dialog: the situation, the foul with the referee's signal, its yardage and the
// note of a forced answer; the coach of the side that gains accepts or declines.
#pragma once

#include "game/referee_call.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace zentor {

class REFEREE : public platform::Form {
 public:
  REFEREE();

  // The internet host's handler applies the client's answer through these.
  void INTACCEPT();
  void INTDECLINE();
  // The signal the picture shows now (None: the referee standing, before any signal).
  RefereeSignal ShownSignal() const { return shown_; }

  platform::Label& Label1{Ctl<platform::Label>("Label1")};
  platform::Label& Label2{Ctl<platform::Label>("Label2")};
  platform::Label& Label3{Ctl<platform::Label>("Label3")};
  platform::Label& Label4{Ctl<platform::Label>("Label4")};
  platform::Label& SpecialLabel{Ctl<platform::Label>("SpecialLabel")};
  platform::CommandButton& ACCEPT{Ctl<platform::CommandButton>("ACCEPT")};
  platform::CommandButton& DECLINE{Ctl<platform::CommandButton>("DECLINE")};
  platform::Label& INTlabel{Ctl<platform::Label>("INTlabel")};
  platform::CommandButton& DUMMYCommand{Ctl<platform::CommandButton>("DUMMYCommand")};
  platform::Image& RefereeImage{Ctl<platform::Image>("RefereeImage")};
  platform::Shape& Shape1{Ctl<platform::Shape>("Shape1")};
  platform::Shape& Shape2{Ctl<platform::Shape>("Shape2")};
  platform::Shape& Shape3{Ctl<platform::Shape>("Shape3")};
  // The stored signal pictures, in the order of RefereeSignal (element 0 unused).
  platform::Image& SignalImage(RefereeSignal signal);

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_KeyPress(int& key) override;
  void Form_QueryUnload(bool& cancel, int unloadMode) override;

 private:
  void ACCEPT_Click();
  void DECLINE_Click();
  void DUMMYCommand_Click() {}
  void Answer(bool accept);
  bool InternetGame() const;
  // The light is red: the other machine's coach answers.
  bool OtherMachineAnswers() const;
  void SavePositionAndHide();

  RefereeSignal shown_ = RefereeSignal::None;
};

}  // namespace zentor
