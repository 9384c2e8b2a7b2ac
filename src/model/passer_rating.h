#pragma once

#include "model/team_records.h"

namespace zentor {

// Passer rating of player LoopIndex, slot TeamSlot, statistics set StatSet; the result goes to
// PasserRatingResult.
void PasserRating();

// The same rating for one statistics record.
double PasserRatingOf(const PlayerStatsRecord& stats);
// The same rating from attempts, completions, touchdowns, interceptions and yards (totals of
// several seasons go beyond a record's fields).
double PasserRatingOf(double attempts, double completions, double touchdowns, double interceptions,
                      double yards);

}  // namespace zentor
