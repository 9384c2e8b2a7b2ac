// The about box of the main menu: the program's pictures, its notice, the date of the program
// file and where new seasons are found.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace zentor {

class FBabout : public platform::Form {
 public:
  FBabout();

  void OkCommand_Click();

  platform::Image& Image1{Ctl<platform::Image>("Image1")};
  platform::Image& Image2{Ctl<platform::Image>("Image2")};
  platform::Label& NoticeLabel{Ctl<platform::Label>("NoticeLabel")};
  platform::Label& CurrentFileLabel{Ctl<platform::Label>("CurrentFileLabel")};
  platform::Label& WebLabel{Ctl<platform::Label>("WebLabel")};
  platform::CommandButton& OkCommand{Ctl<platform::CommandButton>("OkCommand")};

 protected:
  void Form_Load() override;
  void Form_Activate() override;
};

}  // namespace zentor
