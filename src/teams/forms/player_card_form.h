// PLAYERFORM: the player card of player LoopIndex of the team slot TeamSlot: name, team,
// positions, ratings, photo, the statistics lines of each page, the play analysis and the game
// log of the computer season. Read-only. Modal from the roster screen, modeless from the game
// screen; closing puts TeamSlot and TeamNumber back as the card found them.
#pragma once

#include "platform/control_array.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/grid.h"
#include "platform/tab_control.h"

namespace zentor {

class PLAYERFORM : public platform::Form {
 public:
  PLAYERFORM();

  platform::Label& NAMELABEL{Ctl<platform::Label>("NAMELABEL")};
  platform::Label& CITYLabel{Ctl<platform::Label>("CITYLabel")};
  platform::Label& NICKNAMELabel{Ctl<platform::Label>("NICKNAMELabel")};
  platform::Label& PositionLabel{Ctl<platform::Label>("PositionLabel")};
  platform::Label& YearLabel{Ctl<platform::Label>("YearLabel")};
  platform::Label& SpecialLabel{Ctl<platform::Label>("SpecialLabel")};
  platform::Label& BKRLabel{Ctl<platform::Label>("BKRLabel")};
  platform::Label& BKPLabel{Ctl<platform::Label>("BKPLabel")};
  platform::Label& STYLELabel{Ctl<platform::Label>("STYLELabel")};
  platform::Label& SHORTLabel{Ctl<platform::Label>("SHORTLabel")};
  platform::Label& BREAKAWAYLabel{Ctl<platform::Label>("BREAKAWAYLabel")};
  platform::Label& PRESSURELabel{Ctl<platform::Label>("PRESSURELabel")};
  platform::Label& AUDIBLELabel{Ctl<platform::Label>("AUDIBLELabel")};
  platform::Label& RUNLabel{Ctl<platform::Label>("RUNLabel")};
  platform::Label& PASSLabel{Ctl<platform::Label>("PASSLabel")};
  platform::Label& RUSHLabel{Ctl<platform::Label>("RUSHLabel")};
  platform::Label& TOTlabel{Ctl<platform::Label>("TOTlabel")};
  platform::Label& DURABLabel{Ctl<platform::Label>("DURABLabel")};
  platform::Label& SALARYLabel{Ctl<platform::Label>("SALARYLabel")};
  platform::Label& KOAVlabel{Ctl<platform::Label>("KOAVlabel")};
  platform::Label& KOALLabel{Ctl<platform::Label>("KOALLabel")};
  platform::Label& GAMElabel{Ctl<platform::Label>("GAMElabel")};
  platform::Label& AGELabel{Ctl<platform::Label>("AGELabel")};
  platform::Image& Image1{Ctl<platform::Image>("Image1")};
  platform::Label& Label1{Ctl<platform::Label>("Label1")};
  platform::ListBox& PlayerList{Ctl<platform::ListBox>("PlayerList")};
  platform::TabControl& STATtab{Ctl<platform::TabControl>("STATtab")};
  platform::ControlArray<platform::Grid>& STATgrid{Arr<platform::Grid>("STATgrid")};
  platform::ControlArray<platform::Grid>& AnalGrid{Arr<platform::Grid>("AnalGrid")};
  platform::TabControl& SSTab1{Ctl<platform::TabControl>("SSTab1")};
  platform::Grid& LogGrid{Ctl<platform::Grid>("LogGrid")};
  platform::CommandButton& Command1{Ctl<platform::CommandButton>("Command1")};

  // Fills everything for the remembered player.
  void DisplayPlayer();
  // The player shown and the slot the card was opened with.
  long Player() const { return player_; }
  long Slot() const { return slot_; }
  // The player of each line of PlayerList.
  const std::vector<long>& ListPlayers() const { return listPlayers_; }
  // The next activation takes its player from LoopIndex and TeamSlot again (a modeless card
  // asked for another player while it is open).
  void OpenAnew() { open_ = false; }

 protected:
  void Form_Activate() override;
  void Form_QueryUnload(bool& cancel, int unloadMode) override;

 private:
  void PlayerList_Click();
  void STATtab_Click();
  void SSTab1_Click();
  void Command1_Click();
  void CloseCard();
  void ShowStatistics();
  void ShowGameLog();
  void ShowPhoto();

  long player_ = 0;
  long slot_ = 1;
  long keptTeam_ = 0;
  bool open_ = false;
  bool filling_ = false;
  std::vector<long> listPlayers_;
};

// Opens the card on player `player` of slot `slot`, modal or modeless, as its callers do.
void ShowPlayerCard(long player, long slot, bool modal);

}  // namespace zentor
