// The header and footer line of a printed or saved report.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace zentor {

class FBREPORTHEADER : public platform::Form {
 public:
  FBREPORTHEADER();

  void OkCommand_Click();
  void CancelCommand_Click();

  platform::TextBox& HeaderText{Ctl<platform::TextBox>("HeaderText")};
  platform::TextBox& FooterText{Ctl<platform::TextBox>("FooterText")};
  platform::CommandButton& OkCommand{Ctl<platform::CommandButton>("OkCommand")};
  platform::CommandButton& CancelCommand{Ctl<platform::CommandButton>("CancelCommand")};

 protected:
  void Form_Activate() override;
};

// The question when a report is saved over a file that is there: overwrite, add or cancel.
class DISKCHOICE : public platform::Form {
 public:
  DISKCHOICE();

  void OverwriteCommand_Click();
  void AddCommand_Click();
  void CancelCommand_Click();

  platform::Label& Label1{Ctl<platform::Label>("Label1")};
  platform::CommandButton& OverwriteCommand{Ctl<platform::CommandButton>("OverwriteCommand")};
  platform::CommandButton& AddCommand{Ctl<platform::CommandButton>("AddCommand")};
  platform::CommandButton& CancelCommand{Ctl<platform::CommandButton>("CancelCommand")};

 protected:
  void Form_Activate() override;
};

}  // namespace zentor
