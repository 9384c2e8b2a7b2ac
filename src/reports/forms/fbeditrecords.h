// The record-book editor: pages through the league's 200 record-book entries and corrects
// them by hand; "&Save" writes the book, "&Cancel" puts the file's book back.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace zentor {

class FBEDITRECORDS : public platform::Form {
 public:
  FBEDITRECORDS();

  // Shows entry `Entry()` in the boxes and its label on the frame.
  void displayRECORD();
  long Entry() const { return entry_; }

  void RecordText_LostFocus();
  void HolderText_Change();
  void TeamText_Change();
  void DateText_Change();
  void PreviousCommand_Click();
  void NextCommand_Click();
  void GameCommand_Click();
  void SeasonCommand_Click();
  void SaveCommand_Click();
  void CancelCommand_Click();

  platform::Frame& RecordFrame{Ctl<platform::Frame>("RecordFrame")};
  platform::TextBox& RecordText{Ctl<platform::TextBox>("RecordText")};
  platform::TextBox& HolderText{Ctl<platform::TextBox>("HolderText")};
  platform::TextBox& TeamText{Ctl<platform::TextBox>("TeamText")};
  platform::TextBox& DateText{Ctl<platform::TextBox>("DateText")};
  platform::CommandButton& PreviousCommand{Ctl<platform::CommandButton>("PreviousCommand")};
  platform::CommandButton& NextCommand{Ctl<platform::CommandButton>("NextCommand")};
  platform::CommandButton& GameCommand{Ctl<platform::CommandButton>("GameCommand")};
  platform::CommandButton& SeasonCommand{Ctl<platform::CommandButton>("SeasonCommand")};
  platform::CommandButton& SaveCommand{Ctl<platform::CommandButton>("SaveCommand")};
  platform::CommandButton& CancelCommand{Ctl<platform::CommandButton>("CancelCommand")};

 protected:
  void Form_Activate() override;

 private:
  void Go(long entry);
  long entry_ = 1;
  bool showing_ = false;
};

}  // namespace zentor
