// PARKFORM: the stadium table shared by every league of the program folder. Edits go into the
// stadiums in memory as they are made; "&Save  Changes" writes the stadium file, "&Cancel"
// reads it back.
#pragma once

#include <vector>

#include "platform/controls.h"
#include "platform/form.h"

namespace zentor {

class PARKFORM : public platform::Form {
 public:
  PARKFORM();

  // The current stadium into the controls.
  void ShowPark();
  long CurrentPark() const { return current_; }

  platform::ListBox& PARKLIST{Ctl<platform::ListBox>("PARKLIST")};
  platform::TextBox& STADIUMTEXT{Ctl<platform::TextBox>("STADIUMTEXT")};
  platform::TextBox& CITYTEXT{Ctl<platform::TextBox>("CITYTEXT")};
  platform::ListBox& SurfaceList{Ctl<platform::ListBox>("SurfaceList")};
  platform::Label& PrecipLabel{Ctl<platform::Label>("PrecipLabel")};
  platform::ScrollBar& PRECIPSCROLL{Ctl<platform::ScrollBar>("PRECIPSCROLL")};
  platform::Label& WindLabel{Ctl<platform::Label>("WindLabel")};
  platform::ScrollBar& WINDSCROLL{Ctl<platform::ScrollBar>("WINDSCROLL")};
  platform::Label& AdvantageLabel{Ctl<platform::Label>("AdvantageLabel")};
  platform::ScrollBar& ADVANTAGESCROLL{Ctl<platform::ScrollBar>("ADVANTAGESCROLL")};
  platform::Frame& TemperatureFrame{Ctl<platform::Frame>("TemperatureFrame")};
  platform::Label& AugLabel{Ctl<platform::Label>("AugLabel")};
  platform::ScrollBar& AUGSCROLL{Ctl<platform::ScrollBar>("AUGSCROLL")};
  platform::Label& SepLabel{Ctl<platform::Label>("SepLabel")};
  platform::ScrollBar& SEPSCROLL{Ctl<platform::ScrollBar>("SEPSCROLL")};
  platform::Label& OctLabel{Ctl<platform::Label>("OctLabel")};
  platform::ScrollBar& OCTSCROLL{Ctl<platform::ScrollBar>("OCTSCROLL")};
  platform::Label& NovLabel{Ctl<platform::Label>("NovLabel")};
  platform::ScrollBar& NOVSCROLL{Ctl<platform::ScrollBar>("NOVSCROLL")};
  platform::Label& DecLabel{Ctl<platform::Label>("DecLabel")};
  platform::ScrollBar& DECSCROLL{Ctl<platform::ScrollBar>("DECSCROLL")};
  platform::Label& JanLabel{Ctl<platform::Label>("JanLabel")};
  platform::ScrollBar& JANSCROLL{Ctl<platform::ScrollBar>("JANSCROLL")};
  platform::CommandButton& AddCommand{Ctl<platform::CommandButton>("AddCommand")};
  platform::CommandButton& SaveCommand{Ctl<platform::CommandButton>("SaveCommand")};
  platform::CommandButton& CancelCommand{Ctl<platform::CommandButton>("CancelCommand")};

 protected:
  void Form_Load() override;

 private:
  void FillParkList();
  void PARKLIST_Click();
  void STADIUMTEXT_Change();
  void CITYTEXT_Change();
  void SurfaceList_Click();
  void MonthScroll_Change(int month);
  void LevelScroll_Change();
  void AddCommand_Click();
  void SaveCommand_Click();
  void CancelCommand_Click();
  // The scroll bar and label of month 1 (August) .. 6 (January).
  platform::ScrollBar& MonthScroll(int month);
  platform::Label& MonthLabel(int month);
  void StoreControls();

  long current_ = 1;
  std::vector<long> order_;  // list line -> stadium number
  bool showing_ = false;     // set while a stadium is put into the controls
};

}  // namespace zentor
