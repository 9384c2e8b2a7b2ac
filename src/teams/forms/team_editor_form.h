// MODIFYTEAMMENU: the identity and look of the team in slot `TeamSlot`: names, type, year,
// penalty and schedule-strength levels, home park, internet coach, colours, logo, field and
// end-zone pictures and the touchdown song. FormMode "CREATETEAM" makes a new team at the
// chosen empty location and writes it; "MODIFYTEAM" (and the roster screen) edit the team in
// memory and leave the saving to the caller.
#pragma once

#include <string>

#include "model/types.h"
#include "platform/controls.h"
#include "platform/file_lists.h"
#include "platform/form.h"
#include "platform/tab_control.h"

namespace zentor {

class MODIFYTEAMMENU : public platform::Form {
 public:
  MODIFYTEAMMENU();

  platform::TabControl& SSTab1{Ctl<platform::TabControl>("SSTab1")};
  // Team
  platform::TextBox& CITY{Ctl<platform::TextBox>("CITY")};
  platform::TextBox& NICKNAME{Ctl<platform::TextBox>("NICKNAME")};
  platform::TextBox& ABBREVIATION{Ctl<platform::TextBox>("ABBREVIATION")};
  platform::TextBox& YEARTEXT{Ctl<platform::TextBox>("YEARTEXT")};
  platform::Label& PENALTYLABEL{Ctl<platform::Label>("PENALTYLABEL")};
  platform::ScrollBar& PENALTYSCROLL{Ctl<platform::ScrollBar>("PENALTYSCROLL")};
  platform::Label& SKEDLABEL{Ctl<platform::Label>("SKEDLABEL")};
  platform::ScrollBar& SKEDSCROLL{Ctl<platform::ScrollBar>("SKEDSCROLL")};
  platform::OptionButton& Option1{Ctl<platform::OptionButton>("Option1")};
  platform::OptionButton& Option2{Ctl<platform::OptionButton>("Option2")};
  platform::OptionButton& Option3{Ctl<platform::OptionButton>("Option3")};
  platform::ListBox& PARKLIST{Ctl<platform::ListBox>("PARKLIST")};
  // Internet coach
  platform::TextBox& CoachText{Ctl<platform::TextBox>("CoachText")};
  platform::TextBox& AddressText{Ctl<platform::TextBox>("AddressText")};
  platform::TextBox& CityAddressText{Ctl<platform::TextBox>("CityAddressText")};
  platform::TextBox& StateText{Ctl<platform::TextBox>("StateText")};
  platform::TextBox& ZipText{Ctl<platform::TextBox>("ZipText")};
  platform::TextBox& PhoneText{Ctl<platform::TextBox>("PhoneText")};
  platform::TextBox& EmailText{Ctl<platform::TextBox>("EmailText")};
  // Colours: Shape1/Shape2 the home text and background, Shape3/Shape4 the road ones.
  platform::Label& HOMELABEL{Ctl<platform::Label>("HOMELABEL")};
  platform::Label& ROADLABEL{Ctl<platform::Label>("ROADLABEL")};
  platform::Shape& Shape1{Ctl<platform::Shape>("Shape1")};
  platform::Shape& Shape2{Ctl<platform::Shape>("Shape2")};
  platform::Shape& Shape3{Ctl<platform::Shape>("Shape3")};
  platform::Shape& Shape4{Ctl<platform::Shape>("Shape4")};
  platform::CommandButton& Command3{Ctl<platform::CommandButton>("Command3")};
  platform::CommandButton& Command4{Ctl<platform::CommandButton>("Command4")};
  platform::CommandButton& Command5{Ctl<platform::CommandButton>("Command5")};
  platform::CommandButton& Command6{Ctl<platform::CommandButton>("Command6")};
  platform::CommonDialog& CommonDialog1{Ctl<platform::CommonDialog>("CommonDialog1")};
  // Pictures
  platform::FileList& LOGOFILE{Ctl<platform::FileList>("LOGOFILE")};
  platform::Image& LOGOImage{Ctl<platform::Image>("LOGOImage")};
  platform::CommandButton& Command2{Ctl<platform::CommandButton>("Command2")};
  platform::ControlArray<platform::FileList>& EndZoneFile{Arr<platform::FileList>("EndZoneFile")};
  platform::ControlArray<platform::Image>& EndZoneImage{Arr<platform::Image>("EndZoneImage")};
  platform::ControlArray<platform::CommandButton>& UseEndZone{Arr<platform::CommandButton>("UseEndZone")};
  platform::CommandButton& Command8{Ctl<platform::CommandButton>("Command8")};
  platform::CommandButton& Command12{Ctl<platform::CommandButton>("Command12")};
  platform::ControlArray<platform::FileList>& FieldFile{Arr<platform::FileList>("FieldFile")};
  platform::ControlArray<platform::Image>& FieldImage{Arr<platform::Image>("FieldImage")};
  platform::ControlArray<platform::CommandButton>& UseField{Arr<platform::CommandButton>("UseField")};
  platform::CommandButton& Command9{Ctl<platform::CommandButton>("Command9")};
  platform::CommandButton& Command10{Ctl<platform::CommandButton>("Command10")};
  platform::CommandButton& Command11{Ctl<platform::CommandButton>("Command11")};
  platform::FileList& VerticalEndZoneFile{Ctl<platform::FileList>("VerticalEndZoneFile")};
  platform::Image& VerticalEndZoneImage{Ctl<platform::Image>("VerticalEndZoneImage")};
  platform::CommandButton& UseVerticalEndZone{Ctl<platform::CommandButton>("UseVerticalEndZone")};
  platform::CommandButton& DeleteVerticalEndzone{Ctl<platform::CommandButton>("DeleteVerticalEndzone")};
  // Touchdown song
  platform::FileList& WavFile{Ctl<platform::FileList>("WavFile")};
  platform::CommandButton& Command7{Ctl<platform::CommandButton>("Command7")};
  platform::Label& FightSongLabel{Ctl<platform::Label>("FightSongLabel")};
  platform::CommandButton& SAVECommand{Ctl<platform::CommandButton>("SAVECommand")};
  platform::CommandButton& Command1{Ctl<platform::CommandButton>("Command1")};

  // Save: checks what was typed, stores it and hides; false (the editor stays open) when a
  // typed value is refused.
  bool SAVECommand_Click();
  void Command1_Click();

 protected:
  void Form_Activate() override;
  void Form_QueryUnload(bool& cancel, int unloadMode) override;

 private:
  void PENALTYSCROLL_Change();
  void SKEDSCROLL_Change();
  // The colour buttons: 1 home text, 2 home background, 3 road text, 4 road background.
  void ColorCommand_Click(int which);
  void LOGOFILE_Click();
  void LOGOImage_Click();
  void Command2_Click();
  void EndZoneFile_Click(int index);
  void UseEndZone_Click(int index);
  void FieldFile_Click(int index);
  void UseField_Click(int index);
  void VerticalEndZoneFile_Click();
  void UseVerticalEndZone_Click();
  // The delete buttons: end zones 1..2, fields 1..3 and the vertical end zone.
  void DeleteEndZone(int index);
  void DeleteField(int index);
  void DeleteVerticalEndzone_Click();
  void WavFile_DblClick();
  void Command7_Click();
  void FightSongLabel_Click();
  void ShowColors();
  void ShowPictures();
  // The picture a file list has highlighted, shown in its preview.
  void Preview(platform::FileList& list, platform::Image& image);
  // Stores the highlighted file of `list` in `field` when it fits; the message otherwise.
  template <std::size_t N>
  bool StoreHighlighted(platform::FileList& list, FixedText<N>& field, const char* nothing_highlighted);

  std::string previewedLogo_;
};

}  // namespace zentor
