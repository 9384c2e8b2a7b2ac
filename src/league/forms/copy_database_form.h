// Copying the active league's files into another folder, to start a second league from it.
#pragma once

#include "platform/controls.h"
#include "platform/file_lists.h"
#include "platform/form.h"

namespace zentor {

class FBCOPYDATABASE : public platform::Form {
 public:
  FBCOPYDATABASE();

  void CopyCommand_Click();
  void CancelCommand_Click();

  platform::Label& Label1{Ctl<platform::Label>("Label1")};
  platform::Label& FolderLabel{Ctl<platform::Label>("FolderLabel")};
  platform::Label& Label2{Ctl<platform::Label>("Label2")};
  platform::TextBox& CopyText{Ctl<platform::TextBox>("CopyText")};
  platform::FileList& File1{Ctl<platform::FileList>("File1")};
  platform::CommandButton& CopyCommand{Ctl<platform::CommandButton>("CopyCommand")};
  platform::CommandButton& CancelCommand{Ctl<platform::CommandButton>("CancelCommand")};

 protected:
  void Form_Activate() override;
};

}  // namespace zentor
