// A loose ball once its play has its yardage: which side and which player recover it, how far
// he returns it, whether that scores, and the play-by-play lines that tell it.
#pragma once

namespace zentor {

// Turns FumbleResult into "O" (the side with the ball keeps it) or "D" (the other side
// recovers); sets FumbleRecoverer, FumbleRecoverySide, FumbleReturnYards, the scoring flags,
// BlockedKickFumble, LooseBallChangedHands and PlayPhase, and adds the lines. An incomplete
// pass is no fumble.
void HandleFumble();

}  // namespace zentor
