// Books one scrimmage play into the game's statistics: the players' game figures (set 3), the
// per-call play analysis (sets 2 and 3), the team totals, the score, the scoring summary, the
// play log's text and the usage fatigue of ball carrier, receiver and passer.
#pragma once

namespace zentor {

void UpdatePlayStats();

}  // namespace zentor
