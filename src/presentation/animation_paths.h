// The key frames of a play's animation, built from the play's result: for every frame a lateral
// and a depth target for each of the 22 formation positions, the ball holder and the frames in
// which the ball flies.
//
// Frames from 1 on are told from the offence's side for all 22 players: depth in yards from the
// line of scrimmage toward the goal the offence attacks, lateral in units across the field with
// the sign of the offence's formation reversed (the builders mirror frame 0 as they start).
// A defender's depth and lateral in frame 0 are the defence's own; its path starts mirrored.
#pragma once

#include "model/types.h"

namespace zentor {

inline constexpr long kSideline = 22;
inline constexpr long kNoTarget = -99;
inline constexpr long kLastKeyFrame = 50;

// Builds every key frame of the current play (FrameCount, holders, flights, the interception and
// fumble frames). Draws as the builders go.
void BuildAnimationPaths();

// Where a player starts, in the builders' view: from frame 0 of his side.
long StartLateral(bool offence, long position);
long StartDepth(bool offence, long position);

}  // namespace zentor
