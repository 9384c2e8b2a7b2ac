// The scrimmage play: one run or pass from its completed call to its booked result, also the
// fake kicks and the bad snaps that the kicking plays hand over.
#pragma once

namespace zentor {

// Resolves and books one scrimmage snap. On return PlayPhase names the next phase and
// OffenseTeam is the side that is not DefenseTeam. A timeout before the snap runs no play; a
// foul before the snap is enforced and the phase chosen as after any play.
void RunScrimmagePlay();

}  // namespace zentor
