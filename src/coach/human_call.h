// A human side's call: the number the game screen leaves in CalledPlay, applied to the current
// phase, refused when the situation does not allow it, and the game moved on.
#pragma once

namespace zentor {

// Applies CalledPlay in PlayPhase: sets the call, moves the phase on and continues the snap
// loop, resolves the play once both sides have called, or on the internet client sends the
// call to the host. CalledPlay below 1 changes nothing.
void ApplyCalledPlay();

// The game screen's field-goal call: after a confirmation off fourth down, the offence lines up
// for a field goal unless the try is beyond its kicker's range.
void FieldGoalCalled();

}  // namespace zentor
