// The "Game Over" dialog: the final score, the box score and play-by-play in the report viewer,
// the game film, and the box score or the game data mailed to the league's members.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"

namespace zentor {

class GAMEDONEFORM : public platform::Form {
 public:
  GAMEDONEFORM();

  // The height (twips) the end of the game asks for; it takes effect when the dialog shows.
  void SetWantedHeight(long twips) { wanted_height_ = twips; }

  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void Command5_Click();
  void Option1_Click();
  void Option2_Click();
  void SendBoxScoreCommand_Click();
  void StatisticianCommand_Click();

  platform::Label& Label1{Ctl<platform::Label>("Label1")};
  platform::Label& Label2{Ctl<platform::Label>("Label2")};
  platform::Label& Label3{Ctl<platform::Label>("Label3")};
  platform::Label& Label4{Ctl<platform::Label>("Label4")};
  platform::Shape& Shape1{Ctl<platform::Shape>("Shape1")};
  platform::Image& Image1{Ctl<platform::Image>("Image1")};
  platform::Frame& Frame1{Ctl<platform::Frame>("Frame1")};
  platform::OptionButton& Option1{Ctl<platform::OptionButton>("Option1")};
  platform::OptionButton& Option2{Ctl<platform::OptionButton>("Option2")};
  platform::CommandButton& Command2{Ctl<platform::CommandButton>("Command2")};
  platform::CommandButton& Command3{Ctl<platform::CommandButton>("Command3")};
  platform::CommandButton& Command4{Ctl<platform::CommandButton>("Command4")};
  platform::CommandButton& Command5{Ctl<platform::CommandButton>("Command5")};
  platform::Frame& EmailFrame{Ctl<platform::Frame>("EmailFrame")};
  platform::CommandButton& SendBoxScoreCommand{Ctl<platform::CommandButton>("SendBoxScoreCommand")};
  platform::CommandButton& StatisticianCommand{Ctl<platform::CommandButton>("StatisticianCommand")};
  platform::CommandButton& Command1{Ctl<platform::CommandButton>("Command1")};

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(bool& cancel, int unloadMode) override;

 private:
  // Writes the report file and shows the viewer over the dialog.
  void ShowReport(const std::vector<std::string>& lines, std::string_view kind);
  // The dialog closes: the playoff winner named, the game ended, the dialog hidden.
  void ExitDialog();
  long wanted_height_ = 0;
  bool closing_ = false;
};

}  // namespace zentor
