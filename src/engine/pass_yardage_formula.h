// The length of a completed pass.
#pragma once

#include "model/types.h"

namespace zentor {

// Yards of the completion to BallCarrier thrown by Passer, from the expected yards per
// completion (averageGain). The breakaway length is built from the passer's and the receiver's
// longest gains, so longGain (the receiver's longest) only completes the interface. Leaves the
// yards in ScratchInteger, the expected length in PassYardsMean, PassAirYards, RunAfterCatch and
// TouchdownFlag (only ever to "Y"); on a rare long pass the call becomes TrickPlayCode with a
// SecondReceiver.
Long PassYardageFormula(double averageGain, double longGain);

}  // namespace zentor
