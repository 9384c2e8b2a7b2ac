// The outcomes that are a matter of yes or no: place kicks, fumbles, and how far a recovered
// fumble is run back.
#pragma once

#include <string>

#include "model/types.h"

namespace zentor {

// A field goal by OffenseTeam's kicker (BallCarrier, also SpecialSlot1) from his real-life
// accuracy (made per attempt) and longest field goal: "G" good, "M" missed, "BK" blocked, "F"
// lost at the hold or snap. Sets FieldGoalDistance, WindDirection, FumbleOdds, the holder's
// and snapper's codes and the field-goal figures of the kept play.
std::string FieldGoalResult(double accuracy, double longest);

// A conversion kick from the kicker's real-life extra points made per attempt (0 without
// attempts): "G", "M", "BK" or "F" as above.
std::string ExtraPointResult(double accuracy);

// Whether BallCarrier fumbles on this play ('Y'/'N'), from his real-life fumbles, rushes,
// receptions, punt returns, kick returns and sacks, shaped by the weather, the defence, the
// play, fatigue and the game so far. Sets the fumble figure of the kept play, and LineupChanged
// and BadPitchFumble on a fumble.
char FumbleMark(double fumbles, double rushes, double receptions, double puntReturns, double kickReturns,
                double timesSacked);
// FumbleMark as a one-letter text.
inline std::string FumbleChance(double fumbles, double rushes, double receptions, double puntReturns,
                                double kickReturns, double timesSacked) {
  return std::string(1, FumbleMark(fumbles, rushes, receptions, puntReturns, kickReturns, timesSacked));
}

// Yards (0 or more) that FumbleRecoverer of FumbleRecoverySide runs with the loose ball, for
// FumbleResult "O" (the fumbling side kept it) or "D".
Long FumbleRecovery();

}  // namespace zentor
