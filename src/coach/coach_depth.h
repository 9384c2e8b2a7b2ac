// The computer coach's five depth charts per team (quarterback, running back, blocking back,
// wide receiver, tight end), kept as grades in each player's depth record: 10 the first place
// down to 1 the tenth, 0 not on the chart.
#pragma once

namespace zentor {

// Fills all five charts of the team in slot `TeamSlot` from the real-life season.
void BuildCoachDepth();
// Empties the five charts of every player 1..75 of the slot.
void ClearCoachDepth();

}  // namespace zentor
