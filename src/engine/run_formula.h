// The yardage of a called run.
#pragma once

#include "model/types.h"

namespace zentor {

// Turns the called run of BallCarrier into yards, from his real-life average gain per carry
// (0 without attempts) and his longest run, shaped by the call, the lineups, the ratings, the
// era, the weather and the situation. Also leaves the yards in ScratchInteger, the run figures
// of the kept play's summary, TouchdownFlag and SafetyFlag. On the rare mishaps the call's
// OffensePlayType (and SnapPlayType) and BallCarrier change.
Long RunPlayFormula(double averageGain, double longGain);

}  // namespace zentor
