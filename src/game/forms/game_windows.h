// Four small windows of the game screen: the audible setup, the offensive pace, the ten-minute
// ticker and the in-game message window.
#pragma once

#include <string>

#include "platform/controls.h"
#include "platform/form.h"

namespace zentor {

// Which play the quarterback changes to when the defence shows a given look.
class FBAUDIBLE : public platform::Form {
 public:
  FBAUDIBLE();

  platform::Label& AUDIBLELabel{Ctl<platform::Label>("AUDIBLELabel")};
  platform::ControlArray<platform::ComboBox>& AudibleList{Arr<platform::ComboBox>("AudibleList")};
  platform::ControlArray<platform::Label>& PlayLabel{Arr<platform::Label>("PlayLabel")};
  platform::CommandButton& Command1{Ctl<platform::CommandButton>("Command1")};
  platform::CommandButton& Command2{Ctl<platform::CommandButton>("Command2")};

 protected:
  void Form_Activate() override;

 private:
  void AudibleList_Click(int index);
  void Command1_Click();
  void Command2_Click();
  bool filling_ = false;
};

// How fast each side runs its plays, and whether it sees the clock dialog.
class PACEFORM : public platform::Form {
 public:
  PACEFORM();

  platform::Frame& Frame1{Ctl<platform::Frame>("Frame1")};
  platform::Frame& Frame2{Ctl<platform::Frame>("Frame2")};
  platform::ListBox& List1{Ctl<platform::ListBox>("List1")};
  platform::ListBox& List2{Ctl<platform::ListBox>("List2")};
  platform::ControlArray<platform::CheckBox>& ShowClockCheck{Arr<platform::CheckBox>("ShowClockCheck")};
  platform::CommandButton& CANCELCommand{Ctl<platform::CommandButton>("CANCELCommand")};

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void PaceList_Click(long side);
  void CANCELCommand_Click();
  bool filling_ = false;
};

// The scores of the week's other games, shown before a game.
class TICKERFORM : public platform::Form {
 public:
  TICKERFORM();

  platform::Label& SCORELABEL{Ctl<platform::Label>("SCORELABEL")};
  platform::Label& TIMELABEL{Ctl<platform::Label>("TIMELABEL")};
  platform::Label& LASTSCORELABEL{Ctl<platform::Label>("LASTSCORELABEL")};
  platform::CommandButton& Command1{Ctl<platform::CommandButton>("Command1")};
};

// A short announcement of the game (MessageText). With nobody to answer it (two computer
// coaches, or an internet game) it closes by itself after a delay that grows with GameSpeed.
class MSGVORN : public platform::Form {
 public:
  MSGVORN();

  platform::Label& Label1{Ctl<platform::Label>("Label1")};
  platform::CommandButton& Command1{Ctl<platform::CommandButton>("Command1")};

 protected:
  void Form_Activate() override;
  void Form_KeyPress(int& key) override;

 private:
  void Command1_Click();
};

// The seconds an automatic message stays up at a game speed.
double MessageWindowDelay(long game_speed);

}  // namespace zentor
