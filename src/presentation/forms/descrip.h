// DESCRIP: the play-by-play phrase editor. The 200 phrase groups by their built-in phrase, and
// the 20 variants of the group chosen; edits change the phrase table at once and reach the
// phrase file with Save, while Cancel reads the file again.
#pragma once

#include "platform/control_array.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace zentor {

class DESCRIP : public platform::Form {
 public:
  DESCRIP();

  // Shows the current group: its first variant in the frame's caption, its variants in the boxes.
  void DISPLAYpbp();
  long CurrentGroup() const { return current_; }

  platform::Label& LocationLabel{Ctl<platform::Label>("LocationLabel")};
  platform::TextBox& SEARCHText{Ctl<platform::TextBox>("SEARCHText")};
  platform::ListBox& PBPlist{Ctl<platform::ListBox>("PBPlist")};
  platform::Frame& PBPframe{Ctl<platform::Frame>("PBPframe")};
  platform::ControlArray<platform::TextBox>& PBPtext{Arr<platform::TextBox>("PBPtext")};
  platform::CommandButton& SAVECommand{Ctl<platform::CommandButton>("SAVECommand")};
  platform::CommandButton& CANCELCommand{Ctl<platform::CommandButton>("CANCELCommand")};

 protected:
  void Form_Activate() override;

 private:
  void PBPlist_Click();
  void PBPtext_Change(int index);
  void SEARCHText_Change();
  void SAVECommand_Click();
  void CANCELCommand_Click();
  // Shows the problems the phrase file's loading or saving has reported.
  void ShowFileProblems();

  long current_ = 1;
};

}  // namespace zentor
