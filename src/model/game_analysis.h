// A game's play-analysis tables added into a season's, as booking a game and resuming a saved
// one both do.
#pragma once

#include "model/team_records.h"

namespace zentor {

// Adds the game's tables entry by entry into the season's, each entry held at its field's
// limits rather than wrapping round.
void AddGameAnalysis(PlayerAnalysisARecord& a, PlayerAnalysisBRecord& b, const PlayerAnalysisARecord& game_a,
                     const PlayerAnalysisBRecord& game_b);

}  // namespace zentor
