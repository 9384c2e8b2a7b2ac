// The middle of a scrimmage play: a run through the fumble chance and the run formula, a pass
// through its weights, the pass result formula and the handling of the result letter.
#pragma once

#include <string>
#include <string_view>

namespace zentor {

// PassDepthFactor of a pass play: 2 screen, 3 short, 7 long, 8 bomb, 5 any other.
long PassDepthFactorOf(const std::string& play);
// How well the defence covers the target covered by `coverer`: his pass defence over the
// depth factor, mixed with the platoon's by man or zone coverage.
double PassCoverFigure(long coverer);

// The era tables of the pass: receptions of a typical target in `season`, and interceptions of
// a typical defence of `year` and team type.
double ScrimmageEraReceptionScale(long season);
double ScrimmageEraCountScale(long year, std::string_view teamType);

// The run path: the ball handler is BallCarrier; leaves PlayYards, FumbleResult and Tackler.
void ResolveRunPlay();

// The pass path from the called target (BallCarrier); a scramble continues on the run path.
void ResolvePassPlay();

// The rules after a pass result letter other than "R": batted passes, pressure by depth,
// the hurry, drops against deflections, and the sack or catch that may lose the ball.
void AfterThePassLetter();

}  // namespace zentor
