// The team match-up analysis: the offence's platoon against the defence's, man to man, by zone
// and in run blocking, each rating a word of the grade scale.
#pragma once

#include <string>

#include "game/matchup_analysis.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/grid.h"

namespace zentor {

class FBMATCH : public platform::Form {
 public:
  FBMATCH();

  // Rates the offence's units and fills the three grids for the analysed platoons.
  void FillMatchupGrids();
  // The game screen's play clock, shown on the window's own label.
  void ShowPlayClock(const std::string& text);
  const MatchupSides& Sides() const { return sides_; }

  platform::Frame& TeamFrame(int index) { return Arr<platform::Frame>("TeamFrame")(index); }
  platform::Label& Label9{Ctl<platform::Label>("Label9")};
  platform::ListBox& TempOplatList{Ctl<platform::ListBox>("TempOplatList")};
  platform::ListBox& TempDplatList{Ctl<platform::ListBox>("TempDplatList")};
  platform::Grid& RunGrid{Ctl<platform::Grid>("RunGrid")};
  platform::Grid& ZoneGrid{Ctl<platform::Grid>("ZoneGrid")};
  platform::Grid& CoverGrid{Ctl<platform::Grid>("CoverGrid")};
  platform::Label& PlayClockLabel{Ctl<platform::Label>("PlayClockLabel")};
  platform::CommandButton& Command1{Ctl<platform::CommandButton>("Command1")};

 protected:
  void Form_Activate() override;

 private:
  void Command1_Click();
  void TempOplatList_Click();
  void TempDplatList_Click();

  MatchupSides sides_;
  bool filling_ = false;
};

}  // namespace zentor
