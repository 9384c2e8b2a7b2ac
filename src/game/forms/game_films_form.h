// Game films: the list of the league's saved films ("Zentor Game Films") and the film window
// ("GAME FILM") that replays one play by play.
#pragma once

#include "platform/controls.h"
#include "platform/file_lists.h"
#include "platform/form.h"
#include "platform/picture_box.h"

namespace zentor {

class FBGAMEFILMS : public platform::Form {
 public:
  FBGAMEFILMS();

  void ViewCommand_Click();
  void Command2_Click();
  void Command1_Click();

  platform::Label& Label1{Ctl<platform::Label>("Label1")};
  platform::FileList& File1{Ctl<platform::FileList>("File1")};
  platform::CommandButton& ViewCommand{Ctl<platform::CommandButton>("ViewCommand")};
  platform::CommandButton& Command2{Ctl<platform::CommandButton>("Command2")};
  platform::CommandButton& Command1{Ctl<platform::CommandButton>("Command1")};
  platform::Image& Image1{Ctl<platform::Image>("Image1")};

 protected:
  void Form_Load() override;
  void Form_Activate() override;
};

class FBFILM : public platform::Form {
 public:
  FBFILM();

  // Shows the current play (kept within 1..FilmLineCount).
  void ShowPlay();
  long CurrentPlay() const { return current_; }

  void FirstPlayCommand_Click();
  void LastPlayCommand_Click();
  void PreviousPlayCommand_Click();
  void NextPlayCommand_Click();
  void Command1_Click();
  void HScroll_Change();

  // The film's text is printed here, above the controls.
  platform::PictureBox& FilmPicture{Ctl<platform::PictureBox>("FilmPicture")};
  platform::Label& PlayLabel{Ctl<platform::Label>("PlayLabel")};
  platform::CommandButton& Command1{Ctl<platform::CommandButton>("Command1")};
  platform::CommandButton& FirstPlayCommand{Ctl<platform::CommandButton>("FirstPlayCommand")};
  platform::CommandButton& LastPlayCommand{Ctl<platform::CommandButton>("LastPlayCommand")};
  platform::CommandButton& PreviousPlayCommand{Ctl<platform::CommandButton>("PreviousPlayCommand")};
  platform::CommandButton& NextPlayCommand{Ctl<platform::CommandButton>("NextPlayCommand")};
  platform::ScrollBar& HScroll{Ctl<platform::ScrollBar>("HScroll")};

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void GoTo(long play);
  long current_ = 1;
};

}  // namespace zentor
