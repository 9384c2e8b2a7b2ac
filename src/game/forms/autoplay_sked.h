// The automatic-play screen: the week's games of the schedule with their results, chosen for
// automatic play and played one after another, with the standings below.
#pragma once

#include "game/autoplay.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/grid.h"
#include "platform/tab_control.h"

namespace zentor {

class AUTOPLAYSKED : public platform::Form, private AutoplayView {
 public:
  AUTOPLAYSKED();

  // The week grid and the standings grid, redrawn from the schedule and the team records.
  void DisplaySked();
  void DisplayAutoplayStandings();
  // Hides the screen (the automatic-play logic does before a game it shows).
  void Hide() override { platform::Form::Hide(); }

  platform::Frame& Frame1{Ctl<platform::Frame>("Frame1")};
  platform::CommandButton& Command1{Ctl<platform::CommandButton>("Command1")};
  platform::CommandButton& Command2{Ctl<platform::CommandButton>("Command2")};
  platform::CommandButton& Command3{Ctl<platform::CommandButton>("Command3")};
  platform::CommandButton& Command4{Ctl<platform::CommandButton>("Command4")};
  platform::CommandButton& Command5{Ctl<platform::CommandButton>("Command5")};
  platform::CommandButton& Command6{Ctl<platform::CommandButton>("Command6")};
  platform::CommandButton& Command7{Ctl<platform::CommandButton>("Command7")};
  platform::CommandButton& Command8{Ctl<platform::CommandButton>("Command8")};
  platform::CommandButton& Command9{Ctl<platform::CommandButton>("Command9")};
  platform::CheckBox& TickerCheck{Ctl<platform::CheckBox>("TickerCheck")};
  platform::Label& Label1{Ctl<platform::Label>("Label1")};
  platform::Image& Image1{Ctl<platform::Image>("Image1")};
  platform::Image& Image4{Ctl<platform::Image>("Image4")};
  platform::Image& Image5{Ctl<platform::Image>("Image5")};
  platform::Grid& Grid{Ctl<platform::Grid>("Grid")};
  platform::TabControl& StandTab{Ctl<platform::TabControl>("StandTab")};
  platform::Grid& StandList{Ctl<platform::Grid>("StandList")};
  platform::Timer& Timer1{Ctl<platform::Timer>("Timer1")};

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Resize() override;

 private:
  // What the automatic-play logic asks of its screen.
  void Redraw() override;
  void SetBusy(bool busy) override;
  void ShowReport() override;

  void Command1_Click();
  void Command6_Click();
  void Command7_Click();
  void Grid_Click();
  void Timer1_Timer();
  void SizeColumns();
  // Draws what a redraw left for later, once no further game follows at once.
  void FinishRedraw();

  int busyDepth_ = 0;
  int previousPointer_ = 0;
  double lastDrawn_ = -1;  // time of day of the last redraw
  bool redrawPending_ = false;
};

}  // namespace zentor
