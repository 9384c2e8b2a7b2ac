// The game preferences: who coaches each side, speed, game type, box-score style, stadium,
// month and weather, zoom and kick-off of the coming game, and the display preferences. Other
// screens open it outside a game, where its OK only stores the display preferences.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace zentor {

// Holds the controls of the preferences screen as references and declares the handlers that fill
// and read them. The references are bound by name while the object is built, after the Form base,
// so the base must already own the named controls by then. GAMETEAMS shows the screen modally once
// its two teams are accepted, and starts the prepared game after the call returns. The chosen
// month passes between the private methods as a number, and quiet_ is the shared state that tells
// the screen's own settings from the user's clicks.
class GAMESETUP : public platform::Form {
 public:
  // The control rows have to be in place by the end of the base constructor, because the member
  // references below are initialised next, before the body of this constructor runs.
  GAMESETUP();

  // Draws the game's weather for the chosen month and stadium (unless drawn already or the
  // game has begun) and shows it.
  void SetWeather();

  // The string is the lookup key and has to equal the control's name in the layout. A misspelt
  // name still compiles, because it is only looked up at run time, so rename the layout row and
  // the string together. Being references, these members cannot be pointed at another control
  // later, and they leave the class without copy assignment.
  platform::Frame& Frame5{Ctl<platform::Frame>("Frame5")};
  // Option buttons carry a bool: GAMETEAMS selects one with SetValue(true) and tests Value()
  // directly.
  platform::OptionButton& LEAGUEOPTION{Ctl<platform::OptionButton>("LEAGUEOPTION")};
  platform::OptionButton& EXHIBITIONOPTION{Ctl<platform::OptionButton>("EXHIBITIONOPTION")};
  platform::Frame& Frame8{Ctl<platform::Frame>("Frame8")};
  platform::OptionButton& TraditionOption{Ctl<platform::OptionButton>("TraditionOption")};
  platform::OptionButton& ExpandedOption{Ctl<platform::OptionButton>("ExpandedOption")};
  platform::Frame& Frame11{Ctl<platform::Frame>("Frame11")};
  platform::ScrollBar& HScroll1{Ctl<platform::ScrollBar>("HScroll1")};
  platform::ScrollBar& HScroll2{Ctl<platform::ScrollBar>("HScroll2")};
  // Check boxes carry a number, not a bool. PACEFORM sets them to 0 or 1 and tests Value() == 1,
  // so keep to those values when storing or showing a preference.
  platform::CheckBox& ClickToHidePbpCheck{Ctl<platform::CheckBox>("ClickToHidePbpCheck")};
  platform::CheckBox& ShortPBPCheck{Ctl<platform::CheckBox>("ShortPBPCheck")};
  platform::CheckBox& PBPfontBoldCheck{Ctl<platform::CheckBox>("PBPfontBoldCheck")};
  // The choice in a combo box is read as a ListIndex counted from 0. It can be negative when
  // nothing is chosen, which is why the click handlers of the other game windows test for that
  // before they store it.
  platform::ComboBox& PBPFontList{Ctl<platform::ComboBox>("PBPFontList")};
  platform::CommandButton& Command3{Ctl<platform::CommandButton>("Command3")};
  platform::CommandButton& Command4{Ctl<platform::CommandButton>("Command4")};
  platform::Label& PBPlabel{Ctl<platform::Label>("PBPlabel")};
  platform::Frame& Frame1{Ctl<platform::Frame>("Frame1")};
  platform::OptionButton& VISITORCOMPUTER{Ctl<platform::OptionButton>("VISITORCOMPUTER")};
  platform::OptionButton& VISITORHUMAN{Ctl<platform::OptionButton>("VISITORHUMAN")};
  platform::Frame& Frame2{Ctl<platform::Frame>("Frame2")};
  platform::OptionButton& HOMECOMPUTER{Ctl<platform::OptionButton>("HOMECOMPUTER")};
  platform::OptionButton& HOMEHUMAN{Ctl<platform::OptionButton>("HOMEHUMAN")};

  platform::Label& Label1{Ctl<platform::Label>("Label1")};
  platform::ListBox& List1{Ctl<platform::ListBox>("List1")};
  platform::Frame& Frame3{Ctl<platform::Frame>("Frame3")};
  // The six month buttons stand in season order, August to January, the order in which ChosenMonth
  // numbers them from 1 to 6. October, for example, is 3, not its calendar number 10.
  platform::OptionButton& AUGUSTOPTION{Ctl<platform::OptionButton>("AUGUSTOPTION")};
  platform::OptionButton& SEPTEMBEROPTION{Ctl<platform::OptionButton>("SEPTEMBEROPTION")};
  platform::OptionButton& OCTOBEROPTION{Ctl<platform::OptionButton>("OCTOBEROPTION")};
  platform::OptionButton& NOVEMBEROPTION{Ctl<platform::OptionButton>("NOVEMBEROPTION")};
  platform::OptionButton& DECEMBEROPTION{Ctl<platform::OptionButton>("DECEMBEROPTION")};
  platform::OptionButton& JANUARYOPTION{Ctl<platform::OptionButton>("JANUARYOPTION")};
  platform::Frame& Frame7{Ctl<platform::Frame>("Frame7")};
  platform::OptionButton& RECEIVE1STHALF{Ctl<platform::OptionButton>("RECEIVE1STHALF")};
  platform::OptionButton& KICKOFF1ST{Ctl<platform::OptionButton>("KICKOFF1ST")};
  platform::Frame& Frame6{Ctl<platform::Frame>("Frame6")};
  platform::Label& TEMPLABEL{Ctl<platform::Label>("TEMPLABEL")};
  platform::Label& WINDLABEL{Ctl<platform::Label>("WINDLABEL")};
  platform::Label& PRECIPLABEL{Ctl<platform::Label>("PRECIPLABEL")};
  platform::Frame& Frame9{Ctl<platform::Frame>("Frame9")};
  platform::CheckBox& BOTHDEFENSECheck{Ctl<platform::CheckBox>("BOTHDEFENSECheck")};
  platform::CheckBox& BOTHOFFENSECheck{Ctl<platform::CheckBox>("BOTHOFFENSECheck")};
  platform::Label& HOMEFIELDLABEL{Ctl<platform::Label>("HOMEFIELDLABEL")};
  platform::Label& SPREADLABEL{Ctl<platform::Label>("SPREADLABEL")};
  platform::Frame& Frame4{Ctl<platform::Frame>("Frame4")};
  platform::OptionButton& INSTANTOPTION{Ctl<platform::OptionButton>("INSTANTOPTION")};
  platform::OptionButton& REGULAROPTION{Ctl<platform::OptionButton>("REGULAROPTION")};
  platform::Frame& Frame12{Ctl<platform::Frame>("Frame12")};
  platform::ComboBox& OpeningFontCheck{Ctl<platform::ComboBox>("OpeningFontCheck")};
  platform::ComboBox& OpeningLeadersList{Ctl<platform::ComboBox>("OpeningLeadersList")};
  platform::CheckBox& DISABLEINTERNET{Ctl<platform::CheckBox>("DISABLEINTERNET")};
  platform::CommandButton& TickerCommand{Ctl<platform::CommandButton>("TickerCommand")};
  platform::Label& ipLabel{Ctl<platform::Label>("ipLabel")};
  platform::CommandButton& Command1{Ctl<platform::CommandButton>("Command1")};
  platform::CommandButton& Command2{Ctl<platform::CommandButton>("Command2")};

  platform::Frame& PlayClockFrame{Ctl<platform::Frame>("PlayClockFrame")};
  platform::CheckBox& PlayClockCheck{Ctl<platform::CheckBox>("PlayClockCheck")};
  platform::ComboBox& OffenseList{Ctl<platform::ComboBox>("OffenseList")};
  platform::ComboBox& DefenseList{Ctl<platform::ComboBox>("DefenseList")};
  platform::Frame& Frame10{Ctl<platform::Frame>("Frame10")};
  platform::ComboBox& DisplayList{Ctl<platform::ComboBox>("DisplayList")};
  platform::ComboBox& FontList{Ctl<platform::ComboBox>("FontList")};
  platform::CheckBox& PlayerFontBoldCheck{Ctl<platform::CheckBox>("PlayerFontBoldCheck")};
  platform::ComboBox& PlayerLabelBorderList{Ctl<platform::ComboBox>("PlayerLabelBorderList")};
  platform::ComboBox& ScreenTabFont{Ctl<platform::ComboBox>("ScreenTabFont")};
  platform::CheckBox& UniformCheck{Ctl<platform::CheckBox>("UniformCheck")};
  platform::CheckBox& EndZoneCheck{Ctl<platform::CheckBox>("EndZoneCheck")};
  platform::CheckBox& OffensiveStatsCheck{Ctl<platform::CheckBox>("OffensiveStatsCheck")};
  platform::CheckBox& DefensiveStatsCheck{Ctl<platform::CheckBox>("DefensiveStatsCheck")};
  platform::CheckBox& HideCheck{Ctl<platform::CheckBox>("HideCheck")};
  platform::CheckBox& TeamTdCheck{Ctl<platform::CheckBox>("TeamTdCheck")};
  platform::CheckBox& SoundCheck{Ctl<platform::CheckBox>("SoundCheck")};
  platform::CheckBox& WhistleCheck{Ctl<platform::CheckBox>("WhistleCheck")};
  platform::CheckBox& DelayReveailingPenaltiesCheck{Ctl<platform::CheckBox>("DelayReveailingPenaltiesCheck")};
  platform::CheckBox& ChalkboardCheck{Ctl<platform::CheckBox>("ChalkboardCheck")};
  platform::CheckBox& DisplayInsetCheck{Ctl<platform::CheckBox>("DisplayInsetCheck")};
  platform::ScrollBar& VideoScroll{Ctl<platform::ScrollBar>("VideoScroll")};
  platform::ComboBox& ZOOMCombo{Ctl<platform::ComboBox>("ZOOMCombo")};
  platform::CommonDialog& CommonDialog1{Ctl<platform::CommonDialog>("CommonDialog1")};

 protected:
  // In GAMETEAMS the load hook does the lasting set-up, such as pictures and column widths, while
  // the activate hook refreshes what depends on the current game. Keep the same split here, so
  // that values from an earlier game are not left on the screen.
  void Form_Load() override;
  void Form_Activate() override;
  // The cancel argument is a reference, so an override can pass an answer back to its caller. The
  // unloadMode value tells how the closing came about; GAMETEAMS compares it with
  // kUnloadFromCloseBox to pick out the window's close box.
  void Form_QueryUnload(bool& cancel, int unloadMode) override;

 private:
  // The click handlers are private, so they have to be connected from inside the class, as the
  // GAMETEAMS constructor does with lambdas that capture the form.
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void TickerCommand_Click();
  // Takes the month as an argument, so one handler can serve the whole row of month buttons.
  void Month_Click(long month);
  void List1_DblClick();
  void FillLists();
  void ShowPreferences();
  void StorePreferences();
  void ShowWeather();
  void ShowSample();
  // The colour dialog for one of the play-by-play colours.
  void ChooseColour(Long& colour);
  // The month of the option chosen: 1 August .. 6 January, 0 none.
  long ChosenMonth();
  // The setting counterpart of ChosenMonth. A number passed here should follow the same count,
  // with 1 for August and 6 for January.
  void ChooseMonth(long month);

  // Starts false, so clicks count from the beginning. Code that raises the flag has to lower it
  // again when it has finished, or later clicks by the user would be taken for the screen's own.
  bool quiet_ = false;  // options set by the screen itself, not by a click
};

}  // namespace zentor
