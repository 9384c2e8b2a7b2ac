// Selectors and shared working variables: which slot, team, player and statistics set the
// shared helpers work on, and the program and league folders.
#pragma once

#include <string>

#include "model/types.h"

namespace zentor {

struct Selectors {
  Long TeamSlot = 0;
  Long TeamNumber = 0;
  Vb<Long, 1, 2> SlotTeam;
  Long StatSet = 0;
  // LoopIndex is the player of player-level helpers; callees leave it as they found it.
  Long LoopIndex = 0, LoopIndex2 = 0, LoopIndex3 = 0, LoopIndex4 = 0, LoopIndex5 = 0;
  Long LoopIndex6 = 0, LoopIndex7 = 0, LoopIndex8 = 0, LoopIndex9 = 0;
  double SwapTemp = 0;
  double ScratchValue = 0;
  Long ScratchInteger = 0;
  std::string ProgramFolder;
  std::string LeagueFolder;
  std::string PhotoFolder;
  std::string LogoFolder;
  double PasserRatingResult = 0;
};

}  // namespace zentor
