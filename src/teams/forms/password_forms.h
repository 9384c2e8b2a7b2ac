// The computer-coach password of the team in slot `TeamSlot`: PASSWORDCHANGE sets or clears it,
// PASSWORDCHECK asks for it. Both entry boxes show dots, never the typed text.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace zentor {

// True when the computer-coach programs of the team in `TeamSlot` may open: at once when it
// has no password, otherwise only when PASSWORDCHECK was answered with its password in this
// showing. The coach programming screens call it before they open.
bool ConfirmCoachPassword();

// Opens PASSWORDCHANGE for the team in `TeamSlot`, behind the password check when a password is
// set. The change stays in memory and is saved with the team.
void ChangeCoachPassword();

class PASSWORDCHANGE : public platform::Form {
 public:
  PASSWORDCHANGE();

  platform::TextBox& Text1{Ctl<platform::TextBox>("Text1")};
  platform::CommandButton& Command1{Ctl<platform::CommandButton>("Command1")};
  platform::CommandButton& Command2{Ctl<platform::CommandButton>("Command2")};

  void Command1_Click();
  void Command2_Click();

 protected:
  void Form_Activate() override;
};

class PASSWORDCHECK : public platform::Form {
 public:
  PASSWORDCHECK();

  platform::TextBox& Text1{Ctl<platform::TextBox>("Text1")};
  platform::CommandButton& Command1{Ctl<platform::CommandButton>("Command1")};

  void Command1_Click();

 protected:
  void Form_Activate() override;
};

}  // namespace zentor
