// The chalkboard: a second field window, laid out like the game screen's field with the
// markers of both lineups, the first-down line, end zones, goal posts and the ball.
#pragma once

#include "platform/control_array.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture_box.h"

namespace zentor {

class FBChalkboard : public platform::Form {
 public:
  FBChalkboard();

  platform::PictureBox& FieldPicture{Ctl<platform::PictureBox>("FieldPicture")};
  platform::ControlArray<platform::PictureBox>& Olab{Arr<platform::PictureBox>("Olab")};
  platform::ControlArray<platform::PictureBox>& Dlab{Arr<platform::PictureBox>("Dlab")};
  platform::ControlArray<platform::Label>& OlabText{Arr<platform::Label>("OlabText")};
  platform::ControlArray<platform::Label>& DlabText{Arr<platform::Label>("DlabText")};
  platform::Line& FirstDownLine{Ctl<platform::Line>("FirstDownLine")};
  platform::ControlArray<platform::Image>& EndZoneImage{Arr<platform::Image>("EndZoneImage")};
  platform::Label& DownMarker{Ctl<platform::Label>("DownMarker")};
  platform::Shape& GoalPostLeft{Ctl<platform::Shape>("GoalPostLeft")};
  platform::Shape& GoalPostRight{Ctl<platform::Shape>("GoalPostRight")};
  platform::ControlArray<platform::Label>& Ostat{Arr<platform::Label>("Ostat")};
  platform::ControlArray<platform::Label>& Dstat{Arr<platform::Label>("Dstat")};
  platform::Shape& Fball{Ctl<platform::Shape>("Fball")};
  platform::Image& Image1{Ctl<platform::Image>("Image1")};

 protected:
  void Form_Load() override;
};

}  // namespace zentor
