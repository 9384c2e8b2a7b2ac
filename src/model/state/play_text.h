// The narrative lines of the current play, and the key frames its animation plays.
#pragma once

#include <string>

#include "model/types.h"

namespace zentor {

struct PlayText {
  Vb<std::string, 0, 100> PlayTextLines;
  Long PlayTextCount = 0;

  // Key frames of the animation, (formation position 1..11, frame 0..50): the lateral place in
  // units from the middle line and the depth in yards from the line of scrimmage in the
  // direction of play; -99 no target. Frame 0 is the formation of the horizontal field.
  VbArray<Integer, Dim<0, 11>, Dim<0, 50>> OffenseScreenPos1, OffenseScreenPos2;
  VbArray<Integer, Dim<0, 11>, Dim<0, 50>> DefenseScreenPos1, DefenseScreenPos2;
  // Per frame: the formation position that holds the ball (negative: a defensive position),
  // and 1 when the ball flies in that frame.
  Vb<Long, 0, 50> PlayerScreenPosition01;
  Vb<Long, 0, 50> BallFlightFrames;
  Long FrameCount = 0;
  Long CarrierSlot = 0, SnapHolderSlot = 0;
  Long InterceptionFrame = 0, FumbleFrame = 0;
  // The short text printed in each player box of the horizontal field.
  Vb<std::string, 0, 11> OffenseVideoLabels, DefenseVideoLabels;
};

}  // namespace zentor
