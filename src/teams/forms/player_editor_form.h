// MODIFYPLAYER: creates a player for the team in slot `TeamSlot` (FormMode CreatePlayerMode) or
// edits player `LoopIndex` (ModifyPlayerMode): names, positions, salary, age, injury, ratings and
// one statistics set, with projection tools that scale a group of statistics. Saving checks
// every box and stores into the records in memory; the roster screen writes the team.
#pragma once

#include <string>

#include "platform/controls.h"
#include "platform/form.h"
#include "teams/player_editor.h"

namespace zentor {

class MODIFYPLAYER : public platform::Form {
 public:
  MODIFYPLAYER();

  // The text box of a box name of the editor (FTEXT, RNATText ...).
  platform::TextBox& Box(const std::string& name) { return Ctl<platform::TextBox>(name); }

  platform::OptionButton& Option1{Ctl<platform::OptionButton>("Option1")};
  platform::OptionButton& Option2{Ctl<platform::OptionButton>("Option2")};
  platform::Frame& ProjectionFrame{Ctl<platform::Frame>("ProjectionFrame")};
  platform::ControlArray<platform::CommandButton>& AddCommand{Arr<platform::CommandButton>("AddCommand")};
  platform::ControlArray<platform::CommandButton>& SubtractCommand{
      Arr<platform::CommandButton>("SubtractCommand")};
  platform::CommandButton& Command2{Ctl<platform::CommandButton>("Command2")};
  platform::CommandButton& Command1{Ctl<platform::CommandButton>("Command1")};

  // Fills the boxes from player LoopIndex of the slot and the statistics set EditorStatSet.
  void LoadPlayerFields();

  void Option1_Click();
  void Option2_Click();
  void AddCommand_Click(int index);
  void SubtractCommand_Click(int index);
  void Command2_Click();
  void Command1_Click();

 protected:
  void Form_Activate() override;
  void Form_QueryUnload(bool& cancel, int unloadMode) override;

 private:
  PlayerEditorBoxes Boxes();
  void ShowBoxes(const PlayerEditorBoxes& boxes);
  void ChooseStatSet(long set);
  bool AskCancel();

  int baseWidth_ = 0;
  bool loading_ = false;  // options set from code load nothing
};

}  // namespace zentor
