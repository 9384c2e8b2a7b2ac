// The team selection screen: the kind of game and the visiting and home teams, picked from
// the league's team list on two tabs of division grids.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/grid.h"
#include "platform/tab_control.h"

namespace zentor {

class GAMETEAMS : public platform::Form {
 public:
  GAMETEAMS();

  // Rebuilds the team grids and division captions of the tab shown.
  void RemakeTeamList();

  platform::Label& LEAGUETEXT{Ctl<platform::Label>("LEAGUETEXT")};
  platform::Label& PLAYERTEXT{Ctl<platform::Label>("PLAYERTEXT")};
  platform::Label& Label7{Ctl<platform::Label>("Label7")};
  platform::TabControl& SSTab1{Ctl<platform::TabControl>("SSTab1")};
  platform::ControlArray<platform::TextBox>& DivLabel{Arr<platform::TextBox>("DivLabel")};
  platform::ControlArray<platform::Grid>& TeamList{Arr<platform::Grid>("TeamList")};
  platform::Image& Image1{Ctl<platform::Image>("Image1")};
  platform::Image& Image2{Ctl<platform::Image>("Image2")};
  platform::Image& Image3{Ctl<platform::Image>("Image3")};
  platform::Image& Image4{Ctl<platform::Image>("Image4")};
  platform::Frame& Frame1{Ctl<platform::Frame>("Frame1")};
  platform::OptionButton& Option1{Ctl<platform::OptionButton>("Option1")};
  platform::OptionButton& Option2{Ctl<platform::OptionButton>("Option2")};
  platform::OptionButton& Option3{Ctl<platform::OptionButton>("Option3")};
  platform::CommandButton& Command1{Ctl<platform::CommandButton>("Command1")};
  platform::CommandButton& Command2{Ctl<platform::CommandButton>("Command2")};
  platform::CommandButton& Command3{Ctl<platform::CommandButton>("Command3")};
  platform::CommandButton& Command4{Ctl<platform::CommandButton>("Command4")};

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(bool& cancel, int unloadMode) override;

 private:
  // What a repaint of the screen resets: labels, both choices and the grids.
  void Form_Paint();
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void LEAGUETEXT_Click();
  void SSTab1_Click();
  void TeamList_MouseDown(int index);
  void TakeTeam(bool visitor);

  int clickedGrid_ = 0;  // the team grid last pressed, 0 none
};

}  // namespace zentor
