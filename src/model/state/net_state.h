// Working values of internet play, live scores and the presentation that the core reads.
#pragma once

#include <string>

#include "model/types.h"

namespace zentor {

struct NetState {
  // --- internet game ---

  // --- presentation and display ---
  // The phrase drawn for each phrase group 1..200 for this play.
  Vb<std::string, 0, 200> PhraseTable;
  std::string PasserName;   // short name of the ball carrier or receiver of the play
  std::string ThrowerName;  // short name of the passer
  // 1 while the game dialog is up; whoever hides it resets the mark.
  Long ReportWindowOpen = 0, QuickSubOpen = 0, GameSetupOpen = 0, AudibleOpen = 0;
  Long PaceFormOpen = 0, RosterFormOpen = 0;
};

}  // namespace zentor
