// RULESMENU: the league rules of the active league. List choices take effect in memory at
// once; "&Save Changes" checks what was typed and writes the rules only when all of it is
// valid; "&Cancel" reads the stored rules back.
#pragma once

#include "league/rules_menu.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace zentor {

// Each control member is a reference found by name while the form is constructed. The Form base
// receives the layout first and the members are bound after it, so every name used here must have
// a row in that layout, with the same control type.
class RULESMENU : public platform::Form {
 public:
  RULESMENU();

  // Every control as a value, and the reverse.
  RulesScreenValues Values();
  // Overwrites every input on the form, including unsaved typing.
  void ShowValues(const RulesScreenValues& values);

  platform::Label& FolderLabel{Ctl<platform::Label>("FolderLabel")};
  // The rules year, kept as text until the form is saved.
  platform::TextBox& Text1{Ctl<platform::TextBox>("Text1")};
  // The season length, also kept as text.
  platform::TextBox& Text2{Ctl<platform::TextBox>("Text2")};
  platform::ComboBox& MinuteList{Ctl<platform::ComboBox>("MinuteList")};
  platform::ComboBox& ChallengeList{Ctl<platform::ComboBox>("ChallengeList")};
  platform::CheckBox& HomefieldCheck{Ctl<platform::CheckBox>("HomefieldCheck")};
  platform::ComboBox& HomefieldList{Ctl<platform::ComboBox>("HomefieldList")};
  platform::CheckBox& INJURYRULECHECK{Ctl<platform::CheckBox>("INJURYRULECHECK")};
  // Unlike the other lists it does not change the rules when clicked; it counts on saving.
  platform::ComboBox& InjuryList{Ctl<platform::ComboBox>("InjuryList")};
  platform::CheckBox& SalaryCheck{Ctl<platform::CheckBox>("SalaryCheck")};
  // The salary cap in thousands, so 1000 means one million dollars.
  platform::TextBox& SALARYTEXT{Ctl<platform::TextBox>("SALARYTEXT")};
  // Index 1 is the pro league, 2 the draft league and 3 the college league.
  platform::ControlArray<platform::OptionButton>& LeagueOption{Arr<platform::OptionButton>("LeagueOption")};
  platform::CheckBox& OvertimeCheck{Ctl<platform::CheckBox>("OvertimeCheck")};
  platform::CheckBox& HighSchoolCheck{Ctl<platform::CheckBox>("HighSchoolCheck")};
  platform::CheckBox& AudibleCheck{Ctl<platform::CheckBox>("AudibleCheck")};
  platform::CheckBox& TICKERCHECK{Ctl<platform::CheckBox>("TICKERCHECK")};
  platform::CheckBox& TwoPointCheck{Ctl<platform::CheckBox>("TwoPointCheck")};
  platform::CheckBox& GameRestCheck{Ctl<platform::CheckBox>("GameRestCheck")};
  // Index 1 is the kick spot (LINE+7), 2 the scrimmage line (LINE) and 3 the 20 yard line (20).
  platform::ControlArray<platform::OptionButton>& MissOption{Arr<platform::OptionButton>("MissOption")};
  // Index 1 is the goal line and 2 the end line.
  platform::ControlArray<platform::OptionButton>& GoalOption{Arr<platform::OptionButton>("GoalOption")};
  // Index 1, 2 and 3 are the 30, 35 and 40.
  platform::ControlArray<platform::OptionButton>& KickoffOption{Arr<platform::OptionButton>("KickoffOption")};
  platform::CheckBox& GameUsageCheck{Ctl<platform::CheckBox>("GameUsageCheck")};
  platform::CheckBox& SeasonUsageCheck{Ctl<platform::CheckBox>("SeasonUsageCheck")};
  platform::CheckBox& SpecialUsageCheck{Ctl<platform::CheckBox>("SpecialUsageCheck")};
  platform::CheckBox& QbUsageCheck{Ctl<platform::CheckBox>("QbUsageCheck")};
  // Indexes 1 to 3 are the mild, moderate and major levels, here and in GameList.
  platform::ControlArray<platform::ComboBox>& SeasonList{Arr<platform::ComboBox>("SeasonList")};
  platform::ControlArray<platform::ComboBox>& GameList{Arr<platform::ComboBox>("GameList")};
  platform::CommandButton& DefaultCommand{Ctl<platform::CommandButton>("DefaultCommand")};
  platform::CommandButton& SaveCommand{Ctl<platform::CommandButton>("SaveCommand")};
  platform::CommandButton& CancelCommand{Ctl<platform::CommandButton>("CancelCommand")};

 protected:
  void Form_Activate() override;

 private:
  void MinuteList_Click();
  void ChallengeList_Click();
  void HomefieldList_Click();
  // The index is the usage level, 1 to 3.
  void SeasonList_Click(int index);
  void GameList_Click(int index);
  void DefaultCommand_Click();
  void SaveCommand_Click();
  void CancelCommand_Click();
};

}  // namespace zentor
