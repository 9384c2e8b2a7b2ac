// League tools that work through every team of the league in turn: each listed team is loaded
// into slot 1, changed and saved again, so slot 1 holds the last team afterwards.
#pragma once

namespace zentor {

// Rebuilds the default offensive and defensive coach programs of every team of 30 or more players.
void RESETCOACHES();
// Rebuilds the coach depth charts of every team from the real-life season.
void ResetDepthCharts();
// Empties the lineups and the kicking and returning places of every team of 30 or more players
// and fills them anew with the automatic lineups. Snapper, holder and coverage places stay.
void RESETAUTOFILL();

}  // namespace zentor
