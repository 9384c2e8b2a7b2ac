// The middle of a scrimmage play: a run through the fumble chance and the run formula, a pass
// through its weights, the pass result formula and the handling of the result letter.
#pragma once

namespace zentor {

// The run path: the ball handler is BallCarrier; leaves PlayYards, FumbleResult and Tackler.
void ResolveRunPlay();

// The pass path from the called target (BallCarrier); a scramble continues on the run path.
void ResolvePassPlay();

// The rules after a pass result letter other than "R": batted passes, pressure by depth,
// the hurry, drops against deflections, and the sack or catch that may lose the ball.
void AfterThePassLetter();

}  // namespace zentor
