// The scenario set-up: the situation a scenario game starts from, typed or drawn.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace zentor {

// Each control member is a reference looked up by name through Ctl, so its string must match a
// name in the layout that the constructor hands to Form. The typed situation lives only in these
// controls until OK reads them.
class SCENARIOFORM : public platform::Form {
 public:
  SCENARIOFORM();

  platform::Label& Label1{Ctl<platform::Label>("Label1")};
  platform::ListBox& POSSLIST{Ctl<platform::ListBox>("POSSLIST")};
  platform::Label& Label2{Ctl<platform::Label>("Label2")};
  platform::Label& VISITORLabel{Ctl<platform::Label>("VISITORLabel")};
  platform::TextBox& VISITORSCORE{Ctl<platform::TextBox>("VISITORSCORE")};
  platform::Label& HOMELabel{Ctl<platform::Label>("HOMELabel")};
  platform::TextBox& HOMESCORE{Ctl<platform::TextBox>("HOMESCORE")};
  platform::TextBox& QUARTERText{Ctl<platform::TextBox>("QUARTERText")};
  platform::TextBox& MINUTESText{Ctl<platform::TextBox>("MINUTESText")};
  platform::TextBox& SECONDSText{Ctl<platform::TextBox>("SECONDSText")};
  platform::TextBox& DOWNText{Ctl<platform::TextBox>("DOWNText")};
  platform::TextBox& TOGOText{Ctl<platform::TextBox>("TOGOText")};
  platform::TextBox& YARDSTOGOALText{Ctl<platform::TextBox>("YARDSTOGOALText")};
  platform::CommandButton& RANDOMCommand{Ctl<platform::CommandButton>("RANDOMCommand")};
  platform::CommandButton& Command1{Ctl<platform::CommandButton>("Command1")};

 protected:
  // Rebuilds the possession list and selects its first entry again, while the text boxes keep what
  // they held.
  void Form_Activate() override;
  void Form_QueryUnload(bool& cancel, int unloadMode) override;

 private:
  // OK: true when the situation was taken and the window hidden.
  bool Command1_Click();
  // Applies the drawn situation at once through Command1_Click, without waiting for OK.
  void RANDOMCommand_Click();
};

}  // namespace zentor
