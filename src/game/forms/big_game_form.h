// The "Big Game Chart": the season's outstanding single-game performances of the category
// chosen, as a report in the report viewer.
#pragma once

#include "platform/control_array.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace zentor {

class BIGGAMEFORM : public platform::Form {
 public:
  BIGGAMEFORM();

  void Command1_Click();
  void Command2_Click();
  // The category of the option chosen, 1..8.
  long ChosenCategory();

  platform::Frame& Frame1{Ctl<platform::Frame>("Frame1")};
  platform::ControlArray<platform::OptionButton>& Option1{Arr<platform::OptionButton>("Option1")};
  platform::Label& Label1{Ctl<platform::Label>("Label1")};
  platform::TextBox& Text1{Ctl<platform::TextBox>("Text1")};
  platform::CommandButton& Command1{Ctl<platform::CommandButton>("Command1")};
  platform::CommandButton& Command2{Ctl<platform::CommandButton>("Command2")};
  platform::Image& Image1{Ctl<platform::Image>("Image1")};

 protected:
  void Form_Load() override;
};

}  // namespace zentor
