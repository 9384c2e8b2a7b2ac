// Automatic lineups: filling the empty places of a team's platoons and special teams, and the
// unit strengths the formulas and the match-up screens read.
#pragma once

#include <string>

#include "model/types.h"

namespace zentor {

// Puts the best eligible player into every empty position of the seven offensive and seven
// defensive platoons and every empty special-team place of the team in TeamSlot, then rates
// the units. With SkipAutofill "Y" it only rates them. Never removes a player.
void FillTeamLineups();

// Rewrites the unit strengths of all 14 platoons of the team in TeamSlot.
void RateLineupUnits();

// PositionMismatch := "N" when the defensive code DefPosition fits position LoopIndex2 of
// defensive platoon LoopIndex7, else "Y".
void CheckSlotPosition();

// The same test without the shared inputs and output.
bool DefensiveCodeFits(const std::string& code, Long position, Long platoon);

}  // namespace zentor
