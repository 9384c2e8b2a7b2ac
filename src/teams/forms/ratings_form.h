// FBRATINGSFORM: works out default ratings for the team in slot `TeamSlot` from its players'
// real-life statistics, the team's and its opponents' figures and the league averages.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace zentor {

// Shown modally by the roster screen, which redraws its grid afterwards. The form keeps no data of
// its own: what the user enters lives in the controls until EXECUTECommand_Click reads it.
class FBRATINGSFORM : public platform::Form {
 public:
  FBRATINGSFORM();

  // Each reference is bound by control name while the object is being built. The base class is
  // constructed first, with the layout, so the controls exist by then; every name must match one
  // in that layout.
  platform::CheckBox& LINEMENCheck{Ctl<platform::CheckBox>("LINEMENCheck")};
  platform::CheckBox& DEFENSECheck{Ctl<platform::CheckBox>("DEFENSECheck")};
  platform::CheckBox& SKILLCheck{Ctl<platform::CheckBox>("SKILLCheck")};
  platform::CheckBox& SHORTCheck{Ctl<platform::CheckBox>("SHORTCheck")};
  platform::CheckBox& BREAKCheck{Ctl<platform::CheckBox>("BREAKCheck")};
  platform::CheckBox& AUDIBLECheck{Ctl<platform::CheckBox>("AUDIBLECheck")};
  platform::CheckBox& PRESSURECheck{Ctl<platform::CheckBox>("PRESSURECheck")};
  platform::CheckBox& STYLECheck{Ctl<platform::CheckBox>("STYLECheck")};
  platform::CheckBox& DURABILITYCheck{Ctl<platform::CheckBox>("DURABILITYCheck")};
  platform::TextBox& TEAMRUSHINGText{Ctl<platform::TextBox>("TEAMRUSHINGText")};
  platform::TextBox& TEAMSACKText{Ctl<platform::TextBox>("TEAMSACKText")};
  platform::TextBox& OPPRUSHTEXT{Ctl<platform::TextBox>("OPPRUSHTEXT")};
  platform::TextBox& OPPCOMPTEXT{Ctl<platform::TextBox>("OPPCOMPTEXT")};
  platform::TextBox& OPPPASSYDSTEXT{Ctl<platform::TextBox>("OPPPASSYDSTEXT")};
  platform::TextBox& OPPSACKTEXT{Ctl<platform::TextBox>("OPPSACKTEXT")};
  platform::TextBox& LEAGUERUSHText{Ctl<platform::TextBox>("LEAGUERUSHText")};
  platform::TextBox& LEAGUECOMPText{Ctl<platform::TextBox>("LEAGUECOMPText")};
  platform::TextBox& LEAGUEPASSYDSText{Ctl<platform::TextBox>("LEAGUEPASSYDSText")};
  platform::TextBox& LEAGUESACKText{Ctl<platform::TextBox>("LEAGUESACKText")};
  platform::CommandButton& EXECUTECommand{Ctl<platform::CommandButton>("EXECUTECommand")};
  platform::CommandButton& CANCELCommand{Ctl<platform::CommandButton>("CANCELCommand")};

  // Hides the form only after the calculation has run. A refused question, a bad entry or a
  // reported problem leaves it open with its boxes as they are.
  void EXECUTECommand_Click();
  void CANCELCommand_Click();

 protected:
  // Refreshes the league boxes alone from the stored averages.
  void Form_Activate() override;
};

}  // namespace zentor
