// The quick substitution: the players who may take the clicked lineup position, the clicked
// player's ratings and statistics, and a double click that puts a candidate in.
#pragma once

#include <vector>

#include "model/types.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture_box.h"

namespace zentor {

class QUICKSUB : public platform::Form {
 public:
  QUICKSUB();

  // The player numbers of the list's lines, in list order.
  const std::vector<Long>& QuickSubCandidates() const { return candidates_; }

  platform::Label& Label1{Ctl<platform::Label>("Label1")};
  platform::Image& Image1{Ctl<platform::Image>("Image1")};
  platform::Label& Label2{Ctl<platform::Label>("Label2")};
  platform::ListBox& List1{Ctl<platform::ListBox>("List1")};
  platform::CommandButton& Command1{Ctl<platform::CommandButton>("Command1")};
  // The text area of the ratings and statistics.
  platform::PictureBox& StatsPicture{Ctl<platform::PictureBox>("StatsPicture")};

 protected:
  void Form_Activate() override;

 private:
  void Command1_Click();
  void List1_DblClick();
  void ShowPlayer();

  std::vector<Long> candidates_;
};

}  // namespace zentor
