// FBPrintPlayerCards: prints player cards of chosen players of the team on the roster screen
// (slot TeamSlot) on label sheets, small (ten to a landscape page) or large (four to a portrait
// page), with the real-life or the computer season's statistics. Only the card-size preference
// is stored.
#pragma once

#include "platform/control_array.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace zentor {

class FBPrintPlayerCards : public platform::Form {
 public:
  FBPrintPlayerCards();

  platform::ListBox& PlayerList{Ctl<platform::ListBox>("PlayerList")};
  platform::CommandButton& SelectAllCommand{Ctl<platform::CommandButton>("SelectAllCommand")};
  platform::CommandButton& UnselectCommand{Ctl<platform::CommandButton>("UnselectCommand")};
  platform::CommandButton& InvertCommand{Ctl<platform::CommandButton>("InvertCommand")};
  platform::ControlArray<platform::OptionButton>& CardOption{Arr<platform::OptionButton>("CardOption")};
  platform::ListBox& Zlist{Ctl<platform::ListBox>("Zlist")};
  platform::Label& TeamLabel{Ctl<platform::Label>("TeamLabel")};
  platform::CommandButton& PrintCommand{Ctl<platform::CommandButton>("PrintCommand")};
  platform::CommandButton& Command1{Ctl<platform::CommandButton>("Command1")};
  platform::Image& Image2{Ctl<platform::Image>("Image2")};
  platform::Image& Image1{Ctl<platform::Image>("Image1")};

  // Lists the roster grid's players by full name and records them in CardPlayers.
  void FillCardPlayerList();
  // Print the selected players' cards (the printer's document is ended).
  void PrintSmallCards();
  void PrintLargeCards();

 protected:
  void Form_Activate() override;

 private:
  void SelectAllCommand_Click();
  void UnselectCommand_Click();
  void InvertCommand_Click();
  void CardOption_Click(int index);
  void PrintCommand_Click();
  void Command1_Click();
  // The selected players in list order, and the statistics set of Zlist.
  std::vector<long> SelectedPlayers() const;
  long StatSetChosen() const;
  void PrintCard(long player, long set, int x, int y, int width, int height, bool large);

  bool filling_ = false;
};

}  // namespace zentor
