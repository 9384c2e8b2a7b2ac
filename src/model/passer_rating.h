#pragma once

#include "model/team_records.h"

namespace zentor {

// Passer rating of player LoopIndex, slot TeamSlot, statistics set StatSet; the result goes to
// PasserRatingResult.
void PasserRating();

// The same rating for one statistics record.
double PasserRatingOf(const PlayerStatsRecord& stats);

}  // namespace zentor
